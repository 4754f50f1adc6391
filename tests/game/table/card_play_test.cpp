// A play and a draw on the virtual clock: the played card's tip, spin, pulse
// and flight, and the drawn card's hop with the pile closing up behind it.
#include <gtest/gtest.h>

#include "game/table/rules/card_kinds.h"
#include "game/table/pile_layout.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::FRAME;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

// Each test starts one animation with a tap or a direct call, then steps the clock to moments just
// before and just after something should change. The game's state moves first: the tapped card is
// current and counted in clickNum at once, while the view catches up over the next fractions of a
// second. Small offsets in FRAME keep the checks clear of the exact moment at which a step ends,
// so they do not hinge on how the clock is cut into frames.
constexpr int S = CardColor::Spade, H = CardColor::Heart;

// The angle is sampled about halfway, and its range tells the direction. At 300 degrees the card
// climbs the last 60 to 360; at 30 degrees it makes the long turn, with positive angles right of
// the centre and negative ones left of it.
TEST(CardPlayTimeline, APlayedCardSpinsUprightTheWayItsTiltAndSideSay) {
  struct Case {
    float x;
    float rotate;
    float midLow, midHigh;  // where the card's angle lies halfway through the spin
  };
  // Above half a turn: the short way to 0. Otherwise a full turn, counter-
  // clockwise right of the centre line and clockwise left of it.
  for (const Case c : {Case{120, 300, 300, 360}, Case{120, 30, 180, 360}, Case{-120, 30, -360, -180}}) {
    TableFixture t;
    CardData d = card(0, 9, S, c.x, 100);
    d.rotate = c.rotate;
    // The opening card is an 8, so the 9 can be played whatever its tilt and side.
    GameControl& gc = t.start(level({d}, 3, {fixedDraw(2, H, 8)}), 6);
    ASSERT_TRUE(t.untilIdle());
    Card* played = gc.gameCards()[0];
    engine::Node* view = played->node();
    ASSERT_TRUE(t.tap(played));
    EXPECT_TRUE(played->shadow->active());
    t.app.advance(0.28f);
    EXPECT_GT(view->rotation(), c.midLow) << c.x << " " << c.rotate;
    EXPECT_LT(view->rotation(), c.midHigh) << c.x << " " << c.rotate;
    EXPECT_NEAR(view->tilt().x, 20, 1) << c.rotate;
    t.app.advance(0.34f);
    // The angle must read exactly 0 at the end, not 360 or -360, although the spin runs through
    // such values.
    EXPECT_EQ(view->rotation(), 0) << c.rotate;
    EXPECT_EQ(view->position(), engine::Vec2(gc.curPosX, gc.curPosY));
    EXPECT_FALSE(played->shadow->active());
  }
}

// The pulse peaks at 1.15 after 0.25 s. The previous card is still visible at 0.55 s and hidden
// just after 0.6 s; hiding it earlier would leave the spot bare while the played card is in the
// air.
TEST(CardPlayTimeline, APlayedCardPulsesAndHidesThePreviousCardOnLanding) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 9, S, 0, 100)}, 3, {fixedDraw(2, H, 8)}), 6);
  ASSERT_TRUE(t.untilIdle());
  Card* prev = gc.curCard();
  Card* played = gc.gameCards()[0];
  ASSERT_TRUE(t.tap(played));
  EXPECT_EQ(gc.clickNum, 1);
  t.app.advance(0.25f);
  EXPECT_NEAR(played->node()->scale().x, 1.15f, 0.01);
  t.app.advance(0.3f);
  EXPECT_TRUE(prev->node()->active());  // still in flight
  t.app.advance(0.05f + FRAME);
  EXPECT_FALSE(prev->node()->active());
  // The flight is counted down on landing, in the same step that hides the previous card.
  EXPECT_EQ(gc.clickNum, 0);
  EXPECT_NEAR(played->node()->scale().x, 1.0f, 0.01);
}

// Four draw cards less the opening one leave three, and the tap takes the top of those. The card
// at index 1 becomes the new top of a pile of two.
TEST(CardPlayTimeline, ADrawHopsOverAndThePileClosesUp) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 2, S, 0, 100)}, 4, {fixedDraw(2, H, 8)}), 6);
  ASSERT_TRUE(t.untilIdle());
  Card* drawn = gc.drawCards().back();
  Card* next = gc.drawCards()[1];
  ASSERT_TRUE(t.tap(drawn));
  EXPECT_TRUE(gc.curCard() == drawn);
  EXPECT_EQ(gc.drawCards().size(), 2u);
  EXPECT_EQ(gc.clickNum, 1);
  t.app.advance(0.1f + FRAME);
  // Together the two steps stop one frame short of 0.3 s: the next card is already in its new
  // place but does not take taps yet.
  t.app.advance(0.2f - 2 * FRAME);
  EXPECT_FALSE(next->canClick);
  EXPECT_NEAR(next->node()->position().x, pileLayout(2).x(1), 0.01);  // slid over in 0.2 s
  t.app.advance(0.1f + 2 * FRAME);
  EXPECT_EQ(gc.clickNum, 0);
  EXPECT_EQ(drawn->node()->position(), engine::Vec2(gc.curPosX, gc.curPosY));
  EXPECT_TRUE(next->canClick);
}

// A card may refuse a shake altogether, as the ice cards do here, and then isShake must stay
// false. Otherwise exactly one part moves: the whole body for the arrow card, the face image for
// the others.
TEST(CardPlayTimeline, FeedbackShakesLastTheirTimeAndMoveTheRightPart) {
  enum class Action { NoPick, Tip, Tip2 };
  struct Case {
    Action action;
    int code;
    float duration;  // 0: no shake at all
    bool wholeCard;  // the body moves rather than the face image
  };
  for (const Case c : {Case{Action::NoPick, CardSpecial::Normal, 0.3f, false},
                       Case{Action::NoPick, CardCode::ArrowUp, 0.3f, true},
                       Case{Action::NoPick, CardCode::Ice, 0, false}, Case{Action::Tip, CardSpecial::Normal, 0.7f, false},
                       Case{Action::Tip, CardCode::DoubleIce, 0, false}, Case{Action::Tip, CardSpecial::Cane, 0, false},
                       Case{Action::Tip2, CardSpecial::Normal, 0.4f, false},
                       Case{Action::Tip2, CardCode::Ice, 0, false}}) {
    TableFixture t;
    GameControl& gc = t.start(level({card(0, 5, S, 0, 100, {}, c.code)}, 3), 6);
    ASSERT_TRUE(t.untilIdle());
    Card* shaken = gc.gameCards()[0];
    // The label names the failing case in one number: the action's position in the enum times
    // 1000, plus the card's code.
    const int label = static_cast<int>(c.action) * 1000 + c.code;
    if (c.action == Action::NoPick) shaken->showNoPickAction();
    if (c.action == Action::Tip) shaken->showTipAction();
    if (c.action == Action::Tip2) shaken->showTipAction2();
    EXPECT_EQ(shaken->isShake, c.duration > 0) << label;
    if (c.duration == 0) continue;
    t.app.advance(0.1f);
    const bool bodyMoved = shaken->body->position() != engine::Vec2(0, 0);
    // A shake may shift the face or turn it, so either counts as movement.
    const bool faceMoved = shaken->m_image->position() != engine::Vec2(0, 0) || shaken->m_image->rotation() != 0;
    EXPECT_EQ(bodyMoved, c.wholeCard) << label;
    EXPECT_EQ(faceMoved, !c.wholeCard) << label;
    // With the 0.1 s already spent, this stops two frames before the shake's end. The three frames
    // after it go one frame past the end, which pins the duration from both sides.
    t.app.advance(c.duration - 0.1f - 2 * FRAME);
    EXPECT_TRUE(shaken->isShake) << label;
    t.app.advance(3 * FRAME);
    EXPECT_FALSE(shaken->isShake) << label;
    EXPECT_EQ(shaken->m_image->position(), engine::Vec2(0, 0)) << label;
  }
}

}  // namespace
