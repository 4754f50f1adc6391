#pragma once
// The redeem codes: the table the operator manages (`patience-server codes`),
// the list every signed-in player reads as "ExchangeCode", and the
// redemption, which takes one use in one write transaction. A code is used
// once per account while uses remain; the database decides a race (the
// counter is lowered only while it is above 0, on the locked row, and a
// unique key holds one redemption per account and code), so neither two
// server processes nor one player's repeated taps take more than there is.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/MyTeam/protocol/team_json.h"
#include "server/db/database.h"

struct CodeReward {
  int32_t type = 0;  // 1-5
  int32_t num = 0;   // 1-1,000,000
};

struct RedeemCode {
  std::string ids;
  int64_t times = 0;
  std::vector<CodeReward> reward;
  bool disabled = false;
};

// Why a reward list is not one (empty when it is): 1 to 16 items of type 1-5, num 1-1,000,000.
std::string rewardProblem(const std::vector<CodeReward>& reward);
// Why a code's text is not one (empty when it is): 1 to 64 bytes of valid UTF-8
// without control characters (spaces count, as the player types them).
std::string codeProblem(const std::string& ids);
MyTeam::Json rewardJson(const std::vector<CodeReward>& reward);

// Adds a code; false when one of that text exists already. The caller checked it.
bool addCode(db::Connection& connection, const RedeemCode& code, int64_t now);
// Every code, disabled ones included, in the order of their text.
std::vector<RedeemCode> listCodes(db::Connection& connection);
// False when there is no such code.
bool disableCode(db::Connection& connection, const std::string& ids);

// The list the players read: every code not disabled.
MyTeam::Json renderCodeList(db::Connection& connection);

struct Redemption {
  std::string ids;
  MyTeam::Json reward;  // the reward list, as the code held it when it was redeemed
};
// Redeems `ids` for `accountId` under `claim`: the same claim again answers
// the same redemption; refuses an unknown or disabled code (404 "not found"),
// one this account redeemed (409 "used") and one without uses left (409
// "exhausted"). Run inside a write transaction.
Redemption redeemCode(db::Connection& connection, const std::string& accountId, const std::string& ids,
                      const std::string& claim, int64_t now);
