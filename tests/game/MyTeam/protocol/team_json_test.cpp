// The team records' JSON: every member in declared order when written;
// when read, missing members keep their defaults and a wrong kind is refused.
#include "game/MyTeam/protocol/team_json.h"

#include <gtest/gtest.h>

namespace {

using MyTeam::Json;

// Writes a default-constructed record and collects its keys as they come, so the result shows both
// which members are written and in what order. Default values are enough because unset members are
// written too.
template <class R>
std::vector<std::string> membersOf() {
  std::vector<std::string> keys;
  Json written = R{};
  for (const auto& item : written.items()) keys.push_back(item.key());
  return keys;
}

using Names = std::vector<std::string>;

// Names are compared letter for letter and in order, so adding, renaming or moving a member of a
// record fails here until its list is updated.
TEST(TeamJson, RecordsWriteEveryMemberInDeclaredOrder) {
  EXPECT_EQ(membersOf<MyTeam::Identity>(), Names({"googleId"}));
  EXPECT_EQ(membersOf<MyTeam::TeamData>(),
            Names({"id", "activity", "capacity", "country", "image", "requiredLevel", "score", "teamDescribe",
                   "teamName", "teamType", "totalUserHelps"}));
  EXPECT_EQ(membersOf<MyTeam::UserInfo>(),
            Names({"country", "googleId", "id", "isGoldenPass", "isLeader", "teamId", "level", "joinTeamTime",
                   "kingSCupLevel", "lightingFlushLevel", "name", "skyRaceLevel", "teamBattleLevel",
                   "teamTreasureLevel", "helps"}));
  EXPECT_EQ(membersOf<MyTeam::UpdateUserInfo>(), Names({"country", "name", "isGoldenPass"}));
  EXPECT_EQ(membersOf<MyTeam::UpdateTeamInfo>(),
            Names({"activity", "country", "image", "requiredLevel", "teamDescribe", "teamType"}));
  EXPECT_EQ(membersOf<MyTeam::UpdateLevel>(), Names({"level"}));
  EXPECT_EQ(membersOf<MyTeam::UpdateHelps>(), Names({"helps"}));
  EXPECT_EQ(membersOf<MyTeam::JoinTeamInfo>(), Names({"teamId"}));
  EXPECT_EQ(membersOf<MyTeam::KickOutUser>(), Names({"kickOutUserId"}));
  EXPECT_EQ(membersOf<MyTeam::OrderCreateData>(), Names({"id", "amount", "orderType", "remark", "createTime"}));
  const Names item = {"id", "teamId", "userId", "time", "userName", "isGoldenPass"};
  // Copies the shared members and appends the record's own, which requires the shared ones to be
  // written first. ChatInfo, for example, gives the six common names and then "descn".
  auto with = [&](Names own) {
    Names all = item;
    all.insert(all.end(), own.begin(), own.end());
    return all;
  };
  EXPECT_EQ(membersOf<MyTeam::ItemInfo>(), item);
  EXPECT_EQ(membersOf<MyTeam::ChatInfo>(), with({"descn"}));
  EXPECT_EQ(membersOf<MyTeam::LivesInfo>(), with({"isUsed", "helpCount"}));
  EXPECT_EQ(membersOf<MyTeam::OrderInfo>(), with({"remark", "amount", "type", "createTime", "teamnName"}));
  EXPECT_EQ(membersOf<MyTeam::HelpInfo>(),
            Names({"id", "livesId", "helpUserId", "createTime", "userName", "isUse"}));
  EXPECT_EQ(membersOf<MyTeam::PageData>(), Names({"totalCount", "pageSize", "totalPage", "currPage", "list"}));
  EXPECT_EQ(membersOf<MyTeam::TokenResponse>(), Names({"msg", "code", "data"}));
  EXPECT_EQ(membersOf<MyTeam::TokenData>(), Names({"expire", "token"}));
  EXPECT_EQ(membersOf<MyTeam::reqdata>(), Names({"msg", "code"}));
}

// The body is compared as exact text: no spaces, and members never set are still sent with their
// defaults, such as id 0 and an empty time.
TEST(TeamJson, AChatBodyAsTheClientSendsIt) {
  MyTeam::ChatInfo chat;
  chat.teamId = 7;
  chat.userId = 12;
  chat.userName = "Rosa";
  chat.descn = "Hi all";
  EXPECT_EQ(MyTeam::toText(chat),
            R"({"id":0,"teamId":7,"userId":12,"time":"","userName":"Rosa","isGoldenPass":0,"descn":"Hi all"})");
}

// Absent members keep their defaults, unknown ones such as "extra" are ignored, and null turns a
// text into an empty string. A null "data" object likewise leaves the nested record at its
// defaults, so a failed reply can be read without a special case.
TEST(TeamJson, ReadingKeepsDefaultsForMissingMembersAndEmptiesNullTexts) {
  auto info = MyTeam::fromText<MyTeam::UserInfo>(R"({"id":5,"name":null,"level":300,"extra":[1,2]})");
  EXPECT_EQ(info.id, 5);
  EXPECT_EQ(info.level, 300);
  EXPECT_EQ(info.name, "");
  EXPECT_EQ(info.teamId, 0);
  auto token = MyTeam::fromText<MyTeam::TokenResponse>(R"({"msg":"success","code":0,"data":{"token":"abc"}})");
  EXPECT_EQ(token.data.token, "abc");
  EXPECT_EQ(token.data.expire, 0);
  EXPECT_EQ(MyTeam::fromText<MyTeam::TokenResponse>(R"({"code":401,"data":null})").data.token, "");
  EXPECT_TRUE(MyTeam::fromText<MyTeam::HelpInfo>(R"({"isUse":true})").isUse);
}

// Numbers must be whole and fit 32 bits, and texts must be JSON strings; nothing is converted, so
// "5" is not accepted for 5. The list also holds top-level values that are not objects, a cut-off
// object and text with broken UTF-8.
TEST(TeamJson, ReadingRefusesWrongKindsAndRanges) {
  const std::string bad[] = {
      R"({"id":"5"})",         R"({"id":5.5})",        R"({"id":2147483648})", R"({"id":-2147483649})",
      R"({"id":true})",        R"({"name":5})",        R"({"name":["a"]})",    "[]",
      "5",                     "{",                    "{\"name\":\"\xC3\"}",
  };
  for (const std::string& text : bad)
    EXPECT_THROW(MyTeam::fromText<MyTeam::UserInfo>(text), MyTeam::JsonError) << text;
  // A boolean member refuses the number 1, just as the numeric id above refuses true.
  EXPECT_THROW(MyTeam::fromText<MyTeam::HelpInfo>(R"({"isUse":1})"), MyTeam::JsonError);
  EXPECT_THROW(MyTeam::fromText<MyTeam::TokenResponse>(R"({"data":"token"})"), MyTeam::JsonError);
  // The smallest 32-bit value is still accepted; one less is among the refused inputs above.
  EXPECT_EQ(MyTeam::fromText<MyTeam::UserInfo>(R"({"id":-2147483648})").id, INT32_MIN);
}

// The name ends in a lead byte with no continuation. Reading refuses such text, but writing has to
// produce output without throwing.
TEST(TeamJson, WritingNeverFailsOnBrokenText) {
  MyTeam::UpdateUserInfo update;
  update.name = "Ro\xC3";
  EXPECT_NO_THROW(MyTeam::toText(update));
}

}  // namespace
