// The undo button on the screen: when it shows, what a press costs, where the
// cards fly back to, what the combo meter gets back, and when it refuses.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/frame/utils.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::FRAME;
using table_test::fixedDraw;
using table_test::ladder;
using table_test::level;
using table_test::savedGameData;
using table_test::TableFixture;

// A small level is dealt with a fixed ace as the opening card, so the 2 on the table can be played
// and the history holds something to take back. An undo then has to restore the table, the combo
// meter and the price label. What is checked straight after a press is set by the press itself;
// what is checked after untilIdle() or advance() comes with the flight back. Coins go into the
// game data before start(), and the bar's balance is compared with that amount.
constexpr int C = CardColor::Club, S = CardColor::Spade;

// A button without the label gives an empty string, so a missing node shows up as a failed
// comparison and not as a null dereference.
std::string priceLabel(const engine::NodeRef& button) {
  const auto* text = button->find<engine::Text>("coinBg/Text");
  return text ? text->text() : "";
}

// Starting from 2000 coins, four undos cost 200 + 300 + 400 + 400 = 1300 and leave 700. The
// repeated 400 shows that the fourth undo costs no more than the third.
TEST(GameControlUndo, ALevelFiftyUndoCosts200Then300Then400AndIsSavedAtOnce) {
  TableFixture t;
  DataManager::GetGameData().coin = 2000;
  GameControl& gc = t.start(level(ladder(2, 2, S), 3, {fixedDraw(2, C, 1)}), 50);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.continueTip()) << "the level's introduction waits first";
  for (int price : {200, 300, 400, 400}) {
    // The same slot can be tapped in each round only because the undo before it put the 2 back and
    // made it playable again.
    ASSERT_TRUE(t.tap(gc.gameCards()[0]));  // the 2 on the A
    ASSERT_TRUE(t.untilIdle());
    EXPECT_EQ(priceLabel(gc.boosterBar().undoBtn), Utils::FormatMoney(price));
    const int32_t before = gc.boosterBar().coinNum;
    ASSERT_TRUE(t.press(gc.boosterBar().undoBtn));
    EXPECT_EQ(before - gc.boosterBar().coinNum, price);
    EXPECT_EQ(DataManager::GetGameData().coin, gc.boosterBar().coinNum);
    // The save is read before the clock moves on, so a game that ends during the flight has
    // already recorded the payment.
    EXPECT_EQ(savedGameData()["coin"], gc.boosterBar().coinNum) << "saved before the card flies back";
    ASSERT_TRUE(t.untilIdle());
    EXPECT_EQ(gc.gameCards()[0]->node()->position(), engine::Vec2(-300, 200));
  }
  EXPECT_EQ(gc.boosterBar().coinNum, 700);
  EXPECT_EQ(gc.coinsSpent, 1300);
}

// With 150 coins against a price of 200, the press must leave the balance, the current card and
// the history as they were.
TEST(GameControlUndo, TooFewCoinsOpenTheShopAndChangeNothingElse) {
  TableFixture t;
  // The shop's layout is written into the fixture's own level data, where the press can load it;
  // the test later finds the opened node by this name.
  t.levels.write("templates/Prefabs/shoplayer.json", R"({"name": "shoplayer", "type": "Node", "size": [100, 100]})");
  DataManager::GetGameData().coin = 150;
  GameControl& gc = t.start(level(ladder(2, 2, S), 3, {fixedDraw(2, C, 1)}), 50);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.continueTip()) << "the level's introduction waits first";
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  ASSERT_TRUE(t.untilIdle());
  Card* current = gc.curCard();
  ASSERT_TRUE(t.press(gc.boosterBar().undoBtn));
  EXPECT_TRUE(gc.node()->find("shoplayer"));
  EXPECT_EQ(gc.boosterBar().coinNum, 150);
  EXPECT_EQ(DataManager::GetGameData().coin, 150);
  // The use counter stays at 0, which is why the label still asks for the first price of 200.
  EXPECT_EQ(gc.boosterBar().useUndo_num, 0);
  EXPECT_EQ(gc.curCard(), current);
  // The history holds two cards, the opening ace and the 2 played on it. The 2's slot on the table
  // is null while it is away.
  EXPECT_EQ(gc.undoCards().size(), 2u);
  EXPECT_FALSE(gc.gameCards()[0]);
  EXPECT_EQ(priceLabel(gc.boosterBar().undoBtn), "200");
}

// A play and a draw both go into the history first, so a hidden button on levels 1 and 2 is due to
// the level and not to an empty history.
TEST(GameControlUndo, LevelsOneAndTwoNeverShowTheButton) {
  for (int n : {1, 2, 3}) {
    TableFixture t;
    GameControl& gc = t.start(level(ladder(2, 2, S), 4, {fixedDraw(3, C, 1)}), n);
    ASSERT_TRUE(t.untilIdle());
    ASSERT_TRUE(t.tap(gc.gameCards()[0]));
    ASSERT_TRUE(t.untilIdle());
    ASSERT_TRUE(t.tap(gc.drawCards().back()));
    ASSERT_TRUE(t.untilIdle());
    EXPECT_EQ(gc.boosterBar().undoBtn->active(), n == 3) << n;
  }
}

TEST(GameControlUndo, NoUndoReachesBackPastACollection) {
  TableFixture t;
  DataManager::GetGameData().coin = 1000;
  GameControl& gc = t.start(level(ladder(2, 2, S), 3, {fixedDraw(2, C, 1)}), 6);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(gc.boosterBar().undoBtn->active());
  gc.clearUndoListByAdd2Card();  // a +2, coin or hammer card was just collected
  EXPECT_FALSE(gc.boosterBar().undoBtn->active());
  Card* current = gc.curCard();
  // The handler is called directly because the button is hidden by now; even then it must neither
  // move a card nor charge coins.
  gc.onUndoClick();
  EXPECT_EQ(gc.curCard(), current);
  EXPECT_EQ(gc.boosterBar().coinNum, 1000);
}

// Two matches earn two dots, a draw empties the meter, and the undo has to bring both dots back.
// The second case draws a wild card, which shows its own face on the pile where the other shows
// its back.
TEST(GameControlUndo, AnUndoneDrawGoesBackOnTopFaceDownAndTheMeterGetsItsDotsBack) {
  struct Case {
    std::string drawn;  // the drawn card's draw-list value
    std::string face;   // what it shows back on the pile
  };
  for (const Case& c : {Case{"1#9", "card/pai_bg0"}, Case{"1#100", "card/wild"}}) {
    TableFixture t;
    DataManager::GetGameData().coin = 1000;
    GameControl& gc = t.start(level(ladder(3, 2, S), 3, {fixedDraw(2, C, 1), c.drawn}), 6);
    ASSERT_TRUE(t.untilIdle());
    gc.comboMeter().setHitType(0);
    for (int key : {0, 1}) {
      ASSERT_TRUE(t.tap(gc.gameCards()[key]));
      ASSERT_TRUE(t.untilIdle());
    }
    ASSERT_EQ(gc.comboMeter().hitDotList.size(), 2u);
    Card* drawn = gc.drawCards().back();
    ASSERT_TRUE(t.tap(drawn));
    ASSERT_TRUE(t.untilIdle());
    EXPECT_TRUE(gc.comboMeter().hitDotList.empty());

    ASSERT_TRUE(t.press(gc.boosterBar().undoBtn));
    // The very same card object returns to the top of the pile; no new card takes its place.
    EXPECT_EQ(gc.drawCards().back(), drawn);
    EXPECT_FALSE(drawn->isFaceUp());
    EXPECT_FALSE(drawn->canClick);
    ASSERT_EQ(gc.comboMeter().hitDotList.size(), 2u);
    for (const engine::NodeRef& dot : gc.comboMeter().hitDotList) EXPECT_EQ(dot.as<engine::Image>()->sprite(), "ui/combo_dot_red");
    EXPECT_EQ(gc.model().counters.hitNums, 2);
    // The card lands after 0.4 s; the extra frame lets the step that ends the flight run before
    // the check.
    t.app.advance(0.4f + FRAME);
    EXPECT_TRUE(drawn->canClick);  // back on top once it landed
    t.app.advance(0.2f);
    EXPECT_EQ(drawn->m_image->sprite(), c.face) << c.drawn;

    // The next match is the first of a new streak.
    const int32_t score = gc.model().counters.scoreNum;
    // The 4 goes on the 3. It adds the third dot but scores only 1, so the undo restores the
    // meter's dots and not the length of the streak.
    ASSERT_TRUE(t.tap(gc.gameCards()[2]));
    EXPECT_TRUE(TableFixture::cuePlaying("match_card1"));
    EXPECT_EQ(gc.model().counters.scoreNum, score + 1);
    EXPECT_EQ(gc.comboMeter().hitDotList.size(), 3u);
  }
}

// Card 1 covers card 0, so playing the 2 turns the 5 face up. The undo must turn it down again at
// once, before the 2 has flown home, or the 5 could be tapped while its cover is still in the air.
TEST(GameControlUndo, AnUndonePlayCoversItsCardsAgainAndTakesItsDotOff) {
  TableFixture t;
  DataManager::GetGameData().coin = 1000;
  GameControl& gc = t.start(level({card(0, 5, S, 0, 0, {1}), card(1, 2, S, 0, 60)}, 2, {fixedDraw(1, C, 1)}), 6);
  ASSERT_TRUE(t.untilIdle());
  Card* opening = gc.curCard();
  Card* played = gc.gameCards()[1];
  ASSERT_TRUE(t.tap(played));
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(gc.gameCards()[0]->isFaceUp());
  ASSERT_EQ(gc.comboMeter().hitDotList.size(), 1u);
  ASSERT_TRUE(t.press(gc.boosterBar().undoBtn));
  EXPECT_FALSE(gc.gameCards()[0]->isFaceUp());
  EXPECT_FALSE(gc.gameCards()[0]->canClick);
  EXPECT_TRUE(gc.comboMeter().hitDotList.empty());
  EXPECT_EQ(gc.curCard(), opening);
  EXPECT_TRUE(opening->node()->active());
  EXPECT_FALSE(gc.boosterBar().undoBtn->active());  // the opening card alone is left
  // A card going back to the table needs 0.6 s, longer than the 0.4 s of a card going back to the
  // pile.
  t.app.advance(0.6f + FRAME);
  EXPECT_EQ(played->node()->position(), engine::Vec2(0, 60));
  EXPECT_TRUE(played->canClick);
}

}  // namespace
