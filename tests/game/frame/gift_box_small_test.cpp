/*
 * Checks the gift bubble in two steps: first the pure layout function, then a bubble opened in a
 * loaded scene. The second test follows the bubble from its entries and frame width through its
 * pop-in to the touch that closes it.
 */
#include "game/frame/gift_box_small.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "support/headless_app.h"

namespace {

// The row is centred on 0: with four entries the first stands at (0 - 1.5) * 80 = -120. A count of
// six is outside the layouts and puts all entries at 0.
TEST(GiftBoxSmall, EntriesStandEightyApartAroundTheMiddle) {
  const struct {
    int n;
    std::vector<float> x;
  } cases[] = {{1, {0}}, {2, {-40, 40}}, {3, {-80, 0, 80}}, {4, {-120, -40, 40, 120}},
               {5, {-160, -80, 0, 80, 160}}, {6, {0, 0, 0, 0, 0, 0}}};
  for (const auto& c : cases)
    for (int i = 0; i < c.n; ++i)
      EXPECT_EQ(GiftBoxSmall::entryPosition(i, c.n), (engine::Vec2{c.x[static_cast<size_t>(i)], 0})) << c.n << ":" << i;
}

TEST(GiftBoxSmall, FiveCodesInAFrameSizedToThemThatTheNextTouchCloses) {
  HeadlessApp app;
  ASSERT_TRUE(app.loadScene("Demo"));
  GiftBoxSmall* box = GiftBoxSmall::open({{1, 500}, {2, 1}, {5, 2}, {11, 1}, {23, 1}}, {0, 100});
  ASSERT_NE(box, nullptr);
  engine::Node* frame = box->kuangObj.get();
  // 70 for each of the five entries plus 70 over makes 420.
  EXPECT_FLOAT_EQ(frame->size().x, 70 * 5 + 70);
  ASSERT_EQ(frame->childCount(), 5u);
  const char* sprites[] = {"Reward/tool1", "Reward/tool2", "Reward/tool5", "card/pai_bg1", "Reward/kabao3"};
  for (size_t i = 0; i < 5; ++i) {
    engine::Node* entry = frame->child(i);
    EXPECT_FLOAT_EQ(entry->position().x, -160.0f + 80.0f * static_cast<float>(i));
    EXPECT_EQ(entry->find<engine::Image>("icon")->sprite(), sprites[i]);
  }
  EXPECT_EQ(frame->child(0)->find<engine::Text>("Text")->text(), "x500");
  app.advanceFrames(2);
  app.tapAt({200, -300});  // too soon: the bubble is still popping in
  app.advanceFrames(2);
  EXPECT_FALSE(box->node()->isDestroyed());
  // Half a second lets the pop-in finish and isShow turn true; from then on a touch closes the
  // bubble.
  app.advance(0.5f);
  EXPECT_TRUE(box->isShow);
  app.tapAt({200, -300});
  app.advanceFrames(1);
  EXPECT_EQ(app.find("Scene/Canvas/GiftBoxSmall"), nullptr);
}

}  // namespace
