// The challenge track's pages: which page and level a saved level shows, the
// locks and their toasts, the done ticks and the opened gifts, the entry
// animation of the very first opening, and the start popup's fee.
#include "game/features/challenge/challenge_layer.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "game/features/challenge/challenge_fixture.h"
#include "engine/resources.h"
#include "game/features/challenge/challenge_configs.h"
#include "game/features/challenge/challenge_mgr.h"
#include "game/frame/gift_box_small.h"
#include "support/temp_assets.h"

namespace {

using challenge_test::ChallengeFixture;

// Covers how a saved challenge level becomes a page and a level on it, and what a tap there leads
// to. The first test checks placeOf() alone; the others set a main level, a saved challenge level
// and a coin balance with setPlayer(), open the track's scene, then tap buttons and read the
// popup, toast or saved coins. setPlayer() must come before open(), because the page is chosen as
// the scene opens.
TEST(ChallengePlace, ASavedLevelShowsItsPageAndThePagesLevel) {
  struct Case {
    int32_t saved;
    bool playNext;
    ChallengePlace place;
  };
  // Pages count from zero and hold ten levels: saved 11 gives page (11 - 1) / 10 = 1 and level (11
  // - 1) % 10 + 1 = 1. A place level of 11 means that all ten on the page are done. Saved 0 is
  // treated like 1.
  const Case cases[] = {
      {0, false, {0, 1}},   {1, false, {0, 1}},  {11, false, {1, 1}},
      {11, true, {0, 11}},  // right after winning level 10: its page, with the win still to show
      {71, false, {6, 11}}, // every level done: the last page, all ticked
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChallengeLayer::placeOf(c.saved, c.playNext), c.place) << c.saved << (c.playNext ? " after a win" : "");
}

using ChallengeLayerTest = ChallengeFixture;

TEST_F(ChallengeLayerTest, APageLockedByTheMainLevelToastsItsUnlockLevel) {
  // Level 11 is the first of page 1, so the tapped button is the current level and only the main
  // level, one short of 61, refuses it.
  setPlayer(60, 11, 1000);
  ChallengeLayer* page = open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->page, 1);
  ASSERT_TRUE(app.tap(levelButton(0)));
  app.advanceFrames(1);
  EXPECT_EQ(toast(), "Reach level 61 to Unlock!");
  EXPECT_EQ(startPopup(), nullptr);
}

TEST_F(ChallengeLayerTest, OnlyTheCurrentLevelOpensItsStartPopup) {
  // Saved 13 is level 3 of page 1, and main level 61 is just enough to unlock that page. Buttons
  // count from zero: button 4 is a level ahead, button 0 a done one and button 2 the current one.
  setPlayer(61, 13, 1000);
  ChallengeLayer* page = open();
  ASSERT_EQ(page->challengeLevel, 3);
  ASSERT_TRUE(app.tap(levelButton(4)));
  app.advanceFrames(1);
  EXPECT_EQ(toast(), "The level is not unlocked!");
  // Lets the first toast go, or the check for an empty toast below would read its text.
  app.advance(2);
  ASSERT_TRUE(app.tap(levelButton(0)));
  app.advanceFrames(1);
  EXPECT_EQ(startPopup(), nullptr) << "a done level does nothing";
  EXPECT_EQ(toast(), "");
  ASSERT_TRUE(app.tap(levelButton(2)));
  app.advanceFrames(1);
  ASSERT_NE(startPopup(), nullptr);
  EXPECT_EQ(startPopup()->challengeData->level, "2-3");
  EXPECT_EQ(ConstValue::windCost, page->config->config.windCost) << "the page's booster prices";
}

TEST_F(ChallengeLayerTest, DoneLevelsAreTickedAndGiftsOpenedAfterTheirLevel) {
  struct Case {
    int32_t saved;
    bool opened[3];
  };
  // The gifts belong to levels 4, 7 and 10. Saved 4 means level 4 is still to play, so its gift
  // stays shut; saved 5 opens it and saved 8 opens the second.
  const Case cases[] = {{4, {false, false, false}}, {5, {true, false, false}}, {8, {true, true, false}}, {71, {true, true, true}}};
  for (const Case& c : cases) {
    setPlayer(500, c.saved, 0);
    ChallengeLayer* page = open();
    ASSERT_NE(page, nullptr);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(page->liheBtn[static_cast<size_t>(k)]->children()[1]->active(), c.opened[k]) << c.saved << " gift " << k;
    // For saved 8 this gives 7 ticks. Saved 71 needs its own case, since (71 - 1) % 10 is 0
    // although all ten levels of the last page are done.
    const int32_t done = c.saved == 71 ? 10 : (c.saved - 1) % 10;
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(page->lvBtns[static_cast<size_t>(i)]->children()[1]->active(), i < done) << c.saved << " level " << i;
  }
}

TEST_F(ChallengeLayerTest, AfterTheLastLevelTheButtonsDoNothing) {
  setPlayer(500, 71, 5000);
  ChallengeLayer* page = open();
  EXPECT_EQ(page->page, 6);
  for (int i : {0, 9}) {
    ASSERT_TRUE(app.tap(levelButton(i)));
    app.advanceFrames(1);
    EXPECT_EQ(startPopup(), nullptr);
    EXPECT_EQ(toast(), "");
  }
}

TEST_F(ChallengeLayerTest, TheEntryAnimationPlaysOnTheFirstOpeningOnly) {
  setPlayer(21, 1, 0);
  // With false, open() leaves the first-opening mark unset, so the animation plays and the game
  // itself has to write the mark checked below.
  ChallengeLayer* page = open(false);
  EXPECT_EQ(engine::Prefs::global().getInt(ChallengeLevel::FIRST_OPEN), 1);
  engine::Node* lastGift = page->liheBtn[2].get();
  app.advance(2.3f);
  EXPECT_EQ(lastGift->scale().x, 0) << "the last gift pops in at 2.4 s";
  EXPECT_GT(page->lvBtns[9]->scale().x, 0);
  app.advance(0.6f);
  EXPECT_FLOAT_EQ(lastGift->scale().x, 1);

  // The scene is loaded again, so the gift is looked up through the new page and not through
  // lastGift.
  page = open();
  EXPECT_FLOAT_EQ(page->liheBtn[2]->scale().x, 1) << "the second opening shows the page at once";
}

TEST_F(ChallengeLayerTest, WithoutTheFeePlayOpensTheShopAndSpendsNothing) {
  // One coin less than the fee of 200.
  setPlayer(21, 1, 199);
  open();
  ASSERT_TRUE(app.tap(levelButton(0)));
  app.advance(0.6f);
  ASSERT_NE(startPopup(), nullptr);
  ASSERT_TRUE(app.tap(startPopup()->playBtn->path()));
  app.advance(1);
  DataManager::forget();
  EXPECT_EQ(player().coin, 199);
  EXPECT_FALSE(ConstValue::isChallenge);
  EXPECT_EQ(app.app().scenes().currentName(), ChallengeLevel::NAME);
}

TEST_F(ChallengeLayerTest, PlayPaysTheFeeOnceAndOpensTheChallengeTable) {
  setPlayer(21, 1, 1000);
  open();
  ASSERT_TRUE(app.tap(levelButton(0)));
  app.advance(0.6f);
  // The path is kept as a string because the popup may be gone by the later taps, and startPopup()
  // would then return null. For the same reason those taps are not asserted.
  const std::string play = startPopup()->playBtn->path();
  ASSERT_TRUE(app.tap(play));
  app.tap(play);  // a second tap during the fade
  app.advanceFrames(3);
  app.tap(play);
  DataManager::forget();
  EXPECT_EQ(player().coin, 800) << "the fee, once, saved";
  EXPECT_EQ(player().challengeLevel, 1);
  ASSERT_TRUE(ConstValue::isChallenge);
  ASSERT_NE(ConstValue::challengeData, nullptr);
  EXPECT_EQ(ConstValue::challengeData->level, "1-1");
  app.advance(1);
  EXPECT_EQ(app.app().scenes().currentName(), ChallengeLevel::GAME_SCENE);
  engine::Node* strip = app.find("Scene/Canvas/challengeStrip");
  ASSERT_NE(strip, nullptr);
  auto* tracker = strip->getComponent<ChallengeMgr>();
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->targetNum, static_cast<int32_t>(ConstValue::challengeData->target.size()));
}

TEST_F(ChallengeLayerTest, AFaultyPageOrLevelFileToastsAndTakesNoFee) {
  struct Case {
    const char* fault;
    const char* file;
    const char* text;
  };
  const Case cases[] = {
      {"a page configuration that is not JSON", "data/ChallengeConfig0.json", "{"},
      {"a level file that is not JSON", "challenge_maps/map1.json", "{"},
  };
  for (const Case& c : cases) {
    TempAssets broken;
    broken.write(c.file, c.text);
    auto roots = engine::Resources::global().roots();
    // The broken folder goes in front so that its file is found before the real one. The cache is
    // cleared as well, or a copy loaded earlier could hide the fault.
    roots.insert(roots.begin(), broken.root());
    engine::Resources::global().setRoots(roots);
    engine::Resources::global().clearCache();
    setPlayer(21, 1, 1000);
    open();
    app.advance(2);  // a toast of the opening goes
    ASSERT_TRUE(app.tap(levelButton(0)));
    app.advance(0.6f);
    // The popup is optional here: a fault may already show its toast on the level button, or only
    // once play is tapped. Both ways must end with the same toast and no fee.
    if (TargetStart* start = startPopup()) {
      ASSERT_TRUE(app.tap(start->playBtn->path()));
    }
    app.advanceFrames(1);
    EXPECT_EQ(toast(), ChallengeConfigs::UNREADABLE) << c.fault;
    app.advance(1);
    DataManager::forget();
    EXPECT_EQ(player().coin, 1000) << c.fault;
    EXPECT_FALSE(ConstValue::isChallenge) << c.fault;
    // The root is taken out before the temporary folder goes out of scope, so the next case meets
    // only its own fault.
    roots.erase(roots.begin());
    engine::Resources::global().setRoots(roots);
    engine::Resources::global().clearCache();
  }
}

TEST_F(ChallengeLayerTest, AGiftPreviewListsItsItemsAndASecondOneWaits) {
  setPlayer(21, 1, 0);
  ChallengeLayer* page = open();
  // The handler is called directly, so the second call below reaches it whether or not the open
  // preview covers the button.
  page->OnLiheClick(1);
  app.advanceFrames(1);
  auto previews = [this] {
    int n = 0;
    for (const auto& child : app.find("Scene/Canvas")->children()) n += child->getComponent<GiftBoxSmall>() ? 1 : 0;
    return n;
  };
  ASSERT_EQ(previews(), 1);
  EXPECT_FLOAT_EQ(page->giftBoxShow->scale().x, 0.8f);
  page->OnLiheClick(2);
  app.advanceFrames(1);
  EXPECT_EQ(previews(), 1) << "one preview at a time";
}

}  // namespace
