/*
 * Checks hex colour parsing and two-dimensional vector arithmetic, mostly from tables of inputs.
 * Results that floats hold exactly are compared with ==, while rotations get a tolerance because
 * sines and cosines are rounded.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, HexParsesSixAndEightDigitForms) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Six digits leave alpha at 1, and two more set it: 80 in hex is 128, so alpha is 128 / 255,
  // about 0.5. Letter case does not matter.
  const Case cases[] = {
      {"#FF0000", {1, 0, 0, 1}},
      {"#7CFC00", {124 / 255.0f, 252 / 255.0f, 0, 1}},
      {"#00000080", {0, 0, 0, 128 / 255.0f}},
      {"#ffffff00", {1, 1, 1, 0}},
      {"#abcDEF", {0xab / 255.0f, 0xcd / 255.0f, 0xef / 255.0f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Color got = Color::hex(c.text);
    EXPECT_FLOAT_EQ(got.r, c.expected.r);
    EXPECT_FLOAT_EQ(got.g, c.expected.g);
    EXPECT_FLOAT_EQ(got.b, c.expected.b);
    EXPECT_FLOAT_EQ(got.a, c.expected.a);
  }
}

TEST(Color, BadHexGivesOpaqueWhite) {
  for (const char* text : {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF0000FF00", "red"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Color::hex(text), Color::white());
  }
}

TEST(Vec2, Arithmetic) {
  Vec2 a{3, 4};
  EXPECT_EQ(a + Vec2(1, 1), Vec2(4, 5));
  EXPECT_EQ(a - Vec2(1, 1), Vec2(2, 3));
  EXPECT_EQ(a * 2, Vec2(6, 8));
  EXPECT_EQ(a / 2, Vec2(1.5f, 2));
  EXPECT_FLOAT_EQ(a.length(), 5);
}

TEST(Vec2, RotatedTurnsXTowardsYAndScaledWorksPerAxis) {
  struct Case {
    float degrees;
    Vec2 expected;
  };
  // A quarter turn takes (x, y) to (-y, x), so (3, 4) becomes (-4, 3).
  const Case cases[] = {{0, {3, 4}}, {90, {-4, 3}}, {180, {-3, -4}}, {-90, {4, -3}}, {360, {3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    Vec2 got = rotated({3, 4}, c.degrees);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5);
    EXPECT_NEAR(got.y, c.expected.y, 1e-5);
  }
  EXPECT_EQ(scaled({3, 4}, {2, -0.5f}), Vec2(6, -2));
}

}  // namespace
}  // namespace engine
