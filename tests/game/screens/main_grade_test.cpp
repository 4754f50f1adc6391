/*
 * Walks through the home screen's tutorial at levels 2, 4, 9, 13 and 21, and checks which feature
 * buttons each level shows. A walk sets up what a won level leaves behind, opens the home screen,
 * lets the map's advance finish, then reads the overlay's bubble and taps where the player would.
 * Progress is spread over gradeStep, the ConstValue statics and the saved player and timer
 * records, so the state has to be set before openHome runs the entry sequence. The waits add up
 * animation lengths, and a changed duration in the screen has to be matched here.
 */
#include "game/screens/main_grade.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/prefs.h"
#include "engine/widgets.h"
#include "game/features/harvest/harvest_layer.h"
#include "game/frame/grade_ctrl.h"
#include "game/screens/page_view.h"
#include "home_fixture.h"

namespace {

using home_test::HomeFixture;

constexpr const char* OVERLAY = "Scene/Canvas/grade";

class MainGradeTest : public HomeFixture {
 protected:
  // Two map lists are enough, as the highest level reached here is 21, the first of the second
  // list.
  explicit MainGradeTest(HeadlessOptions options = {}) : HomeFixture(options) {
    for (int scene = 0; scene < 2; ++scene) writeMapList(scene);
    ConstValue::firstEnterMain = false;
  }
  // Back from winning `won`; the map's advance ends in the tutorial.
  void wonLevel(int won) {
    // curlevel is the next level to play, so a win of 12 leaves 13. The map index is reset last,
    // once the new level is in place.
    player().curlevel = won + 1;
    ConstValue::playNext = true;
    ConstValue::winCount = won > 10 ? 1 : 0;  // the win popup counts the run's wins above level 10
    ConstValue::starNum = 3;
    StartScene::ReSetMapIndex();
  }
  // Runs the advance to its end (the star flight, the marker, the start button's bounce).
  void throughTheAdvance() { app.advance(0.5f + 2.2f + 0.5f + 1.0f + 0.9f); }
  // A hidden overlay counts as none, so a null result means that nothing is shown, not that the
  // node is gone. Call it again after every step instead of keeping the pointer.
  GradeCtrl* overlay() {
    engine::Node* node = app.find(OVERLAY);
    return node && node->activeInHierarchy() ? node->getComponent<GradeCtrl>() : nullptr;
  }
  // The bubble's words (the overlay wraps them into lines).
  std::string overlayText() {
    // The placeholder turns a missing overlay into a readable mismatch instead of a null
    // dereference.
    if (!overlay()) return "<no overlay>";
    std::string words = overlay()->text.as<engine::Text>()->text();
    std::replace(words.begin(), words.end(), '\n', ' ');
    return words;
  }
  bool tapHole() { return app.tap(std::string(OVERLAY) + "/maskObject/maskBtn"); }
  // True while the full-screen panel holds back input. The node is used unchecked, so a home
  // screen must be open.
  bool blocked() { return app.find("Scene/Canvas/panel")->active(); }
  MainGrade& grade() { return *ConstValue::main->mainGrade; }
  std::string shownCoins() { return text("Scene/Canvas/topBg/coinBg/Text"); }
};

// The neighbouring rows pin the exact opening levels of the chest (3), the garden (4) and the
// video (14). For the missions they only show that the button is hidden at 4 and present at 13.
TEST_F(MainGradeTest, TheButtonsOfFeaturesNotOpenYetAreHidden) {
  const struct {
    int level;
    bool chest, harvest, video, missions;
  } cases[] = {{2, false, false, false, false}, {3, true, false, false, false},
               {4, true, true, false, false},   {13, true, true, false, true},
               {14, true, true, true, true}};
  for (const auto& c : cases) {
    player().curlevel = c.level;
    StartScene::ReSetMapIndex();
    openHome();
    EXPECT_EQ(ui("starCheckBtn")->active(), c.chest) << c.level;
    EXPECT_EQ(ui("harvestBtn")->active(), c.harvest) << c.level;
    EXPECT_EQ(ui("videoBtn")->active(), c.video) << c.level;
    EXPECT_EQ(ui("taskBtn")->active(), c.missions) << c.level;
  }
}

TEST_F(MainGradeTest, LevelTwoPaysExactly8000WhenTheOverlayGoesAndCountsThemIn) {
  player().coin = 40;
  wonLevel(1);
  openHome();
  throughTheAdvance();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlayText(), "Great！Here are 8000 coins for you!");
  EXPECT_FALSE(overlay()->maskObject->active()) << "no window, no arrow";
  EXPECT_FALSE(overlay()->jiantou->active());
  EXPECT_EQ(player().coin, 40) << "the gift waits for the tap";
  EXPECT_TRUE(app.tap(std::string(OVERLAY) + "/panel"));
  app.advanceFrames(1);
  EXPECT_EQ(player().coin, 8040);
  // Dropping the record in memory makes the next player() read the file, which proves that the
  // gift was saved.
  DataManager::forget();
  EXPECT_EQ(player().coin, 8040) << "saved as the overlay went";
  EXPECT_EQ(shownCoins(), "40");
  // The shown counter lags behind the balance: it starts at 40 and gains 8000 / 10 = 800 with the
  // first landing, giving 840.
  app.advance(0.1f + 0.6f + 0.02f);
  EXPECT_EQ(shownCoins(), "840") << "each landing adds a tenth";
  app.advance(0.95f);
  EXPECT_EQ(shownCoins(), "8,040") << "the counter ends at the stored balance";
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlayText(), "Continue playing levels!");
  EXPECT_EQ(ui("startBtn"), nullptr) << "the start button was lifted above the overlay";
  engine::Node* start = app.find("Scene/Canvas/startBtn");
  ASSERT_NE(start, nullptr);
  // The last sibling is drawn on top, which puts the button above the overlay and within reach of
  // the tap.
  EXPECT_EQ(start->siblingIndex(), static_cast<int>(start->parent()->childCount()) - 1);
  EXPECT_EQ(grade().gradeStep, 2);
  EXPECT_TRUE(app.tap("Scene/Canvas/startBtn"));
  app.advance(0.5f);
  EXPECT_EQ(app.app().scenes().currentName(), "GameScene");
}

TEST_F(MainGradeTest, LevelTwoWithoutTheAdvanceShowsNothingUnlessTheGiftIsOwed) {
  player().curlevel = 2;
  openHome();
  app.advance(3);
  EXPECT_EQ(overlay(), nullptr);

  // The gift is remembered in the preferences, apart from the player record. Reopening the home
  // screen with the key set shows the step again, and paying removes the key so that the gift
  // cannot come twice.
  engine::Prefs::global().setInt(MainGrade::COIN_GIFT_OWED, 1);  // the game was closed during the coin step
  ASSERT_TRUE(app.loadScene("StartScene"));
  openHome();
  app.advanceFrames(2);
  ASSERT_NE(overlay(), nullptr);
  app.tap(std::string(OVERLAY) + "/panel");
  EXPECT_EQ(player().coin, 8000);
  EXPECT_FALSE(engine::Prefs::global().hasKey(MainGrade::COIN_GIFT_OWED));
}

// The steps cross two pages: the first tap slides to the garden on page 0, the last one slides
// back to the map. The blocking panel has to be up while a step waits on the map or a harvest
// runs, and down once the player is free to move.
TEST_F(MainGradeTest, TheGardenStepsOfLevelFour) {
  wonLevel(3);
  openHome();
  throughTheAdvance();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlayText(), "Waho, You unlock the Rose Garden!");
  EXPECT_NE(HarvestLayer::onHomePage(app.find("Scene/Canvas")), nullptr) << "the garden takes the tutorial's calls";
  EXPECT_TRUE(blocked());
  EXPECT_EQ(overlay()->maskObject->position(), (engine::Vec2{-292, -593}));
  EXPECT_TRUE(tapHole());
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(blocked());
  app.advance(0.55f);
  EXPECT_EQ(ConstValue::pageView->currentPageIndex, 0);
  EXPECT_EQ(overlayText(), "Get coins reward!");
  const int32_t coinsBefore = player().coin;
  EXPECT_TRUE(tapHole());
  EXPECT_EQ(player().coin, coinsBefore + 2000) << "the tutorial's tap collects the ripe garden";
  // A direct second collect stands in for a quick extra tap; the garden is no longer ripe and pays
  // nothing.
  HarvestLayer::onHomePage(app.find("Scene/Canvas"))->collectClick();
  EXPECT_EQ(player().coin, coinsBefore + 2000) << "once";
  EXPECT_TRUE(blocked());
  // The harvest plays out before the next bubble, which appears between 5.4 and 5.6 seconds after
  // the tap.
  app.advance(5.4f);
  EXPECT_EQ(overlay(), nullptr);
  app.advance(0.2f);
  EXPECT_EQ(overlayText(), "You can havest once an hour.");
  EXPECT_TRUE(tapHole());
  EXPECT_EQ(overlayText(), "Now, let's play the next level.");
  EXPECT_TRUE(tapHole());
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(blocked());
  app.advance(0.5f);
  EXPECT_EQ(ConstValue::pageView->currentPageIndex, PageView::MAP_PAGE);
  EXPECT_EQ(grade().gradeStep, 4);
}

TEST_F(MainGradeTest, LevelNineOpensTheFullStarChest) {
  // 18 stars and the 3 just won make 21, past the 20 that fill the chest.
  player().stars = 18;
  wonLevel(8);
  openHome();
  throughTheAdvance();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlayText(), "Your Star Chest is full!");
  EXPECT_TRUE(blocked());
  EXPECT_EQ(overlay()->jiantou->rotation(), 180) << "the arrow turned to point up at the chest";
  EXPECT_TRUE(tapHole());
  app.advanceFrames(1);
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(blocked());
  EXPECT_NE(app.find("Scene/Canvas/starReward"), nullptr);
}

TEST_F(MainGradeTest, LevelThirteenAfterTheAlbumStepShowsNothing) {
  // With the album step already marked as done no overlay takes charge of the screen, so the panel
  // must be lifted without it.
  timers().gradePaster = true;
  wonLevel(12);
  openHome();
  throughTheAdvance();
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(blocked()) << "the map frees the screen";
  EXPECT_EQ(grade().gradeStep, 0);
}

// Three stretches in a fixed order: the free pack and its stickers, the album step, then the
// missions. gradeStep goes from 3 after the album tap to 5 when the missions button is tapped and
// 6 when the last bubble shows.
TEST_F(MainGradeTest, LevelThirteenWalksFromTheAlbumToTheMissions) {
  wonLevel(12);
  openHome();
  throughTheAdvance();
  // The free sticker pack comes first; the album step follows when its popup closes.
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_TRUE(app.tap("Scene/Canvas/startPasterPack/bg/freeBtn"));
  app.advance(0.4f + 2.0f + 0.2f * 5 + 0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/pasterReward/root/okBtn"));
  EXPECT_EQ(overlay(), nullptr) << "the stickers are collected first";
  app.advance(0.2f * 5 + 0.7f);
  EXPECT_EQ(opened("pasterReward"), 0);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlayText(), "You get some pasters!");
  EXPECT_TRUE(tapHole());
  EXPECT_EQ(grade().gradeStep, 3);
  EXPECT_FALSE(blocked());
  // Forgetting the timers forces a read from the file, so both marks are known to be saved and not
  // just held in memory.
  TimeManger::forget();
  EXPECT_TRUE(timers().gradePaster);
  EXPECT_EQ(timers().welcomeDay, TimeManger::today()) << "no welcome-back gift today";
  app.advance(0.5f);
  EXPECT_EQ(ConstValue::pageView->currentPageIndex, 3);

  // The missions part waits until the player returns to the map by its tab.
  EXPECT_TRUE(app.tap("Scene/Canvas/bottomBg/tab2"));
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlayText(), "Complete daily tasks to earn stickers packs");
  EXPECT_TRUE(blocked());
  app.advance(1.05f);
  // While lifted, the button is a child of the Canvas and missing from mainUi; after the tap it is
  // looked up in mainUi again.
  ASSERT_NE(app.find("Scene/Canvas/taskBtn"), nullptr) << "the missions button is lifted above the overlay";
  EXPECT_TRUE(app.tap("Scene/Canvas/taskBtn"));
  EXPECT_EQ(grade().gradeStep, 5);
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(blocked());
  EXPECT_NE(ui("taskBtn"), nullptr) << "back in its place";
  EXPECT_EQ(opened("page4"), 1) << "the missions page opened";
  app.advance(0.85f);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlayText(), "Completed mission give you progress towards the sticker packs.");
  EXPECT_EQ(grade().gradeStep, 6);
}

// Level 21 is due both a rating request and a tutorial step. The request goes first, and the
// overlay follows in the same moment that the request is turned down.
TEST_F(MainGradeTest, LevelTwentyOneShowsTheChallengeAfterTheRatingRequest) {
  wonLevel(20);
  openHome();
  throughTheAdvance();
  ASSERT_NE(app.find("Scene/Canvas/rate"), nullptr);
  EXPECT_TRUE(app.tap("Scene/Canvas/rate/bg/badBtn"));
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlayText(), "Well done! Challenging levels unlock.complete all to get more coins and prizes.");
  EXPECT_TRUE(blocked());
  app.advance(1.05f);
  EXPECT_NE(app.find("Scene/Canvas/challengeBtn"), nullptr);
  EXPECT_TRUE(app.tap("Scene/Canvas/challengeBtn"));  // no challenge screen yet: only its toast
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(blocked());
  EXPECT_NE(ui("challengeBtn"), nullptr);
}

class NarrowHomeGrade : public MainGradeTest {
 protected:
  NarrowHomeGrade() : MainGradeTest(HeadlessOptions{.width = 648, .height = 1280}) {}
};

// Only y is stretched, here by 1.1: -200 becomes -220 and 100 becomes 110, while x stays at 30.
TEST_F(NarrowHomeGrade, AnAdjustedPointMovesAwayFromTheMiddleAsTheOverlayShrinks) {
  EXPECT_NEAR(MainGrade::getActualPoint({0, -200}).y, -220, 1e-3);
  EXPECT_NEAR(MainGrade::getActualPoint({30, 100}).x, 30, 1e-3);
  EXPECT_NEAR(MainGrade::getActualPoint({30, 100}).y, 110, 1e-3);
}

}  // namespace
