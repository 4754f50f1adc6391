#pragma once
// The level file: MapData with its tableau CardData entries and the draw-list
// entries, and the level-map records LvData / LvDataList. The parsers are
// strict: a malformed file gives an error naming the file and the fault,
// never a half-filled record.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// What the parser accepts beyond the bare types: a pile of more cards than
// any level could use costs the deal memory for nothing (a hostile 2000000000
// exhausts it), and a card far off the 720 x 1280 canvas cannot be a level's.
constexpr int32_t MAX_DRAW_CARD_SIZE = 300;
constexpr float MAX_POSITION_X = 720;   // twice the canvas's half width
constexpr float MAX_POSITION_Y = 1280;  // twice its half height

// Each record below lists its members once, in the file's order, with
// fields(record, visit); the reader and the writer both walk that list (the
// team records' pattern), so the two can never disagree on a member.
struct Position {
  float x = 0;
  float y = 0;
  float z = 0;
  template <class R, class Visit>
  static void fields(R& p, Visit&& visit) {
    visit("x", p.x);
    visit("y", p.y);
    visit("z", p.z);
  }
};

// One tableau card of a level.
struct CardData {
  int32_t key = 0;          // index in gameCardList; higher keys lie on top
  int32_t point = 0;        // rank 1..13, 0 = random
  int32_t specialType = 0;  // special kind code, 0 = ordinary
  int32_t color = 1;        // suit 1..4 (0 = random)
  int32_t direction = 0;    // not read by the game screen
  int32_t group = 0;        // not read by the game screen
  float rotate = 0;         // degrees, counter-clockwise
  Position position;
  std::vector<int32_t> preCardList;  // keys of the cards lying on this one (0 ignored)
  template <class R, class Visit>
  static void fields(R& d, Visit&& visit) {
    visit("key", d.key);
    visit("point", d.point);
    visit("specialType", d.specialType);
    visit("color", d.color);
    visit("direction", d.direction);
    visit("group", d.group);
    visit("rotate", d.rotate);
    visit("position", d.position);
    visit("preCardList", d.preCardList);
  }
};

struct MapData {
  int32_t level = 1;
  std::vector<int32_t> stars;
  int32_t drawCardSize = 1;
  std::vector<std::string> drawCardList;  // "position#value"
  std::vector<CardData> gameCardList;
};

// One fixed draw-pile card: position 0 is the bottom, value 1..52 a card
// number + 1, 100 wild, 101 red wild, 102 black wild.
struct DrawListEntry {
  int32_t position = 0;
  int32_t value = 0;
};

struct LvData {
  int32_t lv = 1;
  int32_t difficulty = 0;
  int32_t rewardType = 0;
  int32_t num = 0;
  template <class R, class Visit>
  static void fields(R& d, Visit&& visit) {
    visit("lv", d.lv);
    visit("difficulty", d.difficulty);
    visit("rewardType", d.rewardType);
    visit("num", d.num);
  }
};

struct LvDataList {
  std::vector<LvData> list;
};

// A parsed record or the reason there is none.
template <class T>
struct ParseResult {
  std::optional<T> value;
  std::string error;  // "Maps/map7: gameCardList[3].key is 4, expected 3"
  explicit operator bool() const { return value.has_value(); }
};

// Parses and checks a level file; `fileName` only labels the errors.
ParseResult<MapData> parseMapData(std::string_view text, const std::string& fileName);
// Reads and checks a level file from a path (a hand-made level outside the
// map's numbering); errors name the path.
ParseResult<MapData> readMapDataFile(const std::string& path);
// Parses one draw-list entry against the pile size (no file name in the error).
ParseResult<DrawListEntry> parseDrawListEntry(const std::string& entry, int32_t drawCardSize);
ParseResult<LvDataList> parseLvDataList(std::string_view text, const std::string& fileName);

// The level file as JSON, members in declared order (fixtures, tools).
nlohmann::ordered_json mapDataToJson(const MapData& map);
// A level-map list as JSON, {"list": [...]}, members in declared order (the level tool).
nlohmann::ordered_json lvDataListToJson(const LvDataList& list);
