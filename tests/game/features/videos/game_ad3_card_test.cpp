/*
 * Checks a popup whose box gives one reward, either free or after a video, first alone on a canvas
 * and then on a card table. The first fixture replaces the popup's two actions, reward and
 * decline, with a list and a counter. The second registers the real popup as the table's pre-level
 * offer, so the table opens it itself. Whether the box is free can hang on a roll from the shared
 * rules stream, so the tests choose their seeds, and a model game must draw the same rolls as the
 * animated one to end alike.
 */
#include "game/features/videos/game_ad3_card.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/random.h"
#include "engine/widgets.h"
#include "game/frame/feature_host.h"
#include "game/services/ads_fixture.h"
#include "game/state/data_manager.h"
#include "game/table/engine_rule_random.h"
#include "game/table/rules/pre_level_step.h"
#include "game/table/table_fixture.h"

namespace {

using ads_test::AdsFixture;

// The box opened on a bare screen, its two actions counted.
class GiftBox : public AdsFixture {
 protected:
  // Level and seed are set before the popup opens, because the box decides during opening whether
  // it is free. The result is null when no popup is found after one frame, so callers check it
  // first.
  GameAd3Card* open(int32_t level, uint64_t rulesSeed = 1) {
    DataManager::GetGameData().curlevel = level;
    engine::Random::rules().seed(rulesSeed);
    GameAd3Card::open(
        canvas(), [this](int32_t type) { rewards.push_back(type); }, [this] { ++declines; });
    app.advanceFrames(1);
    engine::Node* popup = canvas()->find("gameAd3card");
    return popup ? popup->getComponent<GameAd3Card>() : nullptr;
  }
  // The first seed from `from` whose first roll of 0-99 satisfies `wanted`.
  static uint64_t seedRolling(bool (*wanted)(int32_t), uint64_t from = 1) {
    // Each seed gets a fresh generator, so its first roll is the one the box draws after open()
    // seeds the rules stream with the same number. The loop has no limit and relies on `wanted`
    // accepting some roll.
    for (uint64_t seed = from;; ++seed)
      if (wanted(engine::Random(seed).range(0, GIFT_BOX_ROLLS))) return seed;
  }
  bool tapBox() { return app.tap("Scene/Canvas/gameAd3card/bg/xiangzi"); }
  std::vector<int32_t> rewards;
  int declines = 0;
};

TEST_F(GiftBox, BelowLevelSixteenTheBoxIsFreeAndDrawsNoRoll) {
  GameAd3Card* box = open(15, 5);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isFree);
  EXPECT_FALSE(box->node()->find("bg/xiangzi/ad")->active()) << "no video sign on a free box";
  // open() seeded the stream with 5, so its next number equals the first of a fresh generator
  // seeded with 5 only while nothing has drawn in between. One roll by the box would shift the
  // sequence.
  EXPECT_EQ(engine::Random::rules().range(0, 100), engine::Random(5).range(0, 100)) << "the stream is untouched";
}

// The rule is tested at both sides of its limit, 9 and 10, and at the ends of the range, then
// through real popups with one seed for each outcome.
TEST_F(GiftBox, FromLevelSixteenTheBoxIsFreeOnlyOnARollOfNineOrLess) {
  EXPECT_TRUE(giftBoxFreeOnRoll(0));
  EXPECT_TRUE(giftBoxFreeOnRoll(9));
  EXPECT_FALSE(giftBoxFreeOnRoll(10));
  EXPECT_FALSE(giftBoxFreeOnRoll(99));
  const uint64_t lucky = seedRolling([](int32_t roll) { return roll <= 9; });
  const uint64_t plain = seedRolling([](int32_t roll) { return roll > 9; });
  GameAd3Card* free = open(16, lucky);
  ASSERT_NE(free, nullptr);
  EXPECT_TRUE(free->isFree) << "seed " << lucky;
  // The first box must be gone before the second opens, since open() finds the popup by name and
  // could otherwise return the old one.
  free->node()->destroy();
  app.advanceFrames(1);
  GameAd3Card* paid = open(40, plain);
  ASSERT_NE(paid, nullptr);
  EXPECT_FALSE(paid->isFree) << "seed " << plain;
  EXPECT_TRUE(paid->node()->find("bg/xiangzi/ad")->active());
}

TEST_F(GiftBox, AFreeBoxPaysOnceHoweverOftenItIsTapped) {
  GameAd3Card* box = open(15);
  app.advance(1.2f);
  ASSERT_TRUE(tapBox());
  app.advanceFrames(1);
  EXPECT_TRUE(box->isTouch);
  EXPECT_FALSE(box->closeBtn->active());
  EXPECT_FALSE(box->titleObj->active());
  EXPECT_FALSE(box->node()->find("bg/shouzhi")->active());
  for (int more = 0; more < 3; ++more) {
    // This calls the handler directly and so goes round the button. The single payment must
    // therefore hold in the handler itself, not only because the box can no longer be tapped.
    box->OnWatchEvent();
    app.advanceFrames(1);
  }
  // At 60 frames a second the four frames since the tap and these 0.7 s make about 0.77 s, just
  // short of the 0.8 s delay. The next 0.15 s brings it to about 0.92 s, when the reward is due.
  app.advance(0.7f);
  EXPECT_TRUE(rewards.empty()) << "0.8 s after the press";
  app.advance(0.15f);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_GE(rewards[0], 0);
  EXPECT_LT(rewards[0], GameAd3Card::REWARD_TYPES);
  // The number handed to the reward action is also the index of the picture, so the player sees
  // the reward that is paid.
  EXPECT_EQ(box->rewardObj.as<engine::Image>()->sprite(), box->rewardSprites[static_cast<size_t>(rewards[0])]);
  app.advance(0.3f);
  // The popup has removed itself by now, so `box` must not be used after this line.
  EXPECT_EQ(canvas()->find("gameAd3card"), nullptr) << "it closes once its reward faded";
  EXPECT_EQ(declines, 0);
  EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(GiftBox, APaidBoxPaysAfterItsVideoAndNotBefore) {
  start();
  GameAd3Card* box = open(40, seedRolling([](int32_t roll) { return roll > 9; }));
  app.advance(1.2f);
  ASSERT_TRUE(tapBox());
  ASSERT_NE(FullScreenAd::current(), nullptr) << "the video plays";
  // The box counts as opened only when the video has run about five seconds: not yet at 4.9 s, but
  // at 5.05 s, while the ad is still waiting to be closed.
  app.advance(4.9f);
  EXPECT_FALSE(box->isTouch);
  app.advance(0.15f);
  EXPECT_TRUE(box->isTouch);
  EXPECT_EQ(count("analytics: video_boost_success level=40"), 1);
  closeAdAfter(0.1f);
  app.advance(0.8f);
  EXPECT_EQ(rewards.size(), 1u);
  EXPECT_EQ(declines, 0);
}

// Closing runs the decline action once and never the reward action, so exactly one of the two
// answers the offer.
TEST_F(GiftBox, ItsCloseButtonComesAfterASecondAndHandsOverToThePreLevelStep) {
  open(15);
  app.advance(0.5f);
  EXPECT_FALSE(app.tap("Scene/Canvas/gameAd3card/bg/closeBtn")) << "not there yet";
  app.advance(1.0f);
  ASSERT_TRUE(app.tap("Scene/Canvas/gameAd3card/bg/closeBtn"));
  app.advanceFrames(1);
  EXPECT_EQ(declines, 1);
  EXPECT_TRUE(rewards.empty());
  EXPECT_EQ(canvas()->find("gameAd3card"), nullptr);
}

// On the real table with its own offer.
class GiftBoxOnTheTable : public ::testing::Test {
 protected:
  engine::log::ScopedQuiet quiet;
  // This has to run before the level starts, so that the table finds the real popup when it makes
  // its offer.
  static void realOffer() { FeatureHost::Instance().preLevelOffer(&GameAd3Card::open); }
  // A missing file gives an empty string and no error, so the caller has to check the result of
  // the parse.
  static std::string sourceLevel(int n) {
    std::ifstream in(std::string(PG_SOURCE_ASSETS) + "/levels/map" + std::to_string(n) + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(GiftBoxOnTheTable, TheFreeBoxOfLevelFifteenPutsItsHeadStartIntoThePile) {
  using namespace table_test;
  TableFixture t(2);
  realOffer();
  GameControl& gc = t.start(level(ladder(3, 5, CardColor::Spade), 6, {fixedDraw(5, CardColor::Club, 4)}), 15);
  engine::Node* popup = nullptr;
  // The offer waits for the deal, so the test looks for it frame by frame and stops at its first
  // frame, giving up after 600.
  for (int frame = 0; frame < 600 && !popup; ++frame) {
    t.app.advanceFrames(1);
    popup = gc.node()->find("gameAd3card");
  }
  ASSERT_NE(popup, nullptr) << "the offer opens after the deal";
  // The pile is counted before the box is tapped, so the later difference is the head start alone.
  const size_t pile = gc.drawCards().size();
  t.app.advance(1.2f);
  ASSERT_TRUE(t.app.tap(popup->find("bg/xiangzi")->path()));
  // The type is read now because the popup closes itself soon after its reward, and the component
  // goes with it.
  const int32_t type = popup->getComponent<GameAd3Card>()->rewardType;
  t.app.advance(1.0f);  // the reward reaches the table 0.8 s after the press
  ASSERT_TRUE(t.untilIdle(10));
  // Cards added to the pile, indexed by reward type: type 1 adds three, so a pile of 10 would grow
  // to 13.
  const size_t added[] = {2, 3, 5, 1};
  EXPECT_EQ(gc.drawCards().size(), pile + added[type]) << "reward type " << type;
}

// The bot turns the offer down; the model, drawing the box's roll, ends alike.
TEST_F(GiftBoxOnTheTable, TheBotTurnsTheBoxDownAndTheModelEndsAsTheScreenDoes) {
  auto fifteen = parseMapData(sourceLevel(15), "Maps/map15");
  ASSERT_TRUE(fifteen) << fifteen.error;
  const std::string showcase = std::string(PG_SOURCE_ASSETS) + "/levels/showcase/coins.json";
  auto coins = readMapDataFile(showcase);
  ASSERT_TRUE(coins) << coins.error;
  int boxes = 0;
  for (const auto& [map, n] : {std::pair{*fifteen.value, 15}, std::pair{*coins.value, coins.value->level}}) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      // The model and the table get separate streams with the same seed. Their results agree only
      // if both draw the same rolls in the same order, the box's roll included.
      engine::Random stream(seed);
      EngineRuleRandom random(stream);
      AutoplaySummary alone = AutoplayBot::playOnModel(map, n, random);
      table_test::TableFixture t(seed);
      realOffer();
      int seen = 0;
      GameControl& gc = t.start(map, n);
      AutoplayBot bot;
      while (!bot.step(t.app.app(), t.app.app().gameTime()) && t.app.app().gameTime() < 900) {
        // `seen` counts the frames that show the popup, while `boxes` below counts each run once,
        // however long the popup stayed.
        seen += gc.node()->find("gameAd3card") != nullptr;
        t.app.advanceFrames(1);
      }
      boxes += seen > 0;
      AutoplaySummary animated = bot.summary(t.app.app().gameTime());
      // Playing time is cleared on both sides because only the table runs animations; all other
      // fields of the summaries must match.
      alone.seconds = animated.seconds = 0;
      EXPECT_EQ(alone.toJson(), animated.toJson()) << "level " << n << " seed " << seed;
    }
  }
  // Two levels with three seeds make six runs, so at least four must have shown the popup. Without
  // this the comparison could pass with no offer ever made.
  EXPECT_GE(boxes, 4) << "the offer opened on most of the runs";
}

}  // namespace
