/*
 * Checks the home screen's own rules: what a start costs, when the star chest, the rating request
 * and the offers appear, and what the first visit of a day resets. Tests write the player and
 * timer records, call at() to place the player on the map, and only then open the screen, because
 * its entry sequence reads that state. Where a table of cases reopens the screen, counters in
 * ConstValue outlive each scene and are set again for every case.
 */
#include "game/screens/main_scene.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/utils.h"
#include "game/services/app_settings.h"
#include "home_fixture.h"
#include "support/loopback_server.h"

namespace {

using home_test::HomeFixture;
using testing_support::LoopbackServer;
using testing_support::reply;

class MainSceneTest : public HomeFixture {
 protected:
  void SetUp() override {
    for (int scene = 0; scene < 3; ++scene) writeMapList(scene);
    // These levels are won with one tap; levels 4 and 30 are left out, and the test of broken
    // files deals with them.
    for (int n : {2, 9, 21, 25, 41, 50, 61}) writeLevel(n);
    // The path names the template, but opened() looks for its last part, such as "freeplay".
    for (const char* popup : {"package/freeplay", "Prefabs/rate", "package/limitedpack", "package/welcomepack",
                              "package/luxury"})
      writePopup(popup);
  }
  // Call it before openHome; the map index is reset only after the level has changed.
  void at(int level) {
    player().curlevel = level;
    StartScene::ReSetMapIndex();
  }
  std::string startText(const std::string& path) { return text("Scene/Canvas/PageView/content/mapPage/mainUi/startBtn/" + path); }
  bool tapStart() { return app.tap("Scene/Canvas/PageView/content/mapPage/mainUi/startBtn"); }
};

// With no lives left the start is paid in coins, and 85 percent of 1000 is 850. A balance of 849
// is one coin short and opens the offer; 1000 leaves 150. isTouch must stay false after the
// refusal, or the second tap could not start the level.
TEST_F(MainSceneTest, WithoutLivesTheDiscountedWindowTakes85PercentOfThePrice) {
  at(2);  // a price of 1000 coins
  timers().CostUnlimitTime = engine::LocalClock::now();
  timers().CostContinueCount = 600;
  player().life = 0;
  player().coin = 849;
  MainScene& home = openHome();
  EXPECT_EQ(MainScene::startPrice(2), 850);
  EXPECT_TRUE(app.find("Scene/Canvas/PageView/content/mapPage/mainUi/startBtn/costOffNode")->activeInHierarchy());
  EXPECT_EQ(startText("costOffNode/cost"), "850");
  EXPECT_TRUE(tapStart());
  EXPECT_EQ(opened("freeplay"), 1) << "too few coins: the free-play offer opens";
  EXPECT_EQ(player().coin, 849) << "and nothing is spent";
  EXPECT_FALSE(home.isTouch);

  player().coin = 1000;
  EXPECT_TRUE(tapStart());
  EXPECT_EQ(player().coin, 150);
  EXPECT_TRUE(home.isTouch);
  app.advance(0.5f);
  EXPECT_EQ(app.app().scenes().currentName(), "GameScene");
}

// A life is used even though 5000 coins would cover the price; coins are the fallback for a player
// without lives.
TEST_F(MainSceneTest, AStartSpendsALifeFirst) {
  at(2);
  player().life = 3;
  player().coin = 5000;
  openHome();
  EXPECT_EQ(startText("lifeNode/cost"), "3");
  EXPECT_TRUE(tapStart());
  EXPECT_EQ(player().life, 2);
  EXPECT_EQ(player().coin, 5000);
  EXPECT_EQ(startText("lifeNode/cost"), "2");
  tapStart();
  EXPECT_EQ(player().life, 2) << "a second tap while leaving starts nothing";
}

// The three cases fail at different points: a level file that does not parse, a list entry whose
// level is not a number, and a list with no entry for the level. In each the check has to come
// before the payment, so both lives remain and no scene is queued.
TEST_F(MainSceneTest, AMissingOrBrokenNextLevelKeepsThePlayerHomeWithNothingSpent) {
  const struct {
    const char* what;
    int level;
    const char* file;  // written broken
    const char* text;
  } cases[] = {{"broken level file", 4, "Maps/map4.json", "{\"level\": 4"},
               {"broken map list", 2, "data/lv_da_1_20.json", "{\"list\": [{\"lv\": \"x\"}]}"},
               {"short map list", 30, "data/lv_da_21_50.json", "{\"list\": []}"}};
  for (const auto& c : cases) {
    write(c.file, c.text);
    at(c.level);
    player().life = 2;
    openHome();
    // Cleared so that a flag left by the previous case cannot pass for this case's toast.
    Utils::isLoadAding = false;
    EXPECT_TRUE(tapStart());
    EXPECT_EQ(player().life, 2) << c.what;
    EXPECT_EQ(app.app().scenes().queuedName(), "") << c.what;
    EXPECT_TRUE(Utils::isLoadAding) << c.what << ": the toast shows";
    app.advance(2);
    EXPECT_EQ(app.app().scenes().currentName(), MainScene::NAME) << c.what;
  }
}

TEST_F(MainSceneTest, TheStarChestOpensAndPulsesAtTwenty) {
  at(5);
  player().stars = 19;
  MainScene& home = openHome();
  EXPECT_EQ(text("Scene/Canvas/PageView/content/mapPage/mainUi/starCheckBtn/starTxt"), "19/20");
  // 19 + 3 = 22 passes the 20 needed, and the label shows the surplus instead of stopping at 20.
  home.addStarChest(3);
  EXPECT_EQ(text("Scene/Canvas/PageView/content/mapPage/mainUi/starCheckBtn/starTxt"), "22/20");
  EXPECT_TRUE(ui("starCheckBtn/open")->active());
  EXPECT_FALSE(ui("starCheckBtn/star")->active());
  EXPECT_TRUE(home.isStarBoxFinish);
  app.advance(0.3f);
  EXPECT_GT(ui("starCheckBtn")->scale().x, 1.0f) << "the pulse runs";
  // killById returns how many tweens it stopped; exactly one means that the pulse was not started
  // twice.
  EXPECT_EQ(engine::tween::killById(MainScene::CHEST_TWEEN), 1);
}

// The sprite number is the map index modulo 6, plus 1: 7 gives 2, 12 starts over at 1, and 17
// gives 6.
TEST_F(MainSceneTest, TheBackgroundRepeatsSixGardensAlongTheMap) {
  at(5);
  const struct {
    int mapIndex;
    const char* sprite;
  } cases[] = {{0, "ui_bg/bg1_1"}, {7, "ui_bg/bg2_1"}, {12, "ui_bg/bg1_1"}, {17, "ui_bg/bg6_1"}};
  MainScene& home = openHome();
  for (const auto& c : cases) {
    timers().mapIndex = c.mapIndex;
    home.RefreshMap();
    EXPECT_EQ(home.mainBg.as<engine::Image>()->sprite(), c.sprite) << c.mapIndex;
  }
}

// The request is due when a multiple of twenty levels has been passed, so at 21, 41 and 61 but not
// at 20 or 25. Level 1 has passed none, and a player who has rated is not asked again at 41.
TEST_F(MainSceneTest, TheRatingRequestComesEveryTwentyLevelsUntilRated) {
  const struct {
    int level;
    bool rated;
    bool asked;
  } cases[] = {{21, false, true}, {41, false, true}, {61, false, true}, {20, false, false},
               {25, false, false}, {1, false, false}, {41, true, false}};
  for (const auto& c : cases) {
    at(c.level);
    timers().isRate = c.rated;
    MainScene& home = openHome();
    EXPECT_EQ(home.ShowRate(), c.asked) << "level " << c.level;
    EXPECT_EQ(opened("rate"), c.asked ? 1 : 0) << "level " << c.level;
  }
}

// Losses 3, 6 and 9 bring an offer; 12 would be next, but three have been shown by then.
// showPackCount keeps that tally across the reopened screens, so it starts from 0 for each level.
TEST_F(MainSceneTest, LoseBackOffersComeAfterEveryThirdLossThreeTimesARunFromLevelTen) {
  for (int level : {50, 9}) {
    ConstValue::showPackCount = 0;
    std::vector<int> offeredAt;
    for (int loss = 1; loss <= 12; ++loss) {
      at(level);
      ConstValue::loseBackMain = true;
      ConstValue::loseCount = loss;
      ConstValue::firstEnterMain = false;
      openHome();
      // Any of the three packs counts, since the rule under test is when an offer comes and not
      // which one.
      if (opened("limitedpack") + opened("welcomepack") + opened("luxury") > 0) offeredAt.push_back(loss);
    }
    if (level == 50)
      EXPECT_EQ(offeredAt, (std::vector<int>{3, 6, 9}));
    else
      EXPECT_TRUE(offeredAt.empty()) << "no offer below level 10";
  }
}

TEST_F(MainSceneTest, TheFirstHomeOfANewDayResetsTheHelpsGiven) {
  at(25);
  player().todayHelps = 3;
  // A stored day that differs from today is what triggers the reset, and today's number is then
  // stored.
  timers().teamHelpsTime = TimeManger::today() - 1;
  openHome();
  EXPECT_EQ(player().todayHelps, 0);
  EXPECT_EQ(timers().teamHelpsTime, TimeManger::today());
  EXPECT_TRUE(ConstValue::main->featureButton("challengeBtn")->active()) << "the challenge opens above level 20";
}

TEST_F(MainSceneTest, ANewPlayerGetsADisplayNameAndTheAvatarOfTheRecord) {
  at(2);
  player().icon = 4;
  MainScene& home = openHome();
  const std::string name = player().name.value_or("");
  ASSERT_EQ(name.rfind("user", 0), 0u) << name;
  // The digits follow the four letters of "user"; the upper bound is exclusive.
  const int number = std::stoi(name.substr(4));
  EXPECT_GE(number, 100000);
  EXPECT_LT(number, 9999999);
  EXPECT_EQ(home.iconImage.as<engine::Image>()->sprite(), "team/teamPrfab/txk_4");
  EXPECT_EQ(text("Scene/Canvas/topBg/nameText"), name);
}

TEST_F(MainSceneTest, AConfiguredTimeAddressGivesTheReferenceDate) {
  LoopbackServer server(reply("200 OK", "", "Date: Tue, 15 Dec 2026 08:12:31 GMT\r\n"));
  // The address must be set before the screen opens, as the entry sequence sends the request.
  AppSettings::set(AppSettings::TIME_URL, server.url("/"));
  at(5);
  openHome();
  EXPECT_EQ(ConstValue::netDayOfYear, TimeManger::today()) << "the local date until the answer";
  // The answer arrives over a real socket, so frames are run until the month changes, for 3
  // seconds at most.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (ConstValue::netDateTime.month() != 12 && std::chrono::steady_clock::now() < deadline) app.advanceFrames(1);
  EXPECT_EQ(ConstValue::netDateTime.month(), 12);
  EXPECT_EQ(ConstValue::netDateTime.day(), 15);
  // In a common year 334 days come before December, and 334 + 15 = 349.
  EXPECT_EQ(ConstValue::netDayOfYear, 349);
}

}  // namespace
