#pragma once
// The challenge track's configuration: seven pages of ten levels, each page
// with its booster prices ("data/ChallengeConfig" + page) and its three gift
// boxes ("data/reward" + page), and the main level each page opens at. The
// parsers are strict: a fault gives a message naming the field ("data[3].cost:
// ..."), never a half-filled record; the caller adds the file's name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/table/rules/challenge_target.h"

inline constexpr int32_t CHALLENGE_PAGES = 7;
inline constexpr int32_t CHALLENGE_PAGE_SIZE = 10;
inline constexpr int32_t CHALLENGE_COUNT = CHALLENGE_PAGES * CHALLENGE_PAGE_SIZE;
inline constexpr int32_t CHALLENGE_GIFTS = 3;

// The main level from which a page can be played (21, 61, 91, 151, 231, 311, 401).
int32_t challengePageLevel(int32_t page);
// The main level whose rules a challenge level (1-70) is laid out for: its page's.
inline int32_t challengeRulesLevel(int32_t challenge) { return challengePageLevel((challenge - 1) / CHALLENGE_PAGE_SIZE); }
// The gift a won in-page level (1-10) opens: 0, 1, 2 after levels 4, 7, 10; -1 after the others.
int32_t challengeGiftAfter(int32_t inPageLevel);
// The resource names of a page's two records.
std::string challengeConfigName(int32_t page);  // "data/ChallengeConfig3"
std::string challengeRewardName(int32_t page);  // "data/reward3"

// One challenge level of a page.
class ChallengeData {
 public:
  std::string level;  // the label of the start popup, "1-1" .. "7-10"
  int32_t cost = 0;   // the entry fee, also the clear bonus of a win
  std::vector<TargetData> target;
  std::string txt;    // the target in words (targetText)
};

class ChallengeConfig {
 public:
  int32_t windCost = 0;
  int32_t undoCost = 0;
  int32_t add5Cost = 0;
  std::vector<ChallengeData> data;  // the page's ten levels in order
};

// One item of a gift box: a reward kind 0-4, or a sticker pack of level type - 20 (types 21-24).
struct Reward {
  int32_t type = 0;
  int32_t num = 0;
  bool isPack() const { return type > 20; }
};

struct RewardData {
  std::vector<Reward> reward;
};

class RewardConfig {
 public:
  std::vector<RewardData> data;  // the page's gifts 0, 1, 2
};

// The page's records from their JSON text; nullopt with `error` ("data[2].target: ...") when faulty.
std::optional<ChallengeConfig> parseChallengeConfig(std::string_view json, int32_t page, std::string& error);
std::optional<RewardConfig> parseRewardConfig(std::string_view json, std::string& error);
