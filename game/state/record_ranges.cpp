/*
 * Brings loaded records back into the ranges the game relies on and returns one note per change.
 * Each repairRanges overload passes its fields by reference to a local RangeRepair, which corrects
 * them in place and collects the notes, then moves the notes out to the caller. An empty result
 * means nothing was changed. Numbers are mostly clamped, while ids and fixed positions are
 * replaced outright, and a mission list that fails its checks is emptied as a whole.
 */
#include "game/state/record_ranges.h"

#include <algorithm>
#include <limits>

#include "game/state/const_value.h"
#include "game/state/task_config.h"

namespace {

std::string outside(int32_t low, int32_t high) {
  // The largest int32_t as high stands for no upper limit, as atLeast passes it, so the note reads
  // "below 0" rather than naming a huge range.
  if (high == std::numeric_limits<int32_t>::max()) return "below " + std::to_string(low);
  return "outside " + std::to_string(low) + ".." + std::to_string(high);
}

}  // namespace

void RangeRepair::within(std::string_view field, int32_t& value, int32_t low, int32_t high) {
  int32_t repaired = std::clamp(value, low, high);
  // The note has to be made before the assignment below, since it quotes the old value.
  if (repaired != value) note(field, value, outside(low, high), repaired);
  value = repaired;
}

void RangeRepair::atLeast(std::string_view field, int32_t& value, int32_t low) {
  within(field, value, low, std::numeric_limits<int32_t>::max());
}

// With the range 0..10 and fallback 0, a card back of 15 becomes 0, where within would have made
// it 10.
void RangeRepair::known(std::string_view field, int32_t& value, int32_t low, int32_t high, int32_t fallback) {
  if (value >= low && value <= high) return;
  note(field, value, outside(low, high), fallback);
  value = fallback;
}

void RangeRepair::fixed(std::string_view field, int32_t& value, int32_t expected) {
  if (value == expected) return;
  note(field, value, "not its place's", expected);
  value = expected;
}

void RangeRepair::note(std::string_view field, int32_t from, std::string_view why, int32_t to) {
  notes_.push_back(std::string(field) + " " + std::to_string(from) + " is " + std::string(why) + "; set to " +
                   std::to_string(to));
}

std::vector<std::string> repairRanges(GameData& g) {
  using namespace RecordRanges;
  RangeRepair r;
  r.within("curlevel", g.curlevel, 1, ConstValue::MaxLevel);
  // The pairs hold pointers so that the repair reaches the record itself and not a copy.
  for (auto [field, value] : {std::pair{"coin", &g.coin}, {"stars", &g.stars}, {"life", &g.life},
                              {"tool_back", &g.tool_back}, {"tool_wild", &g.tool_wild}, {"tool_add5", &g.tool_add5},
                              {"flowerNum", &g.flowerNum}, {"todayHelps", &g.todayHelps}})
    r.atLeast(field, *value, 0);
  r.atLeast("championLevel", g.championLevel, 1);
  r.within("challengeLevel", g.challengeLevel, 1, CHALLENGE_LEVEL_COUNT + 1);
  // Design 0 is the one every player owns.
  r.known("cardBgId", g.cardBgId, 0, CARD_BACK_COUNT - 1, 0);
  return std::move(r).notes();
}

std::vector<std::string> repairRanges(TimeInfo& t) {
  using namespace RecordRanges;
  RangeRepair r;
  r.within("mapIndex", t.mapIndex, 0, MAP_SCENE_COUNT);
  r.within("passLv", t.passLv, 0, PASS_LEVEL_COUNT);
  r.within("winCount", t.winCount, -1, STREAK_WIN_COUNT + 1);  // 8: won past the last step
  r.within("packetLv", t.packetLv, 0, MISSION_PACK_COUNT);
  r.within("speedNum", t.speedNum, 0, HARVEST_SPEED_UPS);
  // The top is 39, one short of the 40 that make a life, so a stored 40 comes down to 39.
  r.within("recoveryStar", t.recoveryStar, 0, STARS_PER_LIFE - 1);
  for (auto [field, value] :
       {std::pair{"completeMissionNum", &t.completeMissionNum}, {"changeCount", &t.changeCount},
        {"passExp", &t.passExp}, {"showpacktime", &t.showpacktime},
        {"videoNum", &t.videoNum}, {"CostContinueCount", &t.CostContinueCount}})
    r.atLeast(field, *value, 0);
  // An absent part is skipped, not created.
  if (t.treasureData) r.atLeast("treasureData.diamondNum", t.treasureData->diamondNum, 0);
  if (t.noAdsPackData) r.atLeast("noAdsPackData.continueTime", t.noAdsPackData->continueTime, 0);
  return std::move(r).notes();
}

namespace {

// Why the list cannot be the day's missions, or "" when it can.
std::string unusableMissions(const TaskList& missions) {
  using namespace RecordRanges;
  if (missions.size() != MISSION_SLOTS) return "it holds " + std::to_string(missions.size()) + " missions, not 3";
  for (size_t i = 0; i < missions.size(); ++i) {
    const Task& t = missions[i];
    const std::string which = "mission " + std::to_string(i) + " ";
    if (!isOfferedTaskKind(t.id)) return which + "is of kind " + std::to_string(t.id) + ", which is not offered";
    // Refusing targets of 0 or less here means the caller works out shares only against a positive
    // target.
    if (t.targetNum <= 0) return which + "has the target " + std::to_string(t.targetNum);
  }
  return "";
}

}  // namespace

std::vector<std::string> repairRanges(TaskList& missions) {
  // No list at all: the day's missions are drawn when the mission page opens.
  if (missions.empty()) return {};
  RangeRepair r;
  // One bad mission drops the whole list, because a partly kept one would no longer have its three
  // slots.
  if (std::string why = unusableMissions(missions); !why.empty()) {
    missions.Clear();
    r.add("the missions: " + why + "; three fresh ones are drawn");
    return std::move(r).notes();
  }
  for (size_t i = 0; i < missions.size(); ++i) {
    Task& t = missions[i];
    const std::string field = "missions[" + std::to_string(i) + "].";
    // The count is repaired first because the share is computed from it: a completeNum of -2
    // becomes 0, and the percent is then checked against 0 done.
    r.atLeast(field + "completeNum", t.completeNum, 0);
    const float share = taskPercent(t.completeNum, t.targetNum);
    // A NaN percent equals nothing, so it is replaced too.
    if (!(t.percent == share)) {
      r.add(field + "percent " + std::to_string(t.percent) + " does not match its counts; set to " + std::to_string(share));
      t.percent = share;
    }
  }
  return std::move(r).notes();
}

std::vector<std::string> repairRanges(PasterGrid& album) {
  const PasterGrid fresh = freshAlbum();
  RangeRepair r;
  for (size_t page = 0; page < album.size(); ++page) {
    for (size_t place = 0; place < album[page].size(); ++place) {
      Paster& p = album[page][place];
      const Paster& at = fresh[page][place];
      const std::string field = "album[" + std::to_string(page) + "," + std::to_string(place) + "].";
      // pasterIndex is computed from kind and id, so restoring both keeps it within 0 to 59: row
      // 2, place 5 has kind 3 and id 5, giving 2 x 12 + 5 = 29. Only the copies are the player's
      // own, so they are clamped and not reset.
      r.fixed(field + "kind", p.kind, at.kind);
      r.fixed(field + "id", p.id, at.id);
      r.fixed(field + "level", p.level, at.level);
      r.within(field + "num", p.num, 0, Album::MAX_COPIES);
    }
  }
  return std::move(r).notes();
}
