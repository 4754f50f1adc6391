#include "game/table/autoplay_bot.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/random.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/screens/level_result_rules.h"
#include "game/state/storage_util.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/engine_rule_random.h"
#include "game/table/rules/game_config.h"
#include "game/table/rules/level_score.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

constexpr int D = CardColor::Diamond, C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;

// Two stacks of three: 4-3-2 over 5, then a draw of an A, then K-Q-J over it.
MapData sixCards() {
  return level({card(0, 2, S, -120, 0), card(1, 11, D, 120, 0), card(2, 3, H, -120, 40, {}),
                card(3, 12, S, 120, 40), card(4, 4, C, -120, 80), card(5, 13, H, 120, 80)},
               3, {fixedDraw(2, D, 5), fixedDraw(1, C, 1)});
}

MapData withCovers(MapData map) {
  map.gameCardList[0].preCardList = {2};
  map.gameCardList[2].preCardList = {4};
  map.gameCardList[1].preCardList = {3};
  map.gameCardList[3].preCardList = {5};
  return map;
}

TEST(AutoplayBot, PlaysAHandMadeLevelToTheWin) {
  TableFixture t(9);
  GameControl& gc = t.start(withCovers(sixCards()), 3);
  const AutoplaySummary s = AutoplayBot::play(t.app.app(), 60);

  EXPECT_TRUE(s.won);
  EXPECT_EQ(s.level, 3);
  EXPECT_EQ(s.cardsLeft, 0);
  EXPECT_EQ(s.matches, 6);
  EXPECT_EQ(s.draws, 1);
  EXPECT_EQ(s.longestStreak, 3);
  EXPECT_EQ(s.score, 12);  // streaks 1+2+3 twice
  EXPECT_EQ(s.coinsWon, 12);
  EXPECT_GT(s.seconds, 2.0);
  EXPECT_LT(s.seconds, 10.0);

  for (Card* slot : gc.gameCards()) EXPECT_FALSE(slot);
  ASSERT_EQ(gc.undoCards().size(), 8u);  // the opening card, six plays and one draw
  const int ranks[] = {5, 4, 3, 2, 1, 13, 12, 11};
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(gc.undoCards()[i]->m_point(), ranks[i]) << i;
  EXPECT_TRUE(gc.undoCards().back() == gc.curCard());
  EXPECT_EQ(gc.undoCards()[4]->m_group(), CardGroup::Draw);
  EXPECT_EQ(gc.drawCards().size(), 1u);
  EXPECT_TRUE(gc.panel->active());  // the board is cleared: no more input

  EXPECT_EQ(s.toJson(),
            "{\"level\":3,\"won\":true,\"cardsLeft\":0,\"draws\":1,\"matches\":6,\"longestStreak\":3,"
            "\"score\":12,\"coinsWon\":12,\"boosters\":{\"undo\":0,\"wild\":0,\"add5\":0},\"coinsSpent\":0,"
            "\"seconds\":" +
                nlohmann::json(std::round(s.seconds * 100) / 100).dump() + "}");
}

TEST(AutoplayBot, StopsWhenNoMoveIsLeft) {
  TableFixture t(9);
  // Without covers nothing changes the plan, but the pile holds only the opening card.
  MapData map = withCovers(sixCards());
  map.drawCardSize = 1;
  map.drawCardList = {fixedDraw(0, S, 9)};
  t.start(map, 4);
  const AutoplaySummary s = AutoplayBot::play(t.app.app(), 60);
  EXPECT_FALSE(s.won);
  EXPECT_EQ(s.cardsLeft, 6);
  EXPECT_EQ(s.draws, 0);
}

TEST(AutoplayBot, ALevelOnLevelTwoKeepsOnlyTheOpeningCardInTheHistory) {
  TableFixture t(9);
  GameControl& gc = t.start(withCovers(sixCards()), 2);
  EXPECT_TRUE(AutoplayBot::play(t.app.app(), 60).won);
  EXPECT_EQ(gc.undoCards().size(), 1u);
}

// Through the win popup: what the popup pays is what the level's score
// events add up to (the matches, the win, each pile card burned) plus the
// stars' coins and the clear bonus.
TEST(AutoplayBot, PlaysThroughTheWinPopupAndIsPaidWhatTheLevelScored) {
  TableFixture t(9);
  GameControl& gc = t.start(withCovers(sixCards()), 12);
  AutoplayBot bot(BotGoal::LeaveLevel);
  int32_t coinsAtClear = -1, scoreAtClear = 0, pileLeft = 0;
  while (!bot.step(t.app.app(), t.now()) && t.now() < 120) {
    if (coinsAtClear < 0 && ConstValue::gameControl == &gc && gc.boardCleared()) {
      coinsAtClear = gc.model().counters.totalMatchNum;
      scoreAtClear = gc.model().counters.scoreNum;
      pileLeft = static_cast<int32_t>(gc.model().pile().size());
    }
    t.app.advanceFrames(1);
  }
  ASSERT_GE(coinsAtClear, 0);
  ASSERT_EQ(pileLeft, 1);
  const AutoplaySummary s = bot.summary(t.now());
  EXPECT_TRUE(s.won);
  EXPECT_TRUE(s.result);
  EXPECT_EQ(s.coinsWon, coinsAtClear + WIN_COINS + pileCardCoins(0));
  EXPECT_EQ(s.score, scoreAtClear + winScore(12) + PILE_CARD_SCORE);
  EXPECT_EQ(s.stars, winStars(starsForScore(s.score)));
  EXPECT_EQ(s.coinsPaid, COINS_PER_STAR * s.stars + s.coinsWon + GameConfig::getClearByLv(12));
  EXPECT_EQ(s.nextLevel, 13);
  EXPECT_EQ(StorageUtil::LoadData().coin, s.coinsPaid);
  EXPECT_EQ(t.app.app().scenes().currentName(), "MainScene");  // back on the map
  EXPECT_NE(s.toJson().find(",\"stars\":" + std::to_string(s.stars) + ",\"coinsPaid\":" + std::to_string(s.coinsPaid) +
                            ",\"nextLevel\":13}"),
            std::string::npos)
      << s.toJson();
}

TEST(AutoplayBot, GivesUpWhenStuckAndCollectsWhatItWon) {
  TableFixture t(9);
  DataManager::GetGameData().freeAdd5 = true;  // the +5 tip is done: the give-up button shows
  // A 4 plays on the opening 5; then nothing plays and the pile is empty.
  t.start(level({card(0, 4, C, -100, 0), card(1, 9, S, 100, 0)}, 1, {fixedDraw(0, D, 5)}), 4);
  const AutoplaySummary s = AutoplayBot::play(t.app.app(), 60, BotGoal::LeaveLevel);
  EXPECT_FALSE(s.won);
  EXPECT_TRUE(s.result);
  EXPECT_EQ(s.matches, 1);
  EXPECT_EQ(s.stars, 0);
  EXPECT_EQ(s.coinsPaid, 1);  // the one match's coin, through the lose popup
  EXPECT_EQ(s.nextLevel, 4);
  EXPECT_EQ(StorageUtil::LoadData().coin, 1);
}

// Stuck on a 6 with a 4 left over, the bot takes the 6 back (undo is the
// cheapest booster that gives a move), plays the 4, and stops there: the
// next booster that would help costs more than the coins it has left. The
// undo keeps the streak, so the 4 is its second match.
TEST(AutoplayBot, WhenStuckItBuysTheCheapestUsefulBoosterItCanPayFor) {
  // The 6 frees the K under it, so the greedy bot plays it first.
  const MapData covered = level({card(0, 4, H, -150, 0), card(1, 13, S, 150, 0, {2}), card(2, 6, S, 150, 40)}, 1,
                                {fixedDraw(0, C, 5)});
  const std::string expected =
      "{\"level\":6,\"won\":false,\"cardsLeft\":2,\"draws\":0,\"matches\":2,\"longestStreak\":2,\"score\":3,"
      "\"coinsWon\":3,\"boosters\":{\"undo\":1,\"wild\":0,\"add5\":0},\"coinsSpent\":100,\"seconds\":0.0}";

  TableFixture t(5);
  DataManager::GetGameData().coin = 300;
  DataManager::GetGameData().freeAdd5 = true;  // the tutorial's free +5 is used up
  engine::Random stream(5);
  EngineRuleRandom random(stream);
  AutoplaySummary alone = AutoplayBot::playOnModel(covered, 6, random, BotSetup::fromSave(true));
  alone.seconds = 0;
  EXPECT_EQ(alone.toJson(), expected);

  GameControl& gc = t.start(covered, 6);
  AutoplaySummary animated = AutoplayBot::play(t.app.app(), 60, BotGoal::ClearBoard, true);
  animated.seconds = 0;
  EXPECT_EQ(animated.toJson(), expected);
  EXPECT_EQ(gc.boosterBar().coinNum, 200);
  EXPECT_EQ(gc.curCard()->m_point(), 4);
}

// Cosmetic effects draw from their own random stream: wiggling every face-up
// card throughout a level whose pile is dealt as it is drawn leaves the bot's
// seeded game exactly as it was.
TEST(AutoplayBot, ACosmeticEffectDoesNotChangeASeededGame) {
  auto run = [](bool wiggle) {
    TableFixture t(21);
    DataManager::GetGameData().curlevel = 7;
    t.app.loadScene(GameScene::NAME);  // the hand-made level 7: random ranks, an open pile
    if (wiggle)
      engine::Scheduler::global().every(nullptr, 0.2f, [] {
        for (Card* card : ConstValue::gameControl->gameCards())
          if (card && card->isFaceUp()) card->showTipAction();
        engine::tween::shakePosition(ConstValue::gameControl->gameNode.get(), 0.1f, 0.01f);
      });
    AutoplaySummary s = AutoplayBot::play(t.app.app(), 60);
    s.seconds = 0;
    return s.toJson();
  };
  EXPECT_EQ(run(true), run(false));
}

// Every showcase level is won at least once in ten deals, and the winning
// deal ends alike on the bare model and on the animated screen.
TEST(AutoplayBot, WinsEveryShowcaseLevelWithinTenSeeds) {
  for (const char* name : {"chains", "ice", "arrows", "plus", "add2", "coins", "colours", "wilds", "balloons"}) {
    const auto parsed = readMapDataFile(std::string(PG_SOURCE_ASSETS) + "/levels/showcase/" + name + ".json");
    ASSERT_TRUE(parsed) << parsed.error;
    const MapData& map = *parsed.value;
    std::optional<uint64_t> winning;
    for (uint64_t seed = 1; seed <= 10 && !winning; ++seed) {
      engine::Random stream(seed);
      EngineRuleRandom random(stream);
      if (AutoplayBot::playOnModel(map, map.level, random).won) winning = seed;
    }
    ASSERT_TRUE(winning) << name << " is never won";
    TableFixture t(*winning);
    t.start(map, map.level);
    EXPECT_TRUE(AutoplayBot::play(t.app.app(), 900).won) << name << " seed " << *winning;
  }
}

// A wild card is kept while other cards play, and never played into a dead
// end while the pile could still be drawn.
TEST(AutoplayBot, KeepsAWildForWhenNothingElsePlays) {
  table_test::ModelTable t(6);
  t.start(level({card(0, 0, 1, -150, 0, {}, CardSpecial::Wild), card(1, 6, S, 150, 0)}, 3,
                {fixedDraw(2, H, 5), fixedDraw(1, C, 10)}));
  BotMove move = AutoplayBot::chooseMove(t.model);
  EXPECT_EQ(move.kind, BotMove::Kind::Play);
  EXPECT_EQ(move.card, 1) << "the 6 first";
  t.model.play(1);
  move = AutoplayBot::chooseMove(t.model);
  EXPECT_EQ(move.kind, BotMove::Kind::Draw) << "the wild alone would block the pile";
  t.model.draw();
  t.model.draw();
  move = AutoplayBot::chooseMove(t.model);
  EXPECT_EQ(move.kind, BotMove::Kind::Play) << "with the pile empty the wild is played";
  EXPECT_EQ(move.card, 0);
}

}  // namespace
