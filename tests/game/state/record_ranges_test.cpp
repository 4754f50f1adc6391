// Loaded values brought into the ranges the game relies on.
#include "game/state/record_ranges.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/state/const_value.h"
#include "support/sample_records.h"

namespace {

using testing_support::changedGameData;
using testing_support::changedTimeInfo;

// One value to store in a field and the value expected after the repair. When the two are equal,
// the case states that the value is within range and must pass without a note.
template <class Record>
struct Case {
  const char* field;
  int32_t stored;
  int32_t repaired;
  // Returns a reference, so the same function writes the bad value, reads the repaired one and
  // builds the expected record. It can also reach into nested records such as treasureData.
  std::function<int32_t&(Record&)> member;
};

// Each case starts from a new copy of the valid record with one field overwritten, so any note or
// change comes from that field alone. It returns void because ASSERT_EQ needs that, and a failed
// assert ends the remaining cases too.
template <class Record>
void expectRepairs(const Record& valid, const std::vector<Case<Record>>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.stored));
    Record record = valid;
    c.member(record) = c.stored;
    std::vector<std::string> notes = repairRanges(record);
    EXPECT_EQ(c.member(record), c.repaired);
    // The expected record is the valid one with just this field at its repaired value, so
    // comparing whole records reveals a repair that touched a neighbour.
    Record expected = valid;
    c.member(expected) = c.repaired;
    EXPECT_EQ(record, expected) << "no other member changes";
    if (c.stored == c.repaired) {
      EXPECT_TRUE(notes.empty());
      continue;
    }
    // Asserted, because notes[0] is read next and an empty vector has no such element.
    ASSERT_EQ(notes.size(), 1u);
    // Only the start of the note is fixed: field name and stored value, for example "curlevel 0 is
    // ". The wording after that may differ from field to field.
    EXPECT_EQ(notes[0].rfind(std::string(c.field) + " " + std::to_string(c.stored) + " is ", 0), 0u) << notes[0];
  }
}

// The sample records must be valid as they stand, because the cases below use them as their base
// and expect one note at most.
TEST(RecordRanges, AValidRecordIsLeftAsItIs) {
  GameData g = changedGameData();
  TimeInfo t = changedTimeInfo();
  EXPECT_TRUE(repairRanges(g).empty());
  EXPECT_TRUE(repairRanges(t).empty());
  EXPECT_EQ(g, changedGameData());
  EXPECT_EQ(t, changedTimeInfo());
}

// Most fields are clamped to the nearest limit, so curlevel 2401 becomes 2400 and challengeLevel
// 500 becomes 71. The exception is cardBgId, where 11 falls back to 0 and not to the highest valid
// 10. For coin only the lower limit acts, as even the largest int32_t stays.
TEST(RecordRanges, GameDataValuesComeBackIntoRange) {
  using G = GameData;
  const std::vector<Case<G>> cases = {
      {"curlevel", 0, 1, [](G& g) -> int32_t& { return g.curlevel; }},
      {"curlevel", -5, 1, [](G& g) -> int32_t& { return g.curlevel; }},
      {"curlevel", 2401, 2400, [](G& g) -> int32_t& { return g.curlevel; }},
      {"curlevel", 1000000000, 2400, [](G& g) -> int32_t& { return g.curlevel; }},
      {"curlevel", 2400, 2400, [](G& g) -> int32_t& { return g.curlevel; }},
      {"coin", -1, 0, [](G& g) -> int32_t& { return g.coin; }},
      {"coin", 2147483647, 2147483647, [](G& g) -> int32_t& { return g.coin; }},
      {"stars", -20, 0, [](G& g) -> int32_t& { return g.stars; }},
      {"life", -1, 0, [](G& g) -> int32_t& { return g.life; }},
      {"tool_back", -3, 0, [](G& g) -> int32_t& { return g.tool_back; }},
      {"tool_wild", -3, 0, [](G& g) -> int32_t& { return g.tool_wild; }},
      {"tool_add5", -3, 0, [](G& g) -> int32_t& { return g.tool_add5; }},
      {"flowerNum", -8, 0, [](G& g) -> int32_t& { return g.flowerNum; }},
      {"todayHelps", -1, 0, [](G& g) -> int32_t& { return g.todayHelps; }},
      {"championLevel", 0, 1, [](G& g) -> int32_t& { return g.championLevel; }},
      {"challengeLevel", 0, 1, [](G& g) -> int32_t& { return g.challengeLevel; }},
      {"challengeLevel", 71, 71, [](G& g) -> int32_t& { return g.challengeLevel; }},
      {"challengeLevel", 500, 71, [](G& g) -> int32_t& { return g.challengeLevel; }},
      {"cardBgId", 10, 10, [](G& g) -> int32_t& { return g.cardBgId; }},
      {"cardBgId", 11, 0, [](G& g) -> int32_t& { return g.cardBgId; }},
      {"cardBgId", -1, 0, [](G& g) -> int32_t& { return g.cardBgId; }},
  };
  expectRepairs(changedGameData(), cases);
}

// The upper limit is read from ConstValue when the repair runs. With MaxLevel lowered to 100, a
// level that is normally valid is cut to 100.
TEST(RecordRanges, TheLastLevelFollowsConstValue) {
  GameData g;
  g.curlevel = 2400;
  ConstValue::MaxLevel = 100;
  auto notes = repairRanges(g);
  // Restores MaxLevel for the tests that follow. It comes before the checks, so a failed assert
  // cannot leave the lowered limit in place.
  RunState::end();
  EXPECT_EQ(g.curlevel, 100);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], "curlevel 2400 is outside 1..100; set to 100");
}

// Limits differ by field, and the lower one is not always 0: winCount goes down to -1, so -2
// becomes -1, while 9 becomes 8. Values on a limit, such as recoveryStar 39 and mapIndex 28, stay
// without a note.
TEST(RecordRanges, TimeInfoValuesComeBackIntoRange) {
  using T = TimeInfo;
  const std::vector<Case<T>> cases = {
      {"mapIndex", 28, 28, [](T& t) -> int32_t& { return t.mapIndex; }},
      {"mapIndex", 29, 28, [](T& t) -> int32_t& { return t.mapIndex; }},
      {"mapIndex", -1, 0, [](T& t) -> int32_t& { return t.mapIndex; }},
      {"passLv", 31, 30, [](T& t) -> int32_t& { return t.passLv; }},
      {"winCount", -2, -1, [](T& t) -> int32_t& { return t.winCount; }},
      {"winCount", 9, 8, [](T& t) -> int32_t& { return t.winCount; }},
      {"packetLv", 4, 3, [](T& t) -> int32_t& { return t.packetLv; }},
      {"completeMissionNum", -1, 0, [](T& t) -> int32_t& { return t.completeMissionNum; }},
      {"changeCount", -1, 0, [](T& t) -> int32_t& { return t.changeCount; }},
      {"recoveryStar", -1, 0, [](T& t) -> int32_t& { return t.recoveryStar; }},
      {"recoveryStar", 40, 39, [](T& t) -> int32_t& { return t.recoveryStar; }},
      {"recoveryStar", 39, 39, [](T& t) -> int32_t& { return t.recoveryStar; }},
      {"passExp", -1, 0, [](T& t) -> int32_t& { return t.passExp; }},
      {"showpacktime", -4, 0, [](T& t) -> int32_t& { return t.showpacktime; }},
      {"speedNum", -1, 0, [](T& t) -> int32_t& { return t.speedNum; }},
      {"speedNum", 3, 3, [](T& t) -> int32_t& { return t.speedNum; }},
      {"speedNum", 7, 3, [](T& t) -> int32_t& { return t.speedNum; }},
      {"videoNum", -1, 0, [](T& t) -> int32_t& { return t.videoNum; }},
      {"CostContinueCount", -600, 0, [](T& t) -> int32_t& { return t.CostContinueCount; }},
      {"treasureData.diamondNum", -9, 0, [](T& t) -> int32_t& { return t.treasureData->diamondNum; }},
      {"noAdsPackData.continueTime", -1, 0, [](T& t) -> int32_t& { return t.noAdsPackData->continueTime; }},
  };
  // The sample must have both treasureData and noAdsPackData filled in, since the last two cases
  // reach through them without a check.
  expectRepairs(changedTimeInfo(), cases);
}

}  // namespace
