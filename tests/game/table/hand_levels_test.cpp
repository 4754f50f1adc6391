// The hand-made levels (the first twelve, the introduction levels of the
// special cards and the showcase levels): every file keeps the level-file
// contract, its cover lists agree with what the table shows, and the
// tutorial levels deal the cards their tips point at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/layout_rules.h"
#include "game/table/rules/map_data.h"
#include "game/table/rules/match_rule.h"

namespace {

using Json = nlohmann::json;

constexpr int LEVEL_COUNT = 12;  // the first levels, drawn one after another
// The levels that introduce a special card with a tip.
const std::vector<int> INTRODUCTIONS = {15, 30, 50, 70, 90};
const std::vector<std::string> SHOWCASE = {"chains", "ice", "arrows", "plus", "add2",
                                           "coins", "colours", "wilds", "balloons"};

// One hand-made file: a map level (number > 0) or a showcase level.
struct HandFile {
  int number = 0;
  std::string showcase;
  std::string path() const {
    const std::string levels = std::string(PG_SOURCE_ASSETS) + "/levels/";
    return number > 0 ? levels + "map" + std::to_string(number) + ".json" : levels + "showcase/" + showcase + ".json";
  }
};

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string levelText(int n) { return fileText(HandFile{n, ""}.path()); }

std::optional<MapData> levelMap(int n) {
  auto parsed = parseMapData(levelText(n), "Maps/map" + std::to_string(n));
  EXPECT_TRUE(parsed) << parsed.error;
  return parsed.value;
}

std::vector<HandFile> handFiles() {
  std::vector<HandFile> files;
  for (int n = 1; n <= LEVEL_COUNT; ++n) files.push_back({n, ""});
  for (int n : INTRODUCTIONS) files.push_back({n, ""});
  for (const std::string& name : SHOWCASE) files.push_back({0, name});
  return files;
}

class HandLevel : public ::testing::TestWithParam<HandFile> {
 protected:
  void SetUp() override {
    level = Json::parse(fileText(GetParam().path()), nullptr, false);
    ASSERT_FALSE(level.is_discarded()) << GetParam().path() << " is not JSON";
    ASSERT_TRUE(level.contains("gameCardList") && level["gameCardList"].is_array());
    cards = level["gameCardList"];
  }
  Json level;
  Json cards;
};

TEST_P(HandLevel, HasEveryMemberWithItsType) {
  EXPECT_TRUE(level["level"].is_number_integer());
  if (GetParam().number > 0) {
    EXPECT_EQ(level["level"], GetParam().number);
  }
  ASSERT_TRUE(level["stars"].is_array());
  for (const auto& s : level["stars"]) EXPECT_TRUE(s.is_number_integer());
  EXPECT_TRUE(level["drawCardSize"].is_number_integer());
  ASSERT_TRUE(level["drawCardList"].is_array());
  for (const auto& e : level["drawCardList"]) EXPECT_TRUE(e.is_string());
  for (const auto& c : cards) {
    for (const char* name : {"key", "point", "specialType", "color", "direction", "group"})
      EXPECT_TRUE(c.contains(name) && c[name].is_number_integer()) << name << " in " << c.dump();
    EXPECT_TRUE(c.contains("rotate") && c["rotate"].is_number()) << c.dump();
    ASSERT_TRUE(c.contains("position") && c["position"].is_object()) << c.dump();
    for (const char* axis : {"x", "y", "z"}) EXPECT_TRUE(c["position"][axis].is_number()) << c.dump();
    ASSERT_TRUE(c.contains("preCardList") && c["preCardList"].is_array()) << c.dump();
    for (const auto& k : c["preCardList"]) EXPECT_TRUE(k.is_number_integer()) << c.dump();
    EXPECT_EQ(c["position"]["z"], 0);
    EXPECT_EQ(c["direction"], 0);
    EXPECT_EQ(c["group"], 0);
    const bool fixedOrdinary = c["point"] != 0 && c["specialType"] == 0;
    if (fixedOrdinary) {
      EXPECT_GE(c["color"], CardColor::Diamond);
      EXPECT_LE(c["color"], CardColor::Spade);
      EXPECT_LE(c["point"], RANK_KING);
    } else {
      EXPECT_EQ(c["color"], 1) << "an unused suit is written as 1: " << c.dump();
    }
  }
}

TEST_P(HandLevel, KeysAreIndicesAndCoversLieAbove) {
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]["key"], i);
    std::set<int> seen;
    for (int k : cards[i]["preCardList"]) {
      EXPECT_GT(k, static_cast<int>(i)) << "card " << i;
      EXPECT_LT(k, static_cast<int>(cards.size())) << "card " << i;
      EXPECT_TRUE(seen.insert(k).second) << "card " << i << " lists " << k << " twice";
    }
  }
}

TEST_P(HandLevel, DrawListEntriesAreWellFormed) {
  const int size = level["drawCardSize"];
  EXPECT_GE(size, 1);
  const std::regex entry("([0-9]+)#([0-9]+)");
  std::set<int> positions;
  for (const std::string e : level["drawCardList"]) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(e, m, entry)) << e;
    const int pos = std::stoi(m[1]), value = std::stoi(m[2]);
    EXPECT_LT(pos, size) << e;
    EXPECT_TRUE(positions.insert(pos).second) << "position used twice: " << e;
    EXPECT_TRUE((value >= 1 && value <= CARD_COUNT) || (value >= DrawValue::Wild && value <= DrawValue::BlackWild))
        << e;
  }
}

// Cover lists say exactly what the table shows (so no card is ever drawn over
// one that still covers it), overlaps are plain to see, every card stays on
// the board clear of the top bar and the draw row, and nothing lies on a plus
// card's enlarged face.
TEST_P(HandLevel, KeepsTheLayoutRules) {
  const auto parsed = readMapDataFile(GetParam().path());
  ASSERT_TRUE(parsed) << parsed.error;
  for (const std::string& fault : layoutFaults(*parsed.value)) ADD_FAILURE() << GetParam().path() << ": " << fault;
}

// A fixed card that occurs twice would be dealt once and become random the second time.
TEST_P(HandLevel, FixedTableauCardsAreDistinct) {
  std::set<int> numbers;
  for (const auto& c : cards) {
    if (c["point"] != 0 && c["specialType"] == 0) {
      EXPECT_TRUE(numbers.insert(cardNumber(c["color"], c["point"])).second) << c.dump();
    }
  }
}

TEST_P(HandLevel, TheGameReadsIt) {
  const auto parsed = readMapDataFile(GetParam().path());
  ASSERT_TRUE(parsed) << parsed.error;
  if (GetParam().number > 0) {
    EXPECT_EQ(parsed.value->level, GetParam().number);
  }
  EXPECT_EQ(parsed.value->gameCardList.size(), cards.size());
}

// A hammer lying on an ice card would wait for ice that can never turn, and
// the ice under it would never be uncovered; every strike needs a hammer.
TEST_P(HandLevel, EveryIceCardCanBeBroken) {
  const auto parsed = readMapDataFile(GetParam().path());
  ASSERT_TRUE(parsed);
  int strikes = 0, hammers = 0;
  for (const CardData& d : parsed.value->gameCardList) {
    strikes += d.specialType == CardCode::Ice ? 1 : d.specialType == CardCode::DoubleIce ? 2 : 0;
    hammers += d.specialType == CardCode::Hammer;
    if (!isIceCode(d.specialType)) continue;
    std::vector<int32_t> above = d.preCardList;  // every card lying on it, directly or not
    for (size_t i = 0; i < above.size(); ++i) {
      const CardData& over = parsed.value->gameCardList[static_cast<size_t>(above[i])];
      EXPECT_NE(over.specialType, CardCode::Hammer) << "hammer " << over.key << " lies on ice " << d.key;
      for (int32_t k : over.preCardList)
        if (std::find(above.begin(), above.end(), k) == above.end()) above.push_back(k);
    }
  }
  EXPECT_LE(strikes, hammers);
}

std::string handFileName(const ::testing::TestParamInfo<HandFile>& info) {
  return info.param.number > 0 ? "map" + std::to_string(info.param.number) : info.param.showcase;
}

INSTANTIATE_TEST_SUITE_P(Levels, HandLevel, ::testing::ValuesIn(handFiles()), handFileName);

TEST(HandLevels, FixedAndSpecialCardsOnlyWhereATipNeedsThem) {
  const std::set<int> tutorial = {1, 2, 5, 10};
  // The kinds each level's tips introduce (the plus card of level 10 is its only one).
  const std::map<int, std::set<int>> specials = {
      {10, {CardCode::PlusFirst}},
      {15, {CardSpecial::Give}},
      {30, {CardCode::Ice, CardCode::DoubleIce, CardCode::Hammer}},
      {50, {CardSpecial::Wild}},
      {70, {CardSpecial::Red, CardSpecial::Black}},
      {90, {CardSpecial::Red_Wild, CardSpecial::Black_Wild}},
  };
  std::vector<int> levels;
  for (int n = 1; n <= LEVEL_COUNT; ++n) levels.push_back(n);
  levels.insert(levels.end(), INTRODUCTIONS.begin(), INTRODUCTIONS.end());
  for (int n : levels) {
    const auto map = levelMap(n);
    ASSERT_TRUE(map);
    const std::set<int> allowed = specials.count(n) ? specials.at(n) : std::set<int>{};
    int fixed = 0, special = 0;
    for (const auto& d : map->gameCardList) {
      fixed += d.point != 0 && d.specialType == 0;
      if (d.specialType == 0) continue;
      ++special;
      EXPECT_TRUE(allowed.count(d.specialType)) << "level " << n << " card " << d.key << " kind " << d.specialType;
    }
    EXPECT_EQ(special > 0, !allowed.empty()) << "level " << n;
    if (n == 10) {
      EXPECT_EQ(special, 1);
    }
    if (!tutorial.count(n)) {
      EXPECT_EQ(fixed, 0) << "level " << n;
    }
    const bool pileFixed = tutorial.count(n) || n == 90;  // level 90 brings a coloured wild in the pile
    if (!pileFixed) {
      EXPECT_TRUE(map->drawCardList.empty()) << "level " << n;
    }
  }
}


TEST(HandLevels, GrowWhileTheirPilesShrink) {
  size_t lastCards = 0;
  int lastDraws = 1000;
  for (int n = 1; n <= LEVEL_COUNT; ++n) {
    const auto map = levelMap(n);
    ASSERT_TRUE(map);
    EXPECT_GT(map->gameCardList.size(), lastCards) << "level " << n;
    lastCards = map->gameCardList.size();
    if (n == 1) continue;
    EXPECT_LE(map->drawCardSize, lastDraws) << "level " << n;
    EXPECT_GE(map->drawCardSize, 14) << "level " << n;
    lastDraws = map->drawCardSize;
  }
  EXPECT_GE(lastCards, 34u);
}

// The table as the tips see it: the cards still there, which of them are open
// (nothing left on them) and the current card, judged by the game's match rule.
class Board {
 public:
  explicit Board(const MapData& map) : map_(map), present_(map.gameCardList.size(), true) {}

  MatchCard card(size_t i) const {
    const CardData& d = map_.gameCardList[i];
    return {d.specialType, d.specialType != 0 ? CardColor::Diamond : d.color, d.point};
  }
  bool open(size_t i) const {
    if (!present_[i]) return false;
    for (int32_t k : map_.gameCardList[i].preCardList)
      if (k != 0 && present_[k]) return false;
    return true;
  }
  std::vector<size_t> openCards() const {
    std::vector<size_t> out;
    for (size_t i = 0; i < present_.size(); ++i)
      if (open(i)) out.push_back(i);
    return out;
  }
  std::vector<size_t> playable() const {
    std::vector<size_t> out;
    for (size_t i : openCards())
      if (matchRuleAllows(card(i), current)) out.push_back(i);
    return out;
  }
  void play(size_t i) {
    present_[i] = false;
    current = card(i);
  }
  // The fixed pile card at that draw position becomes the current card.
  void draw(int32_t position) {
    for (const std::string& e : map_.drawCardList) {
      const auto entry = parseDrawListEntry(e, map_.drawCardSize);
      if (entry && entry.value->position == position) {
        const int32_t n = entry.value->value - 1;
        current = {CardSpecial::Normal, suitOfNumber(n), rankOfNumber(n)};
        return;
      }
    }
    ADD_FAILURE() << "draw position " << position << " is not fixed";
  }
  bool cleared() const { return openCards().empty(); }
  const CardData& data(size_t i) const { return map_.gameCardList[i]; }

  MatchCard current;

 private:
  const MapData& map_;
  std::vector<bool> present_;
};

void expectAt(const CardData& d, double x, double y) {
  EXPECT_NEAR(d.position.x, x, 5) << "card " << d.key;
  EXPECT_NEAR(d.position.y, y, 5) << "card " << d.key;
}

// True when every order of plays from here clears the board without a draw.
bool everyOrderClears(const Board& board) {
  const auto next = board.playable();
  if (next.empty()) return board.cleared();
  for (size_t i : next) {
    Board after = board;
    after.play(i);
    if (!everyOrderClears(after)) return false;
  }
  return true;
}

// Level 1: tips 1-1 and 1-2 light (-56, -111) and (41, -111); after the third
// play nothing matches and tip 1-3 sends the player to the pile, whose next
// card opens the rest of the board.
TEST(HandLevels, LevelOneFollowsItsTips) {
  const auto map = levelMap(1);
  ASSERT_TRUE(map);
  for (const auto& d : map->gameCardList) EXPECT_NE(d.point, 0) << "every rank of level 1 is fixed";
  Board board(*map);
  board.draw(map->drawCardSize - 1);
  const std::array<std::array<double, 2>, 2> tipWindows = {{{-56, -111}, {41, -111}}};
  for (const auto& window : tipWindows) {
    const auto next = board.playable();
    ASSERT_EQ(next.size(), 1u);
    expectAt(board.data(next[0]), window[0], window[1]);
    board.play(next[0]);
  }
  const auto third = board.playable();
  ASSERT_EQ(third.size(), 1u);
  board.play(third[0]);
  EXPECT_TRUE(board.playable().empty()) << "tip 1-3 asks for a draw";
  board.draw(map->drawCardSize - 2);
  EXPECT_TRUE(everyOrderClears(board));
}

// Level 2: whatever the player picks, the first four plays come without a
// draw, so the coin meter fills by the fourth card, where tip 2-2 praises it.
TEST(HandLevels, LevelTwoOpensWithAStreakOfFour) {
  const auto map = levelMap(2);
  ASSERT_TRUE(map);
  Board board(*map);
  board.draw(map->drawCardSize - 1);
  std::function<void(const Board&, int)> walk = [&](const Board& b, int plays) {
    if (plays == 4) return;
    for (size_t i : b.openCards()) EXPECT_NE(b.data(i).point, 0) << "card " << i << " is open before play 4";
    const auto next = b.playable();
    EXPECT_FALSE(next.empty()) << "stuck after " << plays << " plays";
    for (size_t i : next) {
      Board after = b;
      after.play(i);
      walk(after, plays + 1);
    }
  };
  walk(board, 0);
}

// Level 5: nothing open matches the opening card, as the free-wild tip says;
// on the wild the open cards then make one unbroken run.
TEST(HandLevels, LevelFiveNeedsTheWildAndThenRuns) {
  const auto map = levelMap(5);
  ASSERT_TRUE(map);
  Board board(*map);
  board.draw(map->drawCardSize - 1);
  const auto open = board.openCards();
  for (size_t i : open) EXPECT_NE(board.data(i).point, 0) << "card " << i;
  EXPECT_TRUE(board.playable().empty());
  std::function<size_t(const Board&)> longest = [&](const Board& b) {
    size_t best = 0;
    for (size_t i : b.playable()) {
      if (b.data(i).point == 0) continue;  // only the fixed run counts
      Board after = b;
      after.play(i);
      best = std::max(best, 1 + longest(after));
    }
    return best;
  };
  board.current = {CardSpecial::Wild, CardColor::Diamond, RANK_ACE};
  EXPECT_EQ(longest(board), open.size());
}

// Level 10: the plus-card tip lights (-190, -129) and lifts the first playable
// card, which is the plus card; nothing is drawn over its enlarged face. Its
// rank is A, so a help card dealt from it is a K, which it accepts.
TEST(HandLevels, LevelTenLiftsThePlusCard) {
  const auto map = levelMap(10);
  ASSERT_TRUE(map);
  Board board(*map);
  board.draw(map->drawCardSize - 1);
  const auto next = board.playable();
  ASSERT_FALSE(next.empty());
  const CardData& plus = board.data(next[0]);
  EXPECT_EQ(plus.specialType, CardCode::PlusFirst);
  EXPECT_EQ(plus.point, RANK_ACE);
  EXPECT_TRUE(plusSetContains(plus.specialType, rankBelow(plus.point)));
  expectAt(plus, -190, -129);
  EXPECT_TRUE(plusFaceFaults(*map).empty());
}

// Each introduction lays the card its tip explains under the tip's lit
// window, where the player sees it when the level starts.
TEST(HandLevels, EachIntroductionLightsTheCardItExplains) {
  struct Case {
    int level;
    std::set<int> kinds;
    double x, y;
    bool open;  // nothing lies on it (a wild or coloured wild shows its face even when covered)
  };
  const Case cases[] = {
      {30, {CardCode::Ice}, -89, 161, true},
      {50, {CardSpecial::Wild}, -13, 289, false},
      {70, {CardSpecial::Red, CardSpecial::Black}, -190, 165, true},
      {90, {CardSpecial::Red_Wild, CardSpecial::Black_Wild}, -245, 70, false},
  };
  for (const Case& c : cases) {
    const auto map = levelMap(c.level);
    ASSERT_TRUE(map);
    const CardData* lit = nullptr;
    for (const auto& d : map->gameCardList)
      if (std::hypot(d.position.x - c.x, d.position.y - c.y) < 5) lit = &d;
    ASSERT_TRUE(lit) << "no card under the window of level " << c.level;
    EXPECT_TRUE(c.kinds.count(lit->specialType)) << "level " << c.level;
    if (c.open) {
      EXPECT_TRUE(lit->preCardList.empty()) << "level " << c.level;
    }
  }
  // The hammers of level 30 are hidden at the start.
  const auto thirty = levelMap(30);
  ASSERT_TRUE(thirty);
  Board board(*thirty);
  for (size_t i = 0; i < thirty->gameCardList.size(); ++i)
    if (thirty->gameCardList[i].specialType == CardCode::Hammer) {
      EXPECT_FALSE(board.open(i)) << "hammer " << i;
    }
}

// Level 15's +2 card lies under other cards, so the player reveals it.
TEST(HandLevels, FifteenHidesItsPlusTwoCards) {
  const auto map = levelMap(15);
  ASSERT_TRUE(map);
  Board board(*map);
  for (size_t i = 0; i < map->gameCardList.size(); ++i)
    if (map->gameCardList[i].specialType == CardSpecial::Give) {
      EXPECT_FALSE(board.open(i)) << "+2 " << i;
    }
}

}  // namespace
