// The gifts of a challenge page: the win routine that leads to them, paid
// item by item with the record of what is still due struck as it goes, the
// page turn after the tenth level, and a closed game's leftovers paid on
// the next opening (and only those).
#include "game/features/challenge/challenge_gift_due.h"

#include <gtest/gtest.h>

#include "game/features/challenge/challenge_fixture.h"
#include "game/screens/my_reward.h"

namespace {

using challenge_test::ChallengeFixture;

class ChallengeGiftTest : public ChallengeFixture {
 protected:
  MyReward* rewardPopup() {
    engine::Node* popup = app.find("Scene/Canvas/reward");
    return popup ? popup->getComponent<MyReward>() : nullptr;
  }
  bool packShown() { return app.find("Scene/Canvas/pasterReward") != nullptr; }
  void closePack() {
    app.advance(6);  // the opening, and its OK button in
    ASSERT_TRUE(app.tap("Scene/Canvas/pasterReward/root/okBtn"));
    app.advance(3.5f);  // its stickers fly into the album
  }
  void claim() {
    app.advance(1);
    ASSERT_NE(rewardPopup(), nullptr);
    ASSERT_TRUE(app.tap(rewardPopup()->claimBtn->path()));
    app.advance(1.5f);
  }
};

TEST_F(ChallengeGiftTest, WinningTheTenthLevelPaysGiftTwoThenTurnsThePage) {
  setPlayer(61, 10, 0);
  player().life = 0;
  ChallengeGiftDue::recordWin(10);  // as the win popup does before it saves
  setPlayer(61, 11, 0);
  ConstValue::playNext = true;
  ChallengeLayer* page = open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->page, 0);
  EXPECT_EQ(page->challengeLevel, 10);
  EXPECT_TRUE(page->busy());
  EXPECT_FALSE(ConstValue::playNext);
  ASSERT_TRUE(app.tap(giftButton(2)));
  app.advance(1.1f);
  ASSERT_NE(rewardPopup(), nullptr) << "0.5 s for the tick, 0.5 s for the gift's glow";
  DataManager::forget();
  EXPECT_EQ(player().coin, 2000) << "credited and saved before it shows";
  EXPECT_EQ(player().life, 2);
  EXPECT_EQ(player().tool_add5, 1);
  ASSERT_TRUE(ChallengeGiftDue::recorded());
  EXPECT_TRUE(ChallengeGiftDue::recorded()->credits.empty());
  EXPECT_EQ(ChallengeGiftDue::recorded()->packs, (std::vector<int32_t>{2}));

  claim();
  ASSERT_TRUE(packShown()) << "then the pack, one level up";
  EXPECT_TRUE(ChallengeGiftDue::recorded()->paid()) << "the pack was drawn before it showed";
  closePack();
  EXPECT_FALSE(ChallengeGiftDue::recorded()) << "paid in full";
  EXPECT_EQ(layer()->page, 1) << "the next page";
  EXPECT_EQ(layer()->challengeLevel, 1);
}

TEST_F(ChallengeGiftTest, AClosedGamesNextOpeningPaysOnlyWhatWasMissing) {
  setPlayer(100, 11, 500);
  ChallengeGift due = ChallengeGiftDue::of(10, 2, {{{0, 2000}, {22, 2}}});
  due.credits.clear();  // the coins were credited, one of the two packs drawn
  due.packs = {2};
  ChallengeGiftDue::record(due);
  open();
  EXPECT_EQ(rewardPopup(), nullptr) << "nothing left to credit";
  ASSERT_TRUE(packShown());
  closePack();
  EXPECT_FALSE(ChallengeGiftDue::recorded());
  DataManager::forget();
  EXPECT_EQ(player().coin, 500);
  EXPECT_EQ(layer()->page, 1);
}

TEST_F(ChallengeGiftTest, AGiftOfAWinThatWasNeverSavedIsDropped) {
  setPlayer(100, 10, 500);
  ChallengeGiftDue::recordWin(10);
  ASSERT_TRUE(ChallengeGiftDue::recorded());
  open();
  app.advance(2);
  EXPECT_EQ(rewardPopup(), nullptr);
  EXPECT_FALSE(ChallengeGiftDue::recorded()) << "the level is still to play";
  DataManager::forget();
  EXPECT_EQ(player().coin, 500);
}

TEST_F(ChallengeGiftTest, AGiftOfPacksOnlyOpensTheEmptyRewardPopupFirst) {
  setPlayer(100, 8, 500);
  ChallengeGiftDue::record(ChallengeGiftDue::of(7, 1, {{{21, 2}}}));
  ConstValue::playNext = true;
  open();
  app.advance(1.1f);
  ASSERT_NE(rewardPopup(), nullptr);
  EXPECT_TRUE(rewardPopup()->rewardDicts.empty());
  claim();
  ASSERT_TRUE(packShown());
  closePack();
  ASSERT_TRUE(packShown()) << "the second pack";
  closePack();
  EXPECT_FALSE(packShown());
  EXPECT_FALSE(ChallengeGiftDue::recorded());
  EXPECT_FALSE(layer()->busy());
}

TEST(ChallengeGiftDue, ADamagedRecordIsDroppedWithALogLine) {
  HeadlessApp app;
  engine::Prefs::global().setString(ChallengeGiftDue::PREF, "{\"level\": 99}");
  EXPECT_FALSE(ChallengeGiftDue::recorded());
  EXPECT_FALSE(engine::Prefs::global().hasKey(ChallengeGiftDue::PREF));
}

}  // namespace
