// Keyboard play: the focus ring over the playable cards, and every key doing
// exactly what the tap it stands for does.
#include "game/table/keyboard_play.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "game/frame/utils.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

constexpr int C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;

// Three 9s and a 7 around a current 8: the 9s and the 7 play, the 4 does not.
MapData cross() {
  return level({card(0, 9, S, -200, 0), card(1, 4, S, 0, 0), card(2, 7, H, 200, 0), card(3, 9, C, 0, 250)}, 4,
               {fixedDraw(3, H, 8)});
}

void press(TableFixture& t, int key) { t.app.app().input().keyDown(key); }

engine::Node* ring(GameControl& gc) { return gc.node()->find("focusRing"); }

// Where a finished short session leaves the table, for comparing two of them.
std::string state(GameControl& gc) {
  AutoplaySummary s = AutoplayBot().summary(0);
  s.seconds = 0;
  return s.toJson() + " current " + std::to_string(gc.model().current()) + " pile " +
         std::to_string(gc.model().pile().size()) + " coins " + std::to_string(gc.boosterBar().coinNum);
}

TEST(KeyboardPlay, ArrowsMoveTheRingOverThePlayableCardsOnly) {
  TableFixture t;
  GameControl& gc = t.start(cross(), 6);
  ASSERT_TRUE(t.untilIdle());
  auto* keys = gc.node()->getComponent<KeyboardPlay>();
  ASSERT_TRUE(keys);
  EXPECT_FALSE(ring(gc)->active());
  press(t, SDLK_RIGHT);  // the first arrow picks the first playable card
  EXPECT_EQ(keys->focused(), 0);
  t.app.advanceFrames(1);
  EXPECT_TRUE(ring(gc)->active());
  EXPECT_EQ(ring(gc)->worldPosition(), gc.gameCards()[0]->node()->worldPosition());
  press(t, SDLK_RIGHT);  // past the 4, which does not play
  EXPECT_EQ(keys->focused(), 2);
  press(t, SDLK_RIGHT);  // nothing further right
  EXPECT_EQ(keys->focused(), 2);
  press(t, SDLK_UP);
  EXPECT_EQ(keys->focused(), 3);
  press(t, SDLK_LEFT);
  EXPECT_EQ(keys->focused(), 0);
}

TEST(KeyboardPlay, AKeyAndATapOnTheSameCardGiveTheSameResult) {
  auto session = [](bool keyboard) {
    TableFixture t(7);
    DataManager::GetGameData().coin = 5000;
    GameControl& gc = t.start(cross(), 6);
    EXPECT_TRUE(t.untilIdle());
    if (keyboard) {
      press(t, SDLK_RIGHT);
      press(t, SDLK_RIGHT);
      press(t, SDLK_RETURN);  // the 7
    } else {
      EXPECT_TRUE(t.tap(gc.gameCards()[2]));
    }
    EXPECT_TRUE(t.untilIdle());
    if (keyboard)
      press(t, SDLK_d);
    else
      EXPECT_TRUE(t.tap(gc.drawCards().back()));
    EXPECT_TRUE(t.untilIdle());
    if (keyboard)
      press(t, SDLK_u);
    else
      EXPECT_TRUE(t.press(gc.boosterBar().undoBtn));
    EXPECT_TRUE(t.untilIdle());
    if (keyboard)
      press(t, SDLK_w);
    else
      EXPECT_TRUE(t.press(gc.boosterBar().wildBtn));
    EXPECT_TRUE(t.untilIdle());
    return state(gc);
  };
  const std::string tapped = session(false);
  EXPECT_EQ(session(true), tapped);
  EXPECT_NE(tapped.find("\"wild\":1"), std::string::npos) << tapped;
  EXPECT_NE(tapped.find("\"undo\":1"), std::string::npos) << tapped;
}

TEST(KeyboardPlay, KeysAreRefusedLikeTapsWhileTheBoardIsBlocked) {
  TableFixture t;
  GameControl& gc = t.start(cross(), 6);
  t.app.advance(0.5f);  // the deal: the blocker is up
  ASSERT_TRUE(gc.panel->active());
  const size_t pile = gc.drawCards().size();
  press(t, SDLK_d);
  press(t, SDLK_h);
  press(t, SDLK_ESCAPE);
  EXPECT_EQ(gc.drawCards().size(), pile);
  EXPECT_TRUE(gc.hintArrows().jiantouList.empty());
  EXPECT_FALSE(Utils::isLaoding);
}

TEST(KeyboardPlay, HShowsTheHintArrowsAndFTheFiveCardsOfAnEmptyPile) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 9, S, 0, 0), card(1, 4, S, 200, 0)}, 1, {fixedDraw(0, H, 8)}), 6);
  ASSERT_TRUE(t.untilIdle());
  press(t, SDLK_h);
  EXPECT_EQ(gc.hintArrows().jiantouList.size(), 1u);
  press(t, SDLK_f);  // the tutorial's free +5
  EXPECT_EQ(gc.drawCards().size(), 5u);
}

TEST(KeyboardPlay, EscapeGivesUpAndTheKeysDieWithTheScreen) {
  TableFixture t;
  bool home = false;
  t.app.app().scenes().registerScene({"MainScene", [&home](engine::Node&) { home = true; }, {}});
  GameControl& gc = t.start(cross(), 6);
  ASSERT_TRUE(t.untilIdle());
  press(t, SDLK_ESCAPE);
  t.app.advance(0.6f);
  engine::Node* confirmation = gc.node()->find("quitlayer");
  ASSERT_TRUE(confirmation) << "the give-up button's confirmation";
  ASSERT_TRUE(t.app.tap(confirmation->find("continueBtn")->path()));
  t.app.advance(1);
  EXPECT_TRUE(home);
  press(t, SDLK_RIGHT);  // the table is gone: nothing to move
  press(t, SDLK_RETURN);
}

}  // namespace
