/*
 * Checks the seeded generator: repeatable streams, half-open ranges for ints and floats, and the
 * separate streams for rules and effects. The seeds are fixed, so the draws repeat on every run
 * and the checks over many draws do not fail now and then by chance.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedGivesTheSameStream) {
  auto draw = [](uint64_t seed) {
    Random random(seed);
    std::vector<uint64_t> out;
    for (int i = 0; i < 20; ++i) out.push_back(random.next64());
    out.push_back(static_cast<uint64_t>(random.range(0, 1000)));
    return out;
  };
  EXPECT_EQ(draw(12345), draw(12345));
  EXPECT_NE(draw(12345), draw(12346));
}

TEST(Random, IntRangeStaysInsideHalfOpenBounds) {
  struct Case {
    int a;
    int b;
  };
  // INT_MIN to INT_MAX is 4294967295 wide, which does not fit an int, and the last pair would
  // overflow if anything past its width of 2 were added to its start.
  const Case cases[] = {{0, 1}, {0, 10}, {-5, 5}, {-3, -1}, {INT_MIN, INT_MAX}, {INT_MAX - 2, INT_MAX}};
  Random random(99);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
    for (int i = 0; i < 2000; ++i) {
      int v = random.range(c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LT(v, c.b);
    }
  }
}

TEST(Random, IntRangeReachesEveryValue) {
  Random random(5);
  std::set<int> seen;
  // The upper bound is left out, so 4 must not turn up among the seven values.
  for (int i = 0; i < 1000; ++i) seen.insert(random.range(-3, 4));
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(Random, EmptyIntRangeGivesItsStart) {
  Random random(1);
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 3), 5);
}

TEST(Random, FloatsStayInsideHalfOpenBounds) {
  // Both start at the wrong end, so the first draw replaces them: any value in [0, 1) is below 1
  // and at least 0.
  Random random(3);
  float low = 1;
  float high = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);
    float r = random.range(-2.5f, 7.5f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LT(r, 7.5f);
  }
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);
  EXPECT_EQ(random.range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheTwoStreamsAreSeededTogetherButDiffer) {
  auto firsts = [](uint64_t seed) {
    Random::seedAll(seed);
    return std::vector<uint64_t>{Random::rules().next64(), Random::effects().next64()};
  };
  const auto a = firsts(77);
  EXPECT_EQ(a, firsts(77));
  EXPECT_NE(a[0], a[1]);
  // Drawing effects never moves the rules stream.
  Random::seedAll(77);
  // If the streams shared state, these ten draws would move the next rules value away from a[0].
  for (int i = 0; i < 10; ++i) Random::effects().next64();
  EXPECT_EQ(Random::rules().next64(), a[0]);
}

}  // namespace
}  // namespace engine
