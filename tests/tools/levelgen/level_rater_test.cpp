// The rater: deals depend on the seed and their number only, so a rating is
// the same on any number of threads; the pile curve agrees with ratings at
// each pile size while nothing adds cards to the pile.
#include "tools/levelgen/level_rater.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

MapData handLevel(int n) {
  std::ifstream in(std::string(PG_SOURCE_ASSETS) + "/levels/map" + std::to_string(n) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = parseMapData(text.str(), "map" + std::to_string(n));
  EXPECT_TRUE(parsed) << parsed.error;
  return parsed.value.value_or(MapData{});
}

TEST(LevelRater, ARatingIsTheSameOnAnyNumberOfThreads) {
  const MapData map = handLevel(9);
  const Rating one = rateLevel(map, 9, {.deals = 120, .seed = 5, .threads = 1});
  for (int threads : {2, 3, 7}) {
    const Rating many = rateLevel(map, 9, {.deals = 120, .seed = 5, .threads = threads});
    EXPECT_EQ(many.wins, one.wins) << threads << " threads";
    EXPECT_DOUBLE_EQ(many.meanCardsLeft, one.meanCardsLeft);
    EXPECT_DOUBLE_EQ(many.meanDrawsLeft, one.meanDrawsLeft);
  }
  const Rating other = rateLevel(map, 9, {.deals = 120, .seed = 6, .threads = 1});
  EXPECT_NE(other.meanCardsLeft, one.meanCardsLeft) << "another seed deals other games";
}

TEST(LevelRater, TheIntervalHoldsTheRateAndNarrowsWithMoreDeals) {
  const MapData map = handLevel(7);
  const Rating few = rateLevel(map, 7, {.deals = 50, .seed = 2, .threads = 2});
  const Rating many = rateLevel(map, 7, {.deals = 400, .seed = 2, .threads = 2});
  for (const Rating& r : {few, many}) {
    EXPECT_LE(r.low, r.winRate);
    EXPECT_GE(r.high, r.winRate);
    EXPECT_DOUBLE_EQ(r.winRate, static_cast<double>(r.wins) / r.deals);
  }
  EXPECT_LT(many.high - many.low, few.high - few.low);
}

// Played under level 1's rules, where the combo meter pays nothing into the pile.
TEST(LevelRater, ThePileCurveGivesTheRatingOfEveryPileSize) {
  MapData map = handLevel(8);
  map.drawCardSize = 40;
  const PileCurve curve = pileCurve(map, 1, 3, 80, 2);
  for (int pile : {10, 14, 18, 25}) {
    MapData sized = map;
    sized.drawCardSize = pile;
    const Rating r = rateLevel(sized, 1, {.deals = 80, .seed = 3, .threads = 2});
    EXPECT_DOUBLE_EQ(curve.winRate(pile), r.winRate) << pile << " pile cards";
  }
  EXPECT_LE(curve.winRate(10), curve.winRate(25));
}

}  // namespace
