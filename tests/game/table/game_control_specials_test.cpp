// The special cards on the game screen: the hammer's strike and its
// timeline, the level-15 +2 card waiting for its tap, collected cards that
// take no taps while they fade, balloons on collected and used cards, the
// chain throw with the current card falling back, and arrow faces.
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "game/frame/grade_ctrl.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::FRAME;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

constexpr int C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;
constexpr int HAMMER = CardCode::Hammer;
constexpr float STRIKE_TO_BREAK = 1.6f;  // from a strike to the ice breaking

bool boardHas(const GameControl& gc, const std::string& name) { return gc.gameNode->find(name) != nullptr; }

// A double ice under a 5, two hammers open: they wait; the first in key order
// strikes when the ice turns, the board is blocked until the ice breaks to
// single ice, and the second hammer waits on.
TEST(GameControlSpecials, AHammerWaitsThenStrikesAndTheSecondWaitsOn) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 9, S, 0, 0, {1}, CardCode::DoubleIce), card(1, 5, S, 0, 40),
                                   card(2, 0, 1, -200, 0, {}, HAMMER), card(3, 0, 1, 200, 0, {}, HAMMER)},
                                  2, {fixedDraw(1, H, 6)}),
                            6);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(gc.gameCards()[2] && gc.gameCards()[3]) << "no ice yet: both hammers wait";
  EXPECT_EQ(gc.findHumerCard(), 2);
  EXPECT_FALSE(gc.findIceCard());
  Card* hammer = gc.gameCards()[2];
  const engine::NodeRef hammerView(hammer->node());

  ASSERT_TRUE(t.tap(gc.gameCards()[1]));
  t.app.advance(0.2f + FRAME);  // the ice turns and calls the first hammer
  EXPECT_FALSE(gc.gameCards()[2]);
  EXPECT_FALSE(hammerView->takesTaps());
  EXPECT_TRUE(gc.panel->active());
  EXPECT_TRUE(boardHas(gc, "chuizi"));
  EXPECT_TRUE(gc.model().card(0).jumping);

  t.app.advance(STRIKE_TO_BREAK - 2 * FRAME);
  EXPECT_TRUE(gc.gameCards()[0]->m_ice->active());
  EXPECT_EQ(gc.gameCards()[0]->m_ice->sprite(), "card/gongneng_ice2");
  EXPECT_EQ(gc.model().card(0).specialType, CardCode::DoubleIce);
  EXPECT_FALSE(hammerView) << "the used hammer faded and went";
  t.app.advance(2 * FRAME);
  EXPECT_EQ(gc.model().card(0).specialType, CardCode::Ice);
  EXPECT_EQ(gc.gameCards()[0]->m_ice->sprite(), "card/gongneng_ice1");
  EXPECT_FALSE(gc.panel->active());
  EXPECT_TRUE(boardHas(gc, "iceCard"));
  EXPECT_TRUE(boardHas(gc, "icebreak"));
  ASSERT_TRUE(gc.gameCards()[3]) << "the second hammer waits for the next ice to turn";
  EXPECT_TRUE(gc.gameCards()[3]->isFaceUp());

  t.app.advance(0.6f + FRAME);
  EXPECT_FALSE(boardHas(gc, "chuizi"));
  EXPECT_FALSE(boardHas(gc, "iceCard"));
}

// Two ice cards turn in the same frame: each calls its own hammer and each
// hammer breaks its own ice, because a moving hammer or target is skipped.
TEST(GameControlSpecials, TwoCardsTurningAtOnceNeverPickTheSameHammerOrIce) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 9, S, -60, 0, {2}, CardCode::Ice), card(1, 9, C, 60, 0, {2}, CardCode::Ice),
                                   card(2, 5, S, 0, 40), card(3, 0, 1, -250, 0, {}, HAMMER),
                                   card(4, 0, 1, 250, 0, {}, HAMMER)},
                                  2, {fixedDraw(1, H, 6)}),
                            6);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[2]));
  t.app.advance(0.2f + FRAME);
  EXPECT_FALSE(gc.gameCards()[3]);
  EXPECT_FALSE(gc.gameCards()[4]);
  EXPECT_TRUE(gc.model().card(0).jumping);
  EXPECT_TRUE(gc.model().card(1).jumping);
  t.app.advance(STRIKE_TO_BREAK);
  for (CardId id : {0, 1}) {
    EXPECT_EQ(gc.model().card(id).specialType, CardSpecial::Normal) << id;
    EXPECT_FALSE(gc.view(id)->m_ice->active()) << id;
  }
}

// Level 15's first +2 card waits under its tip for the player's tap; the
// second pays out as soon as it turns.
TEST(GameControlSpecials, OnLevelFifteenTheFirstPlusTwoWaitsForATap) {
  TableFixture t;
  GameControl& gc =
      t.start(level({card(0, 0, 1, -100, 0, {2}, CardSpecial::Give), card(1, 0, 1, 100, 0, {3}, CardSpecial::Give),
                     card(2, 5, S, -100, 40), card(3, 4, S, 100, 40)},
                    2, {fixedDraw(1, H, 6)}),
              GameGrade::ADD2_TIP_LEVEL);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[2]));
  ASSERT_TRUE(t.untilIdle());
  Card* first = gc.gameCards()[0];
  ASSERT_TRUE(first) << "it waits";
  EXPECT_TRUE(first->canClick);
  EXPECT_TRUE(gc.GuideSwitch);
  GradeCtrl* tip = gc.gameGrade->tip();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->maskObject->position(), first->node()->position());
  EXPECT_EQ(gc.gameGrade->gradeStep, 1);

  ASSERT_TRUE(t.tap(first));
  EXPECT_FALSE(gc.gameCards()[0]) << "the tap collects it";
  EXPECT_FALSE(tip->node()->active());
  EXPECT_FALSE(gc.GuideSwitch);

  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[3]));
  t.app.advance(0.2f + FRAME);
  EXPECT_FALSE(gc.gameCards()[1]) << "the second +2 pays out at once";
  EXPECT_FALSE(tip->node()->active());
}

TEST(GameControlSpecials, OtherLevelsCollectThePlusTwoAtOnceAndCutTheHistoryWhenItHasFaded) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 0, 1, 0, 0, {1}, CardSpecial::Give), card(1, 5, S, 0, 40)}, 2,
                                  {fixedDraw(1, H, 6)}),
                            16);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[1]));
  EXPECT_TRUE(gc.boosterBar().undoBtn->active());
  t.app.advance(0.2f + FRAME);
  EXPECT_FALSE(gc.gameCards()[0]) << "collected as it turned";
  const engine::NodeRef fading(gc.view(0)->node());
  EXPECT_FALSE(fading->takesTaps());
  EXPECT_EQ(gc.model().undoList().size(), 2u);
  EXPECT_EQ(gc.model().current(), 1) << "the current card stays";
  t.app.advance(0.4f);
  EXPECT_FALSE(fading);
  EXPECT_EQ(gc.model().undoList().size(), 1u) << "no undo reaches back past it";
  EXPECT_FALSE(gc.boosterBar().undoBtn->active());
  EXPECT_TRUE(gc.boardCleared());
}

// A coin card pays out as it turns; while it fades it takes no taps, and the
// card it uncovered can be played through it.
TEST(GameControlSpecials, ACollectedCardTakesNoTapsWhileItFades) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 6, C, 0, -40, {1}), card(1, 0, 1, 0, 0, {2}, CardSpecial::Coin),
                                   card(2, 5, S, 0, 60), card(3, 12, H, 250, 300)},
                                  2, {fixedDraw(1, H, 6)}),
                            16);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[2]));
  t.app.advance(0.2f + FRAME);
  Card* coin = gc.view(1);
  ASSERT_TRUE(coin);
  EXPECT_FALSE(gc.gameCards()[1]);
  EXPECT_FALSE(coin->canClick);
  const engine::Vec2 onCoin = coin->node()->worldPosition();
  t.app.tapAt(onCoin);  // the 6 under it has not turned yet: nothing happens
  EXPECT_TRUE(gc.gameCards()[0]);
  t.app.advance(0.2f + FRAME);
  ASSERT_TRUE(gc.view(1)) << "still fading";
  ASSERT_TRUE(gc.gameCards()[0]->canClick);
  t.app.tapAt(onCoin);
  EXPECT_FALSE(gc.gameCards()[0]) << "the 6 under the fading coin card took the tap";
}

// Balloons on a coin card and on a hammer card fly to the counter when those
// cards leave the table; the first balloon ever shows its tip once.
TEST(GameControlSpecials, BalloonsOnCoinAndHammerCardsCountWhenTheyLeave) {
  TableFixture t;
  ConstValue::OpenDiamondGame = true;
  GameControl& gc = t.start(level({card(0, 0, 1, -150, 0, {2}, CardSpecial::Coin), card(1, 0, 1, 150, 0, {3}, HAMMER),
                                   card(2, 5, S, -150, 40), card(3, 4, S, 150, 40), card(4, 9, C, 0, 300, {}, CardCode::Ice)},
                                  2, {fixedDraw(1, H, 6)}),
                            40);
  for (CardId id = 0; id < 5; ++id) gc.model().card(id).isDiamond = id < 2;
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[2]));
  t.app.advance(0.2f + FRAME);
  EXPECT_EQ(engine::Prefs::global().getInt("grade_gem"), 1);
  ASSERT_TRUE(gc.gameGrade->tip());
  EXPECT_NE(gc.gameGrade->tip()->text.as<engine::Text>()->text().find("Balloons"), std::string::npos);
  t.app.tapAt(*gc.gameGrade->continuePoint());
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[3]));  // the hammer turns and strikes the open ice
  t.app.advance(1.0f);
  EXPECT_EQ(gc.diamondNum, 2);
  EXPECT_EQ(gc.node()->find<engine::Text>("diamondBg/Text")->text(), "2");
  EXPECT_FALSE(gc.gameGrade->tip()) << "the balloon tip comes only once";
}

// A legal tap on a chained card throws the current card at the chain: the
// card before it is current again, the chain breaks and the thrown card goes.
TEST(GameControlSpecials, BreakingAChainThrowsTheCurrentCardAndTheOneBeforeReturns) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 6, S, -100, 0, {}, CardSpecial::Cane), card(1, 5, C, 100, 0)}, 2,
                                  {fixedDraw(1, H, 6)}),
                            6);
  ASSERT_TRUE(t.untilIdle());
  Card* opening = gc.curCard();
  ASSERT_TRUE(t.tap(gc.gameCards()[1]));
  ASSERT_TRUE(t.untilIdle());
  ASSERT_FALSE(opening->node()->active()) << "hidden under the played 5";
  Card* chained = gc.gameCards()[0];
  ASSERT_TRUE(chained->m_tieLian && chained->m_tieLian->active());
  const engine::NodeRef thrown(gc.curCard()->node());
  ASSERT_TRUE(t.tap(chained));
  EXPECT_TRUE(TableFixture::cuePlaying("throw"));
  EXPECT_EQ(gc.curCard(), opening);
  EXPECT_TRUE(opening->node()->active());
  EXPECT_TRUE(gc.view(1)->m_jumping());
  EXPECT_EQ(chained->m_specialType(), CardSpecial::Normal);
  t.app.advance(1.0f + FRAME);
  EXPECT_TRUE(TableFixture::cuePlaying("tielian"));
  EXPECT_TRUE(thrown);
  t.app.advance(0.4f);
  EXPECT_FALSE(thrown) << "the thrown card left the board";
  EXPECT_FALSE(chained->m_tieLian->active());
  EXPECT_TRUE(gc.gameCards()[0]) << "the freed card stays on the table";
  EXPECT_TRUE(chained->canClick);
}

TEST(GameControlSpecials, BreakingAChainOnLevelTwoDrawsANewCurrentCard) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 7, S, 0, 0, {}, CardSpecial::Cane)}, 2, {fixedDraw(1, H, 6), fixedDraw(0, C, 9)}), 2);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  Card* drawn = gc.curCard();
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->m_point(), 9);
  EXPECT_FALSE(drawn->canClick) << "the new current card is not a pile card to tap";
  EXPECT_TRUE(gc.drawCards().empty());
  t.app.advance(0.4f + FRAME);
  EXPECT_EQ(drawn->node()->position(), engine::Vec2(gc.curPosX, gc.curPosY));
}

// With one card in the history and none in the pile, the thrown card comes
// back to the current spot and stays current.
TEST(GameControlSpecials, AChainBrokenWithNothingToFallBackOnKeepsTheThrownCard) {
  TableFixture t;
  GameControl& gc = t.start(level({card(0, 7, S, 0, 0, {}, CardSpecial::Cane)}, 1, {fixedDraw(0, H, 6)}), 2);
  ASSERT_TRUE(t.untilIdle());
  Card* opening = gc.curCard();
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  EXPECT_EQ(gc.curCard(), opening);
  t.app.advance(1.4f + FRAME);
  ASSERT_TRUE(gc.view(opening->id()));
  EXPECT_EQ(opening->node()->position(), engine::Vec2(gc.curPosX, gc.curPosY));
  EXPECT_EQ(opening->node()->rotation(), 0);
  EXPECT_FALSE(opening->m_jumping());
  EXPECT_TRUE(opening->node()->active());
}

// A falling arrow card showing A shows K after the next draw and A again when
// the draw is undone; its arrows scroll downwards meanwhile.
TEST(GameControlSpecials, AFallingArrowStepsWithADrawAndBackWithItsUndo) {
  TableFixture t;
  DataManager::GetGameData().coin = 1000;
  GameControl& gc = t.start(level({card(0, 1, 1, 0, 0, {}, CardCode::ArrowDown)}, 3,
                                  {fixedDraw(2, C, 9), fixedDraw(1, H, 3), fixedDraw(0, H, 4)}),
                            6);
  ASSERT_TRUE(t.untilIdle());
  Card* arrow = gc.gameCards()[0];
  EXPECT_EQ(arrow->m_image->sprite(), "card/fang_1");
  EXPECT_TRUE(arrow->jiantou1->active());
  EXPECT_EQ(arrow->jiantouBg->rotation(), 180) << "the badge points down";
  const float before = arrow->jiantou1->position().y;
  t.app.advanceFrames(3);
  EXPECT_LT(arrow->jiantou1->position().y, before) << "scrolling down";

  ASSERT_TRUE(t.tap(gc.drawCards().back()));
  EXPECT_EQ(arrow->m_image->sprite(), "card/fang_13");
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.press(gc.boosterBar().undoBtn));
  EXPECT_EQ(gc.model().card(0).point, 1);
  EXPECT_EQ(arrow->m_image->sprite(), "card/fang_1");
}

}  // namespace
