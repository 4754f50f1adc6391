// The wheel's rules: the segment of a draw, the odds of many draws and the
// angle that brings a segment under the pointer.
#include "game/features/spin/spin_wheel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "game/features/spin/spin_layer.h"

namespace {

TEST(SpinWheel, EachDrawFallsInTheSegmentOfItsRunningWeight) {
  const struct {
    int32_t b;
    int32_t segment;
  } cases[] = {{0, 0},  {9, 0},  {10, 1}, {19, 1}, {20, 2}, {39, 2}, {40, 3},
               {44, 3}, {45, 4}, {59, 4}, {60, 5}, {89, 5}, {90, 7}, {99, 7}};
  for (const auto& c : cases) EXPECT_EQ(SpinWheel::segmentFor(c.b), c.segment) << "b = " << c.b;
}

TEST(SpinWheel, TenThousandSeededDrawsNeverGiveTheBigPotAndFollowTheWeights) {
  engine::Random::seedAll(2024);
  constexpr int DRAWS = 10000;
  std::array<int, SpinWheel::SEGMENTS> seen{};
  for (int i = 0; i < DRAWS; ++i) seen[static_cast<size_t>(SpinLayer::DoResult())] += 1;
  EXPECT_EQ(seen[6], 0) << "the 3000 coins weigh nothing";
  for (size_t s = 0; s < seen.size(); ++s)
    EXPECT_NEAR(100.0 * seen[s] / DRAWS, SpinWheel::TABLE[s].weight, 2) << "segment " << s;
}

TEST(SpinWheel, TheFinalAngleBringsEachSegmentsCentreUnderThePointer) {
  for (int32_t s = 0; s < SpinWheel::SEGMENTS; ++s) {
    const float stopped = SpinWheel::kept(0 - SpinWheel::turnFor(s));
    EXPECT_GT(stopped, -360);
    EXPECT_LE(stopped, 0) << "turned clockwise";
    // The centre sits at centreAngle counter-clockwise of the top on the art;
    // turned with the wheel it comes to the top.
    const float centreNow = std::fmod(SpinWheel::centreAngle(s) + stopped + 360, 360.0f);
    EXPECT_NEAR(centreNow, 0, 1e-3) << "segment " << s;
    EXPECT_NEAR(SpinWheel::turnFor(s), 2160 + 45 * s + 22.5f, 1e-3);
  }
}

}  // namespace
