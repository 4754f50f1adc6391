/*
 * Runs the start screen under different regions, levels, stored answers and country addresses, and
 * checks when start-up may go on and where it leads. Region and level are set before the scene
 * loads; time then advances past the notice, the filling bar and the play button.
 * ConstValue::hasInitSdk outlives a scene: once it is true a reopened screen shows play at once,
 * so tests that loop over first starts set it back to false.
 */
#include "game/screens/start_scene.h"

#include <gtest/gtest.h>

#include "engine/http.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/widgets.h"
#include "game/screens/notice_layer.h"
#include "game/services/app_settings.h"
#include "game/services/device_region.h"
#include "game/services/ip_utils.h"
#include "home_fixture.h"
#include "support/loopback_server.h"

namespace {

using testing_support::LoopbackServer;
using testing_support::reply;

using home_test::HomeFixture;

class StartSceneTest : public HomeFixture {
 protected:
  // Both ways out of the start screen need their data: level 1 goes straight into the game, level
  // 2 to the home screen.
  void SetUp() override {
    writeLevel(1);
    writeLevel(2);
    writeMapList(0);
  }
  // A failed ASSERT in here returns from this helper only; the calling test goes on.
  void open(const std::string& region, int level) {
    DeviceRegion::setOverride(region);
    player().curlevel = level;
    ASSERT_TRUE(app.loadScene(StartScene::NAME));
  }
  engine::Node* notice() { return app.find("Scene/Canvas/NoticeLayer"); }
  engine::Node* play() { return app.find("Scene/Canvas/playBtn"); }
};

TEST_F(StartSceneTest, AFirstStartInAListedRegionWaitsForTheNotice) {
  open("GB", 1);
  app.advance(0.45f);
  EXPECT_EQ(notice(), nullptr) << "the notice opens after 0.5 s";
  app.advance(0.1f);
  ASSERT_NE(notice(), nullptr);
  // Longer than the 2.5 s in which the bar fills elsewhere in these tests, so start-up is really
  // held by the notice and not merely slow.
  app.advance(3);
  EXPECT_FALSE(ConstValue::hasInitSdk) << "nothing starts before the accept button";
  EXPECT_EQ(app.app().scenes().currentName(), StartScene::NAME);

  EXPECT_TRUE(app.tap("Scene/Canvas/NoticeLayer/bg/okBtn"));
  EXPECT_EQ(engine::Prefs::global().getInt(StartScene::AGREE_PRIVACY), 1);
  EXPECT_TRUE(ConstValue::hasInitSdk);
  app.advanceFrames(1);
  EXPECT_EQ(notice(), nullptr);
  app.advance(2.5f);
  EXPECT_EQ(app.app().scenes().currentName(), "GameScene") << "level 1 goes into the game by itself";
}

TEST_F(StartSceneTest, TheNoticesPrivacyButtonOpensThePageOfTheSetting) {
  // The last case expects an empty text, which every string contains, so for the file address the
  // test checks only that a new line was logged and the notice stayed.
  const struct {
    const char* address;
    const char* logged;
  } cases[] = {
      {"", "no address is set (\"privacy_url\")"},
      {"https://garden.example/privacy", "https://garden.example/privacy"},
      {"file:///etc/passwd", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    engine::Prefs::global().setString(AppSettings::PRIVACY_URL, c.address);
    // The notice is opened in the first round and reused after that. The setting changes while it
    // is open, so the button has to read the address at each press.
    if (!notice()) {
      open("GB", 1);
      app.advance(0.6f);
    }
    const std::string before = engine::log::lastLine();
    EXPECT_TRUE(app.tap("Scene/Canvas/NoticeLayer/bg/privacyBtn"));
    EXPECT_NE(engine::log::lastLine().find(c.logged), std::string::npos) << engine::log::lastLine();
    EXPECT_NE(engine::log::lastLine(), before);
    EXPECT_NE(notice(), nullptr) << "the notice stays until accepted";
  }
}

TEST_F(StartSceneTest, NoNoticeOutsideTheRegionsPastLevelOneOrAfterConsent) {
  // Each case drops one condition for the notice: the first two are not in a listed region, DE is
  // past level 1, and FR has already agreed.
  const struct {
    const char* region;
    int level;
    bool agreed;
  } cases[] = {{"US", 1, false}, {"", 1, false}, {"DE", 2, false}, {"FR", 1, true}};
  for (const auto& c : cases) {
    if (c.agreed) engine::Prefs::global().setInt(StartScene::AGREE_PRIVACY, 1);
    // An earlier round leaves this true, and the check below would then pass without this round
    // having started anything.
    ConstValue::hasInitSdk = false;
    open(c.region, c.level);
    app.advance(1);
    EXPECT_EQ(notice(), nullptr) << c.region << " level " << c.level;
    EXPECT_TRUE(ConstValue::hasInitSdk) << c.region << " level " << c.level;
    engine::Prefs::global().deleteKey(StartScene::AGREE_PRIVACY);
  }
}

TEST_F(StartSceneTest, LevelTwoWaitsOnThePlayButtonThatOpensTheHomeScreen) {
  open("US", 2);
  app.advance(1);
  ASSERT_NE(play(), nullptr);
  EXPECT_FALSE(play()->activeInHierarchy()) << "hidden while the bar fills";
  app.advance(1.5f);
  EXPECT_TRUE(play()->activeInHierarchy());
  EXPECT_FALSE(app.find("Scene/Canvas/barFrame")->activeInHierarchy());
  ASSERT_TRUE(ConstValue::m_productConfig.has_value()) << "the shop configuration is chosen when the bar is full";
  app.advance(0.5f);
  EXPECT_TRUE(app.tap("Scene/Canvas/playBtn"));
  app.advance(0.5f);
  EXPECT_EQ(app.app().scenes().currentName(), MainScene::NAME);
}

TEST_F(StartSceneTest, TheBarShowsOnePercentAFrameUpToItsTarget) {
  open("US", 2);
  auto* control = app.find("Scene/Canvas")->getComponent<StartScene>();
  ASSERT_NE(control, nullptr);
  app.advanceFrames(30);
  // At one percent a frame, 30 frames can show 30 at most. After 130 frames the bar has reached
  // 100 and must stop there.
  EXPECT_LE(control->shownPercent, 30);
  EXPECT_GT(control->shownPercent, 0);
  app.advanceFrames(100);
  EXPECT_EQ(control->shownPercent, 100);
}

TEST_F(StartSceneTest, ReopeningKeepsTheFirstReferenceDateAndOnlyShowsPlay) {
  open("US", 2);
  app.advance(2);
  const engine::DateTime first = ConstValue::netDateTime;
  EXPECT_EQ(ConstValue::netDayOfYear, first.dayOfYear());
  // Moves the clock on, so a reference date taken again on reopening would differ from the first.
  app.advance(100);
  player().curlevel = 60;
  ASSERT_TRUE(app.loadScene(StartScene::NAME));
  app.advanceFrames(1);
  EXPECT_EQ(ConstValue::netDateTime, first);
  EXPECT_TRUE(play()->activeInHierarchy()) << "a reopened start screen shows play at once";
  EXPECT_EQ(timers().mapIndex, 2) << "and recomputes the map index";
}

TEST_F(StartSceneTest, AStoredCountrySkipsTheCheckAndDecidesTheAttribution) {
  for (int stored : {1, 2}) {
    ConstValue::hasInitSdk = false;
    IPUtils::Instance().hasInitAttribution = false;
    engine::Prefs::global().setInt(IPUtils::EXCLUDE_COUNTRY, stored);
    // An address is set so that the missing request is due to the stored answer and not to an
    // empty setting.
    AppSettings::set(AppSettings::IP_COUNTRY_URL, "http://127.0.0.1:9/never");
    open("US", 2);
    EXPECT_EQ(engine::Http::global().inFlight(), 0u) << "no request with a stored answer";
    EXPECT_EQ(IPUtils::Instance().hasInitAttribution, stored == 2);
  }
}

TEST_F(StartSceneTest, ASilentCountryAddressNeverHoldsStartUpBack) {
  // This server accepts the request but never replies, so the country check stays open for the
  // whole test.
  LoopbackServer server(std::nullopt);
  AppSettings::set(AppSettings::IP_COUNTRY_URL, server.url("/json"));
  open("US", 2);
  app.advance(2.5f);
  EXPECT_EQ(engine::Http::global().inFlight(), 1u) << "the answer is still awaited";
  EXPECT_TRUE(play()->activeInHierarchy()) << "start-up went on without it";
  EXPECT_FALSE(engine::Prefs::global().hasKey(IPUtils::EXCLUDE_COUNTRY));
}

TEST_F(StartSceneTest, TheMapIndexFollowsTheLevel) {
  // The levels come in neighbouring pairs around a step: 19 still gives map 0 and 20 gives 1, 49
  // gives 1 and 50 gives 2, 2399 gives 27 and 2400 gives 28.
  const struct {
    int level, index;
  } cases[] = {{19, 0}, {20, 1}, {49, 1}, {50, 2}, {2399, 27}, {2400, 28}};
  for (const auto& c : cases) {
    player().curlevel = c.level;
    StartScene::ReSetMapIndex();
    EXPECT_EQ(timers().mapIndex, c.index) << "level " << c.level;
  }
}

}  // namespace
