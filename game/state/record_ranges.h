#pragma once
// The ranges the game relies on for the values of the two player records,
// and the repair that brings a loaded record into them. A value out of range
// (a damaged or edited file) could otherwise leave every level unplayable for
// good, or index past the end of a table; each repair is noted by field name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/game_data.h"
#include "game/state/paster.h"
#include "game/state/task.h"
#include "game/state/time_info.h"

namespace RecordRanges {

// Card-back designs the card table can draw: "card/pai_bg0" to "card/pai_bg10"
// (the season pass's gold track gives 1 to 10). A feature that grants more
// designs raises this together with their art.
inline constexpr int32_t CARD_BACK_COUNT = 11;
// Scenes of the level map; TimeInfo.mapIndex 28 means every scene is done (champion mode).
inline constexpr int32_t MAP_SCENE_COUNT = 28;
// Challenge-mode levels; GameData.challengeLevel 71 means all of them are done.
inline constexpr int32_t CHALLENGE_LEVEL_COUNT = 70;
// Levels of the season pass.
inline constexpr int32_t PASS_LEVEL_COUNT = 30;
// Wins of a full win streak; TimeInfo.winCount -1 means no streak started and
// one more (8) a win past the last step.
inline constexpr int32_t STREAK_WIN_COUNT = 7;
// Sticker packs of the daily mission bar.
inline constexpr int32_t MISSION_PACK_COUNT = 3;
// Harvest speed-ups a day.
inline constexpr int32_t HARVEST_SPEED_UPS = 3;
// Missions on the mission page.
inline constexpr int32_t MISSION_SLOTS = 3;
// Recycled stars that make a life.
inline constexpr int32_t STARS_PER_LIFE = 40;

}  // namespace RecordRanges

// Collects the changes of one repair: "curlevel 0 is outside 1..2400; set to 1".
class RangeRepair {
 public:
  // Clamps `value` into low..high.
  void within(std::string_view field, int32_t& value, int32_t low, int32_t high);
  void atLeast(std::string_view field, int32_t& value, int32_t low);
  // An id outside low..high becomes `fallback`: a neighbouring id is no better a guess.
  void known(std::string_view field, int32_t& value, int32_t low, int32_t high, int32_t fallback);
  // A value fixed by where it stands: anything else becomes `expected`.
  void fixed(std::string_view field, int32_t& value, int32_t expected);
  void add(std::string note) { notes_.push_back(std::move(note)); }
  std::vector<std::string> notes() && { return std::move(notes_); }

 private:
  void note(std::string_view field, int32_t from, std::string_view why, int32_t to);
  std::vector<std::string> notes_;
};

// Level 1 to the last level, non-negative balances and counts, a card back that exists.
std::vector<std::string> repairRanges(GameData& data);
// A known map index, season-pass level, streak count and speed-ups left; non-negative counts.
std::vector<std::string> repairRanges(TimeInfo& info);
// Three missions of offered kinds with targets above 0, else none (the
// missions feature then draws three fresh ones, the day's counters kept);
// counts not below 0 and each share matching its counts.
std::vector<std::string> repairRanges(TaskList& missions);
// Every sticker's page, place and rarity those of its position, its copies within 0..9999.
std::vector<std::string> repairRanges(PasterGrid& album);
