// The hint arrows: where they appear, how they fade in and bob, the dim
// panel behind the lifted cards, and how they go away.
#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::FRAME;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

constexpr int S = CardColor::Spade, H = CardColor::Heart;

TEST(GameControlTips, ArrowsFadeInAboveEachPlayableCardAndBob) {
  TableFixture t;
  GameControl& gc =
      t.start(level({card(0, 9, S, -150, 100), card(1, 4, S, 0, 100), card(2, 7, S, 150, 60)}, 3, {fixedDraw(2, H, 8)}),
              6);
  ASSERT_TRUE(t.untilIdle());
  gc.hintArrows().showGreadeTip();
  ASSERT_EQ(gc.hintArrows().jiantouList.size(), 2u);  // the 9 and the 7 play on the 8, the 4 does not
  engine::Node* arrow = gc.hintArrows().jiantouList[1].get();
  EXPECT_EQ(arrow->position(), engine::Vec2(150, 190));
  EXPECT_EQ(arrow->groupAlpha(), 0);
  EXPECT_TRUE(gc.gamePanel->active());
  EXPECT_NEAR(gc.gamePanel->color().a, 0.2f, 1e-4);
  EXPECT_GT(gc.gameCards()[2]->node()->siblingIndex(), gc.gamePanel->siblingIndex());
  EXPECT_LT(gc.gameCards()[1]->node()->siblingIndex(), gc.gamePanel->siblingIndex());

  struct Moment {
    float at;  // since the arrow was added
    float y;
  };
  float elapsed = 0;
  for (const Moment m : {Moment{0.3f, 190}, Moment{0.9f, 180}, Moment{1.5f, 190}, Moment{2.1f, 180}}) {
    t.app.advance(m.at + FRAME - elapsed);
    elapsed = m.at + FRAME;
    EXPECT_NEAR(arrow->groupAlpha(), 1, 0.01) << m.at;
    EXPECT_NEAR(arrow->position().y, m.y, 0.3) << m.at;
  }

  gc.hintArrows().hideGreadeTip();
  EXPECT_TRUE(gc.hintArrows().jiantouList.empty());
  EXPECT_TRUE(gc.hintArrows().jiantouTweenList.empty());
  EXPECT_EQ(gc.gamePanel->color().a, 0);
  t.app.advanceFrames(1);
  EXPECT_EQ(gc.hintArrows().actionNode->children().size(), 0u);
}

}  // namespace
