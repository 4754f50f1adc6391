// The exchange list and the event's calendar: the packaged list is whole, a
// list the game cannot honour is refused naming the item, and the event runs
// 28 days of every 30 from 1 January 2022.
#include "game/features/treasure/treasure_config.h"

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "game/features/treasure/treasure_rules.h"

namespace {

using Json = nlohmann::json;

// Checks the exchange list's parser and the event's calendar without a game screen. `validList`
// builds three acceptable items whose ids equal their positions; tests change a copy, dump it to
// text and parse it, so a refusal can come only from that change. A parse gives either a config or
// an error text. The calendar test asks for the window on days counted from the first one.
Json validList() {
  Json list = Json::array();
  for (int id = 0; id < 3; ++id)
    list.push_back({{"id", id}, {"limit", 3}, {"price", 10}, {"reward", {{{"type", 1}, {"num", 100}}}}, {"detail", ""}});
  return {{"list", list}};
}

TEST(TreasureList, ThePackagedListIsWhole) {
  const std::optional<std::string> text = engine::Files::readAll(std::string(PG_SOURCE_ASSETS) + "/data/diamond_data.json");
  ASSERT_TRUE(text);
  const ParsedTreasureList parsed = TreasureList::parse(*text);
  ASSERT_TRUE(parsed.config) << parsed.error;
  // Both counts must agree, as an item is shown with the icon of its position; a list longer than
  // the icons is refused in a test below.
  EXPECT_EQ(parsed.config->list.size(), TreasureList::icons().size());
}

TEST(TreasureList, ItemsKeepTheirRewardsIncludingDiscountedStarts) {
  Json config = validList();
  // A count of 0 is accepted for type 31, and the two rewards must come back in the order written.
  config["list"][1]["reward"] = {{{"type", 31}, {"num", 0}}, {{"type", 23}, {"num", 2}}};
  const ParsedTreasureList parsed = TreasureList::parse(config.dump());
  ASSERT_TRUE(parsed.config) << parsed.error;
  EXPECT_EQ(parsed.config->list[1].reward, (std::vector<TreasureReward>{{31, 0}, {23, 2}}));
}

// The messages count items from 0 but rewards from 1, so "item 0, reward 1" is the first reward of
// the first item.
TEST(TreasureList, AListTheGameCannotHonourIsRefusedNamingTheItem) {
  struct Case {
    const char* name;
    std::function<void(Json&)> spoil;
    const char* error;
  };
  const Case cases[] = {
      {"no list", [](Json& c) { c = Json::object(); }, "data/diamond_data: no \"list\" of items"},
      {"an id off its position", [](Json& c) { c["list"][1]["id"] = 2; }, "data/diamond_data: item 1, id 2 is not its position"},
      {"a price below 1", [](Json& c) { c["list"][2]["price"] = 0; }, "data/diamond_data: item 2, price is below 1"},
      {"a limit below 1", [](Json& c) { c["list"][0]["limit"] = 0; }, "data/diamond_data: item 0, limit is below 1"},
      {"an unknown type", [](Json& c) { c["list"][0]["reward"][0]["type"] = 12; },
       "data/diamond_data: item 0, reward 1 unknown reward type 12"},
      {"a pack level above 4", [](Json& c) { c["list"][1]["reward"][0]["type"] = 27; },
       "data/diamond_data: item 1, reward 1 pack level 6 is above 4"},
      {"more items than icons",
       [](Json& c) {
         // Adds ids 3 to 8, making nine items for eight icons. Each copy gets its own position as
         // id, or the id check would refuse the list first.
         for (int id = 3; id < 9; ++id) c["list"].push_back(c["list"][0]), c["list"].back()["id"] = id;
       },
       "data/diamond_data: 9 items, the exchange has icons for 8"},
  };
  for (const Case& c : cases) {
    Json config = validList();
    c.spoil(config);
    const ParsedTreasureList parsed = TreasureList::parse(config.dump());
    EXPECT_FALSE(parsed.config) << c.name;
    EXPECT_EQ(parsed.error, c.error) << c.name;
  }
}

TEST(TreasureRules, TheEventRuns28DaysOfEvery30From2022) {
  struct Case {
    int dayFromStart;
    bool running;
    int32_t round;
    const char* daysLeft;  // on the button and in the popup
  };
  // Round is the day divided by 30: 1500 / 30 = 50 with nothing over, so day 1500 opens a round.
  // Days 28 and 29 are the pause and still belong to round 0.
  const Case cases[] = {
      {0, true, 0, "28 days"}, {27, true, 0, "1 days"}, {28, false, 0, ""}, {29, false, 0, ""},
      {30, true, 1, "28 days"}, {1500, true, 50, "28 days"},
  };
  // Starts at noon, so the later days are reached at midday and not at the edge of a date.
  const engine::DateTime first = engine::DateTime::fromDate(2022, 1, 1, 12);
  for (const Case& c : cases) {
    const TreasureRules::Window window = TreasureRules::windowOn(first.addDays(c.dayFromStart));
    EXPECT_EQ(window.running, c.running) << c.dayFromStart;
    EXPECT_EQ(window.round, c.round) << c.dayFromStart;
    if (c.running) {
      EXPECT_EQ(TreasureRules::daysText(window.day), c.daysLeft) << c.dayFromStart;
    }
  }
  EXPECT_FALSE(TreasureRules::windowOn(engine::DateTime::fromDate(2021, 12, 31)).running) << "before the first";
}

}  // namespace
