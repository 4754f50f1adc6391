// The in-game tips: the tutorial state machine by level and step, each
// tip's text, window and arrow, the step they raise, the narrow-screen
// adjustment, and the tips in play (level 1's guided plays and refused
// draw, level 2's combo tips, "continue", challenge levels).
#include "game/table/game_grade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/frame/grade_ctrl.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

constexpr int C = CardColor::Club, D = CardColor::Diamond, H = CardColor::Heart, S = CardColor::Spade;

// The tip's text as one line (the bubble wraps it).
std::string textOf(const GradeCtrl* tip) {
  // Works on a copy, so the label keeps its line breaks. Each break becomes one space, which makes
  // the result comparable with the plain strings in the tables.
  std::string shown = tip->text.as<engine::Text>()->text();
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  return shown;
}

// The window stands on its card, as the screen shows it.
void expectNear(engine::Vec2 at, engine::Vec2 expected, const char* what) {
  EXPECT_NEAR(at.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(at.y, expected.y, 0.01f) << what;
}

// Two open cards over the pile's 5: a 6 and an 8.
MapData twoOpen() { return level({card(0, 6, C, -56, -111), card(1, 8, S, 41, -111)}, 3, {fixedDraw(2, D, 5)}); }

// One row makes one showGrade call: the first three fields set it up, the last four are the
// result. The row {1, 1, true, true, 2, false, true} starts level 1 at step 1, shows a tip,
// returns true and moves on to step 2.
struct StepCase {
  int level;
  int step;
  // False asks without showing at level 1, but it is not always free of effects: at level 2, step
  // 1, asking moves the step to 2, and at level 50 it even shows the tip.
  bool show;
  // Not the same as a tip being shown: level 30 at step 0 returns false with its tip up.
  bool returns;
  int stepAfter;
  bool guide;  // GuideSwitch afterwards (it starts clear)
  bool tip;    // a tip is showing afterwards
};

TEST(GameGrade, TheStateMachineFollowsLevelAndStep) {
  // Levels 7 and 15 have no tip, so their step stays at 0. Level 30 at step 1 shows nothing, which
  // keeps its tip from coming twice.
  const StepCase cases[] = {
      {1, 0, true, true, 1, true, true},    {1, 0, false, true, 0, false, false}, {1, 1, true, true, 2, false, true},
      {1, 1, false, true, 1, false, false}, {1, 2, true, false, 3, false, false}, {1, 2, false, false, 3, false, false},
      {1, 3, true, true, 4, false, true},   {1, 3, false, true, 3, false, false}, {1, 4, true, false, 4, false, false},
      {2, 0, true, false, 1, true, false},  {2, 0, false, false, 1, true, false}, {2, 1, false, false, 2, false, false},
      {2, 2, true, true, 3, false, true},   {2, 2, false, true, 2, false, false}, {2, 3, false, false, 4, false, false},
      {2, 4, false, false, 5, false, true}, {2, 4, true, false, 4, false, false}, {10, 0, true, false, 1, true, true},
      {10, 1, false, false, 2, false, false}, {30, 0, true, false, 1, false, true}, {50, 0, false, false, 1, false, true},
      {70, 0, true, false, 1, false, true},   {90, 0, true, false, 1, false, true},  {30, 1, true, false, 1, false, false},
      {7, 0, true, false, 0, false, false},   {15, 0, true, false, 0, false, false},
  };
  for (const StepCase& c : cases) {
    // A new table for each row, because a call changes the step, the switch and the tip.
    TableFixture t;
    GameControl& gc = t.start(twoOpen(), c.level);
    GameGrade& grade = *gc.gameGrade;
    // Set after the start, which may already have run a step of its own: level 1 begins with a tip
    // and the switch on.
    grade.gradeStep = c.step;
    gc.GuideSwitch = false;
    const std::string what = "level " + std::to_string(c.level) + " step " + std::to_string(c.step) +
                             (c.show ? " show" : " ask");
    EXPECT_EQ(grade.showGrade(c.show), c.returns) << what;
    EXPECT_EQ(grade.gradeStep, c.stepAfter) << what;
    EXPECT_EQ(gc.GuideSwitch, c.guide) << what;
    // A hidden tip may still exist, as after a guided play on level 1, so both the pointer and the
    // node's active state count.
    EXPECT_EQ(grade.tip() != nullptr && grade.tip()->node()->active(), c.tip) << what;
  }
}

TEST(GameGrade, AChallengeLevelNeverShowsATip) {
  TableFixture t;
  // Must be set before the start, since it decides which level is played. The number 4 below has
  // to match the name of the map file written for it.
  ConstValue::isChallenge = true;
  DataManager::GetGameData().challengeLevel = 4;
  t.levels.write("challenge_maps/map4.json", mapDataToJson(twoOpen()).dump());
  // Level 1 would bring the most tips in ordinary play, so their absence here is due to the
  // challenge alone.
  GameControl& gc = t.start(twoOpen(), 1);
  ASSERT_TRUE(t.untilIdle());
  for (bool show : {true, false}) EXPECT_FALSE(gc.gameGrade->showGrade(show));
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  // Longer than the 0.6 s after which level 1 would show its second tip.
  t.app.advance(1);
  EXPECT_EQ(gc.gameGrade->tip(), nullptr);
  EXPECT_FALSE(gc.GuideSwitch);
}

struct TipCase {
  const char* name;
  std::function<void(GameGrade&)> open;
  std::string text;  // empty: the template's own
  engine::Vec2 textAt;
  bool window;
  bool arrow;
  bool waitsForContinue;
  bool raisesStep;
};

// Where each window stands is the screen's (see tip_targets_test.cpp); here
// the texts, what shows and what each tip waits for.
TEST(GameGrade, EachTipShowsItsTextWindowAndArrow) {
  const TipCase cases[] = {
      {"2-1", [](GameGrade& g) { g.showGrade_2_1(); }, "Fill your Combo Meter and earn coins!", {0, 120}, true, true,
       true, true},
      {"2-2", [](GameGrade& g) { g.showGrade_2_2(); }, "You won a Gold Combo reward!", {0, 120}, true, false, true,
       true},
      {"10", [](GameGrade& g) { g.showGrade_10(); },
       "This card represents \"A\" and \"K\" at the same time. Try to collect them!", {0, 304}, true, true, false,
       true},
      {"30", [](GameGrade& g) { g.showGrade_30(); }, "Find the hidden hammer card to break the ice card!", {0, 427},
       true, true, true, true},
      {"50", [](GameGrade& g) { g.showGrade_50(); }, "A wild card on the board can be played with any card.",
       {0, -72}, true, true, true, true},
      {"70", [](GameGrade& g) { g.showGrade_70(); }, "Play the Color Card with a card of the same color.", {0, -184},
       true, true, true, true},
      {"90", [](GameGrade& g) { g.showGrade_90(); }, "Play the Colored Wildcard with any card of the same color.",
       {0, -287}, true, true, true, true},
      {"combo", [](GameGrade& g) { g.showGrade_Combo(); }, "You won the Card Combo reward!", {0, 120}, true, false,
       true, true},
      {"+2", [](GameGrade& g) { g.add2CardTip(g.gameControl->gameCards()[1]->node()); },
       "Reveal the +2 Card to get additional cards!", {0, 314}, true, true, false, true},
      {"balloon", [](GameGrade& g) { g.showGrade_Gem(); },
       "Yay! You played a Balloons card! Your Balloons are collected in the basket.Get them all to get treasure!",
       {0, -287}, false, false, true, true},
      {"undo", [](GameGrade& g) { g.showUndoTip(); }, "You missed a card. Undo your move.", {0, -144}, true, true,
       false, false},
      {"+5", [](GameGrade& g) { g.showAdd5Tip(); }, "You are out of cards. Draw five more cards.", {0, -144}, true,
       true, false, false},
      {"wild", [](GameGrade& g) { g.showWildTip(); }, "No more matches. Draw a Wild Card.", {0, -119}, true, true,
       false, false},
  };
  for (const TipCase& c : cases) {
    TableFixture t;
    GameControl& gc = t.start(twoOpen(), 40);
    GameGrade& grade = *gc.gameGrade;
    c.open(grade);
    GradeCtrl* tip = grade.tip();
    ASSERT_TRUE(tip) << c.name;
    EXPECT_EQ(textOf(tip), c.text) << c.name;
    EXPECT_EQ(tip->maskObject->active(), c.window) << c.name;
    // The text keeps its place unless it would cover the window.
    if (!c.window) {
      EXPECT_EQ(tip->textBg->position(), c.textAt) << c.name;
    }
    EXPECT_EQ(tip->jiantou->active(), c.arrow) << c.name;
    EXPECT_EQ(tip->canClick(), c.waitsForContinue) << c.name;
    EXPECT_EQ(grade.gradeStep, c.raisesStep ? 1 : 0) << c.name;
  }
}

TEST(GameGrade, TheBoosterTipsLiftTheirButtonOverTheDimPanel) {
  TableFixture t;
  GameControl& gc = t.start(twoOpen(), 40);
  const engine::Vec2 at = gc.boosterBar().undoBtn->worldPosition();
  gc.gameGrade->showUndoTip();
  EXPECT_EQ(gc.boosterBar().undoBtn->parent(), gc.gameNode.get());
  EXPECT_EQ(gc.boosterBar().undoBtn->worldPosition(), at);
  EXPECT_TRUE(gc.gamePanel->active());
  EXPECT_GT(gc.boosterBar().undoBtn->siblingIndex(), gc.gamePanel->siblingIndex());
  gc.boosterBar().putButtonBackInBar(gc.boosterBar().undoBtn.get());
  EXPECT_EQ(gc.boosterBar().undoBtn->parent(), gc.boosterBar().bottomBg.get());
  EXPECT_EQ(gc.boosterBar().undoBtn->worldPosition(), at);
}

TEST(GameGrade, OnNarrowScreensAdaptedPointsMoveAwayFromTheCentre) {
  HeadlessApp narrow(HeadlessOptions{.width = 648, .height = 1280});  // factor 0.9
  // The conversion needs the screen's size but no table, hence the null.
  GameGrade grade(nullptr);
  const engine::Vec2 moved = grade.getActualPoint({30, -200});
  EXPECT_FLOAT_EQ(moved.x, 30);
  // The distance from the centre grows by what the factor lacks to 1: -200 * (1 + 0.1) = -220.
  // Dividing by 0.9 would give about -222.2 and fail; x is not adapted.
  EXPECT_NEAR(moved.y, -220, 1e-3);
}

// Level 1: tip 1-1 lifts the first playable card at the start; a draw while
// a card plays is refused with arrows; tip 1-2 comes 0.6 s after the first
// card leaves, and after the third card tip 1-3 sends the player to the pile.
TEST(GameGrade, LevelOneGuidesTheFirstPlaysAndRefusesADrawWhileACardPlays) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 6, C, -56, -111), card(1, 7, H, 41, -111), card(2, 8, D, 140, -111),
                                   card(3, 12, S, -200, 200)},
                                  3, {fixedDraw(2, D, 5), fixedDraw(1, C, 11)}),
                            1);
  ASSERT_TRUE(t.untilIdle());
  GradeCtrl* tip = gc.gameGrade->tip();
  ASSERT_TRUE(tip);
  EXPECT_TRUE(gc.GuideSwitch);
  expectNear(tip->maskObject->position(), {-56, -111}, "tip 1-1");
  EXPECT_GT(gc.gameCards()[0]->node()->siblingIndex(), gc.gamePanel->siblingIndex()) << "the 6 is lifted";

  const size_t pile = gc.drawCards().size();
  ASSERT_TRUE(t.tap(gc.drawCards().back()));
  EXPECT_EQ(gc.drawCards().size(), pile) << "no draw while the 6 plays";
  EXPECT_FALSE(gc.hintArrows().jiantouList.empty());
  EXPECT_TRUE(TableFixture::cuePlaying("miss"));

  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  EXPECT_FALSE(tip->node()->active()) << "the guided play hides the tip";
  t.app.advance(0.55f);
  EXPECT_FALSE(tip->node()->active());
  t.app.advance(0.1f);
  EXPECT_TRUE(tip->node()->active());
  expectNear(tip->maskObject->position(), {41, -111}, "tip 1-2");

  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[1]));
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[2]));
  t.app.advance(0.7f);
  ASSERT_TRUE(tip->node()->active());
  EXPECT_EQ(textOf(tip), "No matches left. Draw a new card!");
  expectNear(tip->maskObject->position(), gc.drawCards().back()->node()->position(), "tip 1-3");
}

// Level 2: tip 2-1 after the second card, 2-2 at the fourth; "continue"
// destroys a tip and the next one is made anew; the card-combo reward's tip
// follows on the next meter, which the fourth card's reward turned to cards.
TEST(GameGrade, LevelTwoExplainsTheMeterAndContinueDestroysEachTip) {
  TableFixture t;
  // The opening card is a 4, so 5 to 8 can be played in order and then 9 to 13. The 3 is never
  // tapped and keeps the table from being cleared before the last tip is seen.
  GameControl& gc = t.start(level({card(0, 5, H, -150, 0), card(1, 6, C, -50, 0), card(2, 7, D, 50, 0),
                                   card(3, 8, S, 150, 0), card(4, 12, S, 0, 300), card(5, 9, H, -150, 150),
                                   card(6, 10, C, -50, 150), card(7, 11, D, 50, 150), card(8, 13, H, 150, 150),
                                   card(9, 3, C, 0, -200)},
                                  2, {fixedDraw(1, S, 4)}),
                            2);
  ASSERT_TRUE(t.untilIdle());
  EXPECT_TRUE(gc.GuideSwitch);
  // Level 2 turns the guide switch on at once but shows no tip until the second play.
  EXPECT_EQ(gc.gameGrade->tip(), nullptr);
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[1]));
  t.app.advance(0.7f);
  // Valid only until "continue" is tapped, which destroys the tip; later tips have to be fetched
  // again.
  GradeCtrl* first = gc.gameGrade->tip();
  ASSERT_TRUE(first);
  EXPECT_EQ(textOf(first), "Fill your Combo Meter and earn coins!");
  const auto next = gc.gameGrade->continuePoint();
  ASSERT_TRUE(next);
  t.app.tapAt(*next);
  t.app.advanceFrames(1);
  EXPECT_EQ(gc.gameGrade->tip(), nullptr) << "continue destroyed it";
  EXPECT_FALSE(gc.gamePanel->active());

  ASSERT_TRUE(t.tap(gc.gameCards()[2]));
  ASSERT_TRUE(t.untilIdle());
  EXPECT_EQ(gc.gameGrade->tip(), nullptr);
  ASSERT_TRUE(t.tap(gc.gameCards()[3]));
  // Fetched without advancing the clock: this tip comes with the tap itself, unlike the first one,
  // which needed a delay.
  GradeCtrl* second = gc.gameGrade->tip();
  ASSERT_TRUE(second) << "tip 2-2 comes with the fourth card";
  EXPECT_EQ(textOf(second), "You won a Gold Combo reward!");
  // The meter was full too: at step 5 it turns to the card type and moves the step on.
  EXPECT_EQ(gc.gameGrade->gradeStep, 6);
  // The meter now pays in cards, which is what the five matches below fill it for.
  EXPECT_EQ(gc.model().counters.hitType, 1);
  t.app.tapAt(*gc.gameGrade->continuePoint());
  t.app.advanceFrames(1);

  // Five more matches fill the card meter: its reward shows the card-combo tip.
  for (int key : {5, 6, 7, 4, 8}) {
    // The wait comes before each tap and not after the last one, so the time below is counted from
    // the fifth match. Key 4 is the queen, hence its place between the jack and the king.
    ASSERT_TRUE(t.untilIdle()) << key;
    ASSERT_TRUE(t.tap(gc.gameCards()[static_cast<size_t>(key)])) << key;
  }
  // The tip does not come with the tap: the card reward needs up to 1.1 s before it is explained.
  EXPECT_EQ(gc.gameGrade->tip(), nullptr);
  t.app.advance(1.1f + table_test::FRAME);
  ASSERT_TRUE(gc.gameGrade->tip());
  EXPECT_EQ(textOf(gc.gameGrade->tip()), "You won the Card Combo reward!");
  EXPECT_EQ(gc.model().counters.hitType, 2) << "and the coins follow";
}

}  // namespace
