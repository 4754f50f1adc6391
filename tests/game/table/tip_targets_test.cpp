// The in-game tips stand on what they are about, on every screen shape: each
// window holds its target's rect as the screen shows it (a card, the combo
// meter, a booster button), the arrow stays on screen, and level 5's
// "No more matches" waits until no card can be played.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/frame/grade_ctrl.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"
#include "support/screen_rects.h"

namespace {

using screen_rects::worldRect;
using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

// Short names for the suits, so that a row of the board reads as key, rank, suit and place.
constexpr int C = CardColor::Club, D = CardColor::Diamond, H = CardColor::Heart, S = CardColor::Spade;

struct Shape {
  int width;
  int height;
};
// The first and last shapes are both 9:16 (405/720 = 720/1280 = 0.5625) and differ only in scale;
// 360x780 is narrower for its height (about 0.46), so a tip placed for one proportion alone would
// miss there.
const Shape SHAPES[] = {{405, 720}, {360, 780}, {720, 1280}};

// Open cards over the pile's 5: a 6 and an 8, and the special cards the
// introductions point at, each at its design's place.
MapData board() {
  // Keys run 0 to 6 in list order because cardNode() uses them as indexes. A new card goes at the
  // end, or the targets in the cases below shift. With a pile of 3, position 2 is the card the
  // opening draw turns up, here the 5.
  return level({card(0, 6, C, -56, -111), card(1, 8, S, 41, -111), card(2, 1, D, -190, -129, {}, 401),
                card(3, 9, H, -89, 161, {}, CardCode::Ice), card(4, 3, C, -13, 289, {}, CardSpecial::Wild),
                card(5, 4, D, -190, 165, {}, CardSpecial::Red), card(6, 11, S, -245, 70, {}, CardSpecial::Red_Wild)},
               3, {fixedDraw(2, D, 5)});
}

// Line breaks become spaces, so the expected sentence can be written on one line wherever the tip
// wraps it.
std::string textOf(const GradeCtrl* tip) {
  std::string shown = tip->text.as<engine::Text>()->text();
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  return shown;
}

// One tip: how to open it, which nodes its window must hold, and whether it shows an arrow. Both
// functions take the GameControl because each case runs on a table of its own, whose nodes do not
// exist when the list of cases is built.
struct TipCase {
  const char* name;
  std::function<void(GameControl&)> open;
  std::function<std::vector<engine::Node*>(GameControl&)> target;
  bool arrow;
};

// The key serves as an index into gameCards(), which works because board() numbers its cards from
// 0 in order.
engine::Node* cardNode(GameControl& gc, size_t key) { return gc.gameCards()[key]->node(); }
// Two separate parts of the meter, each checked against the window by itself, so a window around
// only one of them fails.
std::vector<engine::Node*> meter(GameControl& gc) {
  return {gc.comboMeter().comboBar->find("dotBg"), gc.comboMeter().comboBar->find("hitRewardBg")};
}

// Runs each case on each shape, 15 x 3 = 45 tables. The test opens the tips itself instead of
// playing up to them, so one board and one level number serve them all.
TEST(TipTargets, EachWindowHoldsItsTargetOnEveryShape) {
  const TipCase cases[] = {
      {"1-1", [](GameControl& gc) { gc.gameGrade->showGrade_1_1(); }, [](GameControl& gc) {
         // Asked for after the tip is open. No card is played in between, so the playable cards
         // are the same as when the tip chose its own.
         return std::vector<engine::Node*>{gc.GetCanPickCard()->node()};
       }, true},
      {"1-2", [](GameControl& gc) { gc.gameGrade->showGrade_1_2(); }, [](GameControl& gc) {
         return std::vector<engine::Node*>{gc.GetCanPickCard()->node()};
       }, true},
      {"1-3", [](GameControl& gc) { gc.gameGrade->showGrade_1_3(); }, [](GameControl& gc) {
         return std::vector<engine::Node*>{gc.drawCards().back()->node()};
       }, true},
      {"2-1", [](GameControl& gc) { gc.gameGrade->showGrade_2_1(); }, meter, true},
      {"2-2", [](GameControl& gc) { gc.gameGrade->showGrade_2_2(); }, meter, false},
      {"combo", [](GameControl& gc) { gc.gameGrade->showGrade_Combo(); }, meter, false},
      {"10", [](GameControl& gc) { gc.gameGrade->showGrade_10(); }, [](GameControl& gc) {
         return std::vector<engine::Node*>{cardNode(gc, 2)};
       }, true},
      {"30", [](GameControl& gc) { gc.gameGrade->showGrade_30(); }, [](GameControl& gc) {
         return std::vector<engine::Node*>{cardNode(gc, 3)};
       }, true},
      {"50", [](GameControl& gc) { gc.gameGrade->showGrade_50(); }, [](GameControl& gc) {
         return std::vector<engine::Node*>{cardNode(gc, 4)};
       }, true},
      {"70", [](GameControl& gc) { gc.gameGrade->showGrade_70(); }, [](GameControl& gc) {
         return std::vector<engine::Node*>{cardNode(gc, 5)};
       }, true},
      {"90", [](GameControl& gc) { gc.gameGrade->showGrade_90(); }, [](GameControl& gc) {
         return std::vector<engine::Node*>{cardNode(gc, 6)};
       }, true},
      {"+2", [](GameControl& gc) { gc.gameGrade->add2CardTip(cardNode(gc, 1)); }, [](GameControl& gc) {
         // This tip is handed its target, so an ordinary card does: key 1, the 8.
         return std::vector<engine::Node*>{cardNode(gc, 1)};
       }, true},
      {"undo", [](GameControl& gc) { gc.gameGrade->showUndoTip(); }, [](GameControl& gc) {
         return std::vector<engine::Node*>{gc.boosterBar().undoBtn.get()};
       }, true},
      {"+5", [](GameControl& gc) { gc.gameGrade->showAdd5Tip(); }, [](GameControl& gc) {
         return std::vector<engine::Node*>{gc.boosterBar().add5Btn.get()};
       }, true},
      {"wild", [](GameControl& gc) { gc.gameGrade->showWildTip(); }, [](GameControl& gc) {
         return std::vector<engine::Node*>{gc.boosterBar().wildBtn.get()};
       }, true},
  };
  for (const Shape& shape : SHAPES) {
    for (const TipCase& c : cases) {
      const std::string what = std::string(c.name) + " at " + std::to_string(shape.width) + "x" +
                               std::to_string(shape.height);
      // A fresh table for each pair of shape and tip, so no tip left open by the case before can
      // be mistaken for this one.
      TableFixture t(HeadlessOptions{.width = shape.width, .height = shape.height});
      GameControl& gc = t.start(board(), 40);
      // The cards must be at rest before a tip is placed on one of them. A failed ASSERT ends the
      // whole test, while the EXPECTs below let the remaining cases run.
      ASSERT_TRUE(t.untilIdle()) << what;
      c.open(gc);
      t.app.advanceFrames(2);
      GradeCtrl* tip = gc.gameGrade->tip();
      ASSERT_TRUE(tip) << what;
      // The window must really be showing; a matching rect on a hidden object would prove nothing.
      ASSERT_TRUE(tip->maskObject->activeInHierarchy()) << what;
      const screen_rects::Rect window = worldRect(*tip->maskObject.get());
      for (engine::Node* target : c.target(gc)) {
        ASSERT_TRUE(target) << what;
        EXPECT_TRUE(window.contains(worldRect(*target))) << what << ": the window misses its target";
      }
      // Checked both ways: "2-2" and "combo" must keep the arrow hidden, the other tips must show
      // it.
      EXPECT_EQ(tip->jiantou->activeInHierarchy(), c.arrow) << what;
      if (c.arrow) {
        EXPECT_TRUE(screen_rects::visibleCanvas().contains(worldRect(*tip->jiantou.get()))) << what << ": the arrow is off screen";
      }
      EXPECT_TRUE(screen_rects::visibleCanvas().contains(worldRect(*tip->textBg.get()))) << what << ": the text is off screen";
    }
  }
}

// Level 2 in play: the combo tip after the second card lights the meter
// above the pile, whatever the shape.
TEST(TipTargets, LevelTwosComboTipLightsTheMeter) {
  for (const Shape& shape : SHAPES) {
    TableFixture t(HeadlessOptions{.width = shape.width, .height = shape.height});
    // The opening card is the 4 at position 1 of a pile of 2, so the 5, 6 and 7 follow as one
    // streak. The queen is out of reach and keeps the level from being cleared.
    GameControl& gc = t.start(level({card(0, 5, H, -150, 0), card(1, 6, C, -50, 0), card(2, 7, D, 50, 0),
                                     card(3, 12, S, 0, 300)},
                                    2, {fixedDraw(1, S, 4)}),
                              2);
    ASSERT_TRUE(t.untilIdle());
    for (size_t key : {0, 1}) {
      // The second tap waits for the first card to settle: the 6 plays only once the 5 is the
      // current card.
      ASSERT_TRUE(t.untilIdle());
      ASSERT_TRUE(t.tap(gc.gameCards()[key]));
    }
    t.app.advance(0.7f);
    GradeCtrl* tip = gc.gameGrade->tip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(textOf(tip), "Fill your Combo Meter and earn coins!");
    const screen_rects::Rect window = worldRect(*tip->maskObject.get());
    for (engine::Node* part : meter(gc)) EXPECT_TRUE(window.contains(worldRect(*part))) << shape.width;
    // Stricter than not containing it: the window may not even touch the coin counter.
    EXPECT_FALSE(window.intersects(worldRect(*gc.node()->find("topBg/coinBg")))) << "not the coin counter";
  }
}

// Level 5: the free wild's tip waits while a card can be played, and comes
// once none can.
TEST(TipTargets, NoMoreMatchesShowsOnlyWhenNoCardPlays) {
  TableFixture t;
  // Position 2 opens with the 5, which takes the 6. After that only the queen is left on the
  // table, and it does not follow a 6. The 9 at position 1 stays in the pile undrawn.
  GameControl& gc = t.start(level({card(0, 6, C, -56, -111), card(1, 12, S, 41, -111)}, 3,
                                  {fixedDraw(2, D, 5), fixedDraw(1, C, 9)}),
                            5);
  ASSERT_TRUE(t.untilIdle());
  // Gives a tip that comes too early a full second to appear before the check that none is there.
  t.app.advance(1);
  // Covers both ways of not being shown: no tip at all, or one whose node is inactive.
  auto shown = [&gc] { return gc.gameGrade->tip() && gc.gameGrade->tip()->node()->activeInHierarchy(); };
  EXPECT_FALSE(shown()) << "the 6 plays on the 5";
  EXPECT_TRUE(gc.boosterBar().wildBtn->activeInHierarchy());
  EXPECT_TRUE(gc.boosterBar().freeWild) << "the wild is free meanwhile";

  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  ASSERT_TRUE(t.untilIdle());
  t.app.advanceFrames(2);
  // An ASSERT because textOf() below dereferences the tip.
  ASSERT_TRUE(shown()) << "nothing plays on the 6 but the wild";
  EXPECT_EQ(textOf(gc.gameGrade->tip()), "No more matches. Draw a Wild Card.");
  // The rules agree with the tip: the model finds no playable card either.
  EXPECT_EQ(gc.model().firstPlayable(), NO_CARD);
}

}  // namespace
