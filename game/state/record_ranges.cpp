#include "game/state/record_ranges.h"

#include <algorithm>
#include <limits>

#include "game/state/const_value.h"

namespace {

std::string outside(int32_t low, int32_t high) {
  if (high == std::numeric_limits<int32_t>::max()) return "below " + std::to_string(low);
  return "outside " + std::to_string(low) + ".." + std::to_string(high);
}

}  // namespace

void RangeRepair::within(std::string_view field, int32_t& value, int32_t low, int32_t high) {
  int32_t repaired = std::clamp(value, low, high);
  if (repaired != value) note(field, value, outside(low, high), repaired);
  value = repaired;
}

void RangeRepair::atLeast(std::string_view field, int32_t& value, int32_t low) {
  within(field, value, low, std::numeric_limits<int32_t>::max());
}

void RangeRepair::known(std::string_view field, int32_t& value, int32_t low, int32_t high, int32_t fallback) {
  if (value >= low && value <= high) return;
  note(field, value, outside(low, high), fallback);
  value = fallback;
}

void RangeRepair::note(std::string_view field, int32_t from, std::string_view why, int32_t to) {
  notes_.push_back(std::string(field) + " " + std::to_string(from) + " is " + std::string(why) + "; set to " +
                   std::to_string(to));
}

std::vector<std::string> repairRanges(GameData& g) {
  using namespace RecordRanges;
  RangeRepair r;
  r.within("curlevel", g.curlevel, 1, ConstValue::MaxLevel);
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
  for (auto [field, value] :
       {std::pair{"completeMissionNum", &t.completeMissionNum}, {"changeCount", &t.changeCount},
        {"recoveryStar", &t.recoveryStar}, {"passExp", &t.passExp}, {"showpacktime", &t.showpacktime},
        {"videoNum", &t.videoNum}, {"CostContinueCount", &t.CostContinueCount}})
    r.atLeast(field, *value, 0);
  if (t.treasureData) r.atLeast("treasureData.diamondNum", t.treasureData->diamondNum, 0);
  if (t.noAdsPackData) r.atLeast("noAdsPackData.continueTime", t.noAdsPackData->continueTime, 0);
  return std::move(r).notes();
}
