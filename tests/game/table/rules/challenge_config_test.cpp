// The challenge pages' configurations: the committed ones read and hold the
// track's rules, and every fault is named by its field.
#include "game/table/rules/challenge_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

// Takes the asset's name without folder or ending. A file that can't be opened raises nothing
// here; the caller just gets empty text.
std::string asset(const std::string& name) {
  std::ifstream in(std::string(PG_SOURCE_ASSETS) + "/" + name + ".json");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ChallengeConfig, TheCommittedPagesReadWithTheirFeesAndGifts) {
  const int32_t fees[CHALLENGE_PAGES] = {200, 300, 400, 500, 600, 800, 1000};
  for (int32_t page = 0; page < CHALLENGE_PAGES; ++page) {
    std::string error;
    const auto config = parseChallengeConfig(asset(challengeConfigName(page)), page, error);
    // Must be an ASSERT, since the lines below read through config; a page that fails to parse
    // ends the test there, with the parser's message shown.
    ASSERT_TRUE(config) << challengeConfigName(page) << ": " << error;
    EXPECT_EQ(config->data[0].cost, fees[page]);
    // Multiplies before dividing so that whole numbers keep the half: 200 gives 300 and 500 gives
    // 750.
    EXPECT_EQ(config->data[4].cost, fees[page] * 3 / 2) << "levels 5-7 cost half as much again";
    EXPECT_EQ(config->data[9].cost, fees[page] * 2);
    // Pages count from 0 but their labels from 1, so the last level of page 0 is "1-10".
    EXPECT_EQ(config->data[9].level, std::to_string(page + 1) + "-10");
    const auto gifts = parseRewardConfig(asset(challengeRewardName(page)), error);
    ASSERT_TRUE(gifts) << challengeRewardName(page) << ": " << error;
    EXPECT_EQ(gifts->data[0].reward[0].type, 0) << "every gift starts with its coins";
  }
}

TEST(ChallengeConfig, EachFaultIsNamedByItsField) {
  struct Case {
    const char* fault;
    // Edits the parsed copy in place. Each row breaks one thing, so the error that comes back can
    // be pinned to that field.
    std::function<void(Json&)> spoil;
    const char* error;
  };
  // Every row is parsed as page 0. The wrong label "2-6" sits at index 5, so its level number is
  // right and just its page is wrong; the count row erases index 9, the last of ten.
  const Case cases[] = {
      {"a missing price", [](Json& j) { j.erase("undoCost"); }, "undoCost: missing"},
      {"nine levels", [](Json& j) { j["data"].erase(9); }, "data: holds 9 entries, not 10"},
      {"a negative fee", [](Json& j) { j["data"][2]["cost"] = -5; }, "data[2].cost: not a whole number from 1"},
      {"a colour out of range", [](Json& j) { j["data"][0]["target"][1]["color"] = 7; }, "data[0].target[1].color:"},
      {"a suit with a rank", [](Json& j) { j["data"][3]["target"][0] = {{"color", 3}, {"point", 5}}; },
       "data[3].target[0].point: a suit target takes no rank"},
      {"an empty target", [](Json& j) { j["data"][1]["target"] = Json::array(); }, "data[1].target: holds 0 entries"},
      {"a wrong label", [](Json& j) { j["data"][5]["level"] = "2-6"; }, "data[5].level:"},
      {"words that say another target",
       [](Json& j) { j["data"][0]["txt"] = j["data"][0]["txt"].get<std::string>() + ", then a red card"; }, "data[0].txt:"},
      {"an unknown member", [](Json& j) { j["extra"] = 1; }, "extra: not a member the game reads"},
  };
  // Starting from a committed page means the one spoiled member is the sole difference from a
  // configuration the test above accepts.
  const Json good = Json::parse(asset(challengeConfigName(0)));
  for (const Case& c : cases) {
    Json spoiled = good;
    c.spoil(spoiled);
    std::string error;
    EXPECT_FALSE(parseChallengeConfig(spoiled.dump(), 0, error)) << c.fault;
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test: a row may give the field and leave the rest of the message open.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.fault << ": " << error;
  }
  std::string error;
  // Text that breaks off halfway has no field to name, so the whole message is compared instead of
  // its start.
  EXPECT_FALSE(parseChallengeConfig("{\"data\": [", 0, error));
  EXPECT_EQ(error, "not valid JSON");
}

TEST(RewardConfig, EachFaultIsNamedByItsField) {
  struct Case {
    const char* fault;
    std::function<void(Json&)> spoil;
    const char* error;
  };
  // The type rows probe the edges: 5 falls in the gap between kinds and packs, and 25 is one past
  // the last pack. The repeated kind is 0 because each gift's first reward is already of type 0.
  const Case cases[] = {
      {"two gifts", [](Json& j) { j["data"].erase(2); }, "data: holds 2 entries, not 3"},
      {"a type between kinds and packs", [](Json& j) { j["data"][0]["reward"][1]["type"] = 5; }, "data[0].reward[1].type: 5 is neither"},
      {"a pack above 24", [](Json& j) { j["data"][1]["reward"][2]["type"] = 25; }, "data[1].reward[2].type: 25 is neither"},
      {"a kind twice", [](Json& j) { j["data"][2]["reward"][1]["type"] = 0; }, "data[2].reward[1].type: type 0 comes twice"},
      {"no amount", [](Json& j) { j["data"][0]["reward"][0].erase("num"); }, "data[0].reward[0].num: missing"},
  };
  const Json good = Json::parse(asset(challengeRewardName(0)));
  for (const Case& c : cases) {
    Json spoiled = good;
    c.spoil(spoiled);
    std::string error;
    EXPECT_FALSE(parseRewardConfig(spoiled.dump(), error)) << c.fault;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.fault << ": " << error;
  }
}

}  // namespace
