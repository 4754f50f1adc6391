/*
 * Tests the reader that turns level JSON into a MapData, the parser for single draw list entries
 * and the reader for level lists. Each returns a result that tests as true when it holds a value
 * and otherwise carries an error text. Malformed input is made by building a fresh valid level,
 * changing one thing and writing it back to text, so a failure has a single cause. The error must
 * begin with the source name that was passed in and contain the expected description.
 */
#include "game/table/rules/map_data.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Json = nlohmann::ordered_json;

// A valid three-card level: card 0 is covered by cards 1 and 2.
Json validLevel() {
  MapData map;
  map.level = 3;
  map.stars = {49, 73, 96};
  map.drawCardSize = 4;
  map.drawCardList = {"0#1", "3#100"};
  for (int i = 0; i < 3; ++i) {
    CardData d;
    d.key = i;
    // The points become 5, 6 and 0, so the valid level also covers 0, which the reader accepts
    // beside the ranks 1 to 13.
    d.point = i == 2 ? 0 : 5 + i;
    d.position = {static_cast<float>(-60 + 60 * i), 100, 0};
    map.gameCardList.push_back(d);
  }
  // A covering card must have a higher key than the card it covers. The closing 0 breaks that
  // order but is a filler entry, which the reader accepts and keeps.
  map.gameCardList[0].preCardList = {1, 2, 0};
  return mapDataToJson(map);
}

TEST(MapData, ReadsAValidLevel) {
  auto parsed = parseMapData(validLevel().dump(), "Maps/map3");
  ASSERT_TRUE(parsed) << parsed.error;
  // The assertion above ends the test when parsing fails, so there is a value to refer to here.
  const MapData& m = *parsed.value;
  EXPECT_EQ(m.level, 3);
  EXPECT_EQ(m.drawCardSize, 4);
  ASSERT_EQ(m.gameCardList.size(), 3u);
  EXPECT_EQ(m.gameCardList[1].point, 6);
  EXPECT_FLOAT_EQ(m.gameCardList[2].position.x, 60);
  EXPECT_EQ(m.gameCardList[0].preCardList, (std::vector<int32_t>{1, 2, 0}));
  EXPECT_EQ(m.drawCardList[1], "3#100");
  // Writing the parsed map out again must give the JSON it came from, so a member lost or changed
  // on the way shows up even if no line above checks it.
  EXPECT_EQ(mapDataToJson(m), validLevel());
}

struct Broken {
  const char* name;
  std::function<void(Json&)> breakIt;  // null: the text is replaced by garbage
  const char* expected;                // part of the error message
};

TEST(MapData, EveryMalformedFileGivesItsError) {
  // Several values sit just past a limit: a pile of 4 has positions 0 to 3, so 4#1 fails, and 53
  // is one more than the last card value. The pile of 2000000000 still fits an int32, so the size
  // limit has to stop it, not the type check.
  const Broken cases[] = {
      {"not JSON", nullptr, "Maps/map9: not valid JSON"},
      {"not an object", [](Json& j) { j = Json::array(); }, "not a JSON object"},
      {"missing drawCardSize", [](Json& j) { j.erase("drawCardSize"); }, "drawCardSize is missing"},
      {"missing gameCardList", [](Json& j) { j.erase("gameCardList"); }, "gameCardList is missing"},
      {"no tableau cards", [](Json& j) { j["gameCardList"] = Json::array(); }, "gameCardList is empty"},
      {"missing card member", [](Json& j) { j["gameCardList"][1].erase("rotate"); },
       "gameCardList[1].rotate is missing"},
      {"missing position member", [](Json& j) { j["gameCardList"][0]["position"].erase("y"); },
       "gameCardList[0].position.y is missing"},
      {"wrong type", [](Json& j) { j["gameCardList"][0]["point"] = "five"; },
       "gameCardList[0].point is not an int32"},
      {"key not its index", [](Json& j) { j["gameCardList"][2]["key"] = 5; },
       "gameCardList[2].key is 5, expected 2"},
      {"cover key that does not exist", [](Json& j) { j["gameCardList"][1]["preCardList"] = {7}; },
       "gameCardList[1].preCardList names key 7, which does not exist"},
      {"cover key not above the card", [](Json& j) { j["gameCardList"][2]["preCardList"] = {1}; },
       "gameCardList[2].preCardList names key 1, which is not above key 2"},
      {"drawCardSize below 1", [](Json& j) { j["drawCardSize"] = 0; }, "drawCardSize is 0, at least 1 is needed"},
      {"draw entry without #", [](Json& j) { j["drawCardList"][0] = "12"; }, "drawCardList[0]: \"12\" has no \"#\""},
      {"draw entry not decimal", [](Json& j) { j["drawCardList"][0] = "1#x"; }, "is not position#value in decimal"},
      {"draw position outside the pile", [](Json& j) { j["drawCardList"][0] = "4#1"; },
       "names draw position 4 outside 0..3"},
      {"draw value unknown", [](Json& j) { j["drawCardList"][1] = "2#53"; }, "has value 53, not 1..52 or 100..102"},
      {"draw position twice", [](Json& j) { j["drawCardList"][1] = "0#100"; }, "draw position 0 occurs twice"},
      {"draw entry not a text", [](Json& j) { j["drawCardList"][0] = 5; }, "drawCardList[0] is not a text"},
      {"rank out of range", [](Json& j) { j["gameCardList"][0]["point"] = 14; }, "point 14 is not a rank 0..13"},
      {"unknown special kind", [](Json& j) { j["gameCardList"][0]["specialType"] = 77; },
       "specialType 77 is not a known card kind"},
      {"a pile no level needs", [](Json& j) { j["drawCardSize"] = 100000; },
       "drawCardSize is 100000, more than the 300 a level may use"},
      {"a pile that would exhaust memory", [](Json& j) { j["drawCardSize"] = 2000000000; },
       "drawCardSize is 2000000000"},
      {"a card far to the side", [](Json& j) { j["gameCardList"][1]["position"]["x"] = -2000; },
       "gameCardList[1].position (-2000, 100) is far outside the board"},
      {"a card far above", [](Json& j) { j["gameCardList"][0]["position"]["y"] = 1300.5; },
       "gameCardList[0].position (-60, 1300.5) is far outside the board"},
  };
  for (const Broken& c : cases) {
    std::string text = "{ this is not json";
    if (c.breakIt) {
      // Each case edits its own copy, so a change cannot carry over into the next one.
      Json j = validLevel();
      c.breakIt(j);
      text = j.dump();
    }
    auto parsed = parseMapData(text, "Maps/map9");
    EXPECT_FALSE(parsed) << c.name;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.name << ": " << parsed.error;
    // With a start position of 0, rfind can match only at the beginning of the text, which makes
    // this a prefix test.
    EXPECT_EQ(parsed.error.rfind("Maps/map9: ", 0), 0u) << c.name << ": " << parsed.error;
  }
}

TEST(MapData, TheLargestPileAndTheBoardsEdgesAreAccepted) {
  Json j = validLevel();
  j["drawCardSize"] = MAX_DRAW_CARD_SIZE;
  // One coordinate takes its negative limit and the other its positive one, and both limits
  // themselves are allowed. The list of name and value pairs becomes a JSON object.
  j["gameCardList"][0]["position"] = {{"x", -MAX_POSITION_X}, {"y", MAX_POSITION_Y}, {"z", 0}};
  auto parsed = parseMapData(j.dump(), "Maps/map9");
  EXPECT_TRUE(parsed) << parsed.error;
}

TEST(MapData, DrawListEntries) {
  // Position 5 is the last one in a pile of 6, and 102 is the highest value an entry may have.
  auto e = parseDrawListEntry("5#102", 6);
  ASSERT_TRUE(e) << e.error;
  EXPECT_EQ(e.value->position, 5);
  EXPECT_EQ(e.value->value, 102);
  // Each of these four has one flaw: no position, a negative position, a value below 1, and a
  // space in front of the number.
  EXPECT_FALSE(parseDrawListEntry("#3", 6));
  EXPECT_FALSE(parseDrawListEntry("-1#3", 6));
  EXPECT_FALSE(parseDrawListEntry("1#0", 6));
  EXPECT_FALSE(parseDrawListEntry("1# 3", 6));
}

TEST(MapData, LevelMapLists) {
  auto parsed = parseLvDataList(R"({"list":[{"lv":4,"difficulty":1,"rewardType":2,"num":30}]})", "data/map1");
  ASSERT_TRUE(parsed) << parsed.error;
  ASSERT_EQ(parsed.value->list.size(), 1u);
  EXPECT_EQ(parsed.value->list[0].num, 30);
  // Three members are absent, yet the whole message is compared, so the reader must report just
  // the first one, difficulty.
  auto broken = parseLvDataList(R"({"list":[{"lv":4}]})", "data/map1");
  EXPECT_FALSE(broken);
  EXPECT_EQ(broken.error, "data/map1: list[0].difficulty is missing");
}

}  // namespace
