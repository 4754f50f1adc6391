// The timed offers on the real home screen: the offer button's countdown,
// the rotation that starts the next offer when one ends, and a purchase of
// an offer that pays it, shows it and starts the next.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "game/features/album/album_fixture.h"
#include "game/features/offers/home_offers.h"
#include "game/features/offers/offer_pack.h"
#include "game/features/offers/pack_timer.h"
#include "game/frame/event_manager.h"
#include "game/services/app_settings.h"
#include "game/state/run_values.h"
#include "game/services/debug_mgr.h"

namespace {

constexpr const char* PACK_BUTTON = "Scene/Canvas/PageView/content/mapPage/mainUi/packBtn";

class PackTimerTest : public album_test::AlbumFixture {
 protected:
  PackTimerTest() {
    timers().packDate = app.now();  // today's rotation step is done: no popup in front
    DebugMgr::isDebugMode = true;
    EventManager::Instance().AddEventListener(DebugMgr::DEBUG_ADD_LOG, {&recorder_, "record"},
                                              [this](const EventPayload& p) { lines.push_back(std::get<std::string>(p)); });
  }
  ~PackTimerTest() override {
    EventManager::Instance().RemoveEventListener(DebugMgr::DEBUG_ADD_LOG, {&recorder_, "record"});
  }
  // An offer of the rotation began `ago` seconds before the home screen opens.
  void offerStarted(int32_t packId, int64_t ago, int32_t showpacktime) {
    timers().packId = packId;
    timers().packTime1 = TimeManger::nowStamp() - ago;
    timers().showpacktime = showpacktime;
  }
  engine::Node* button() { return app.find(PACK_BUTTON); }
  std::string label() { return text(std::string(PACK_BUTTON) + "/label"); }
  // The index of the first log line holding `text` at or after `from` (-1: none).
  int lineOf(const std::string& text, int from = 0) const {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
      if (lines[static_cast<size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
  }
  std::vector<std::string> lines;

 private:
  engine::Node recorder_{"recorder"};
};

TEST_F(PackTimerTest, TheLastSecondOfAnOfferShowsAndTheNextOfferStartsASecondLater) {
  offerStarted(PackTimer::LIMITED_PACK, 3599, 1);
  openHome();
  ASSERT_NE(button(), nullptr);
  EXPECT_TRUE(button()->activeInHierarchy());
  EXPECT_EQ(label(), "00:01");
  app.advance(1.05f);
  // showpacktime 2 is the welcome offer; it runs a fresh hour from now.
  EXPECT_EQ(timers().packId, PackTimer::WELCOME_PACK);
  EXPECT_EQ(timers().showpacktime, 2);
  EXPECT_EQ(timers().packTime1, TimeManger::nowStamp());
  EXPECT_EQ(TimeManger::LoadData().packTime1, timers().packTime1) << "saved";
  EXPECT_TRUE(button()->activeInHierarchy());
  EXPECT_EQ(label(), "60:00");
  app.advance(61);
  EXPECT_EQ(label(), "58:59");
}

TEST_F(PackTimerTest, AnOfferThatRanOutWhileClosedOrStartsInTheFutureIsReplacedAtOnce) {
  struct Case {
    const char* name;
    int64_t ago;
  };
  for (const Case& c : {Case{"ran out while closed", 5000}, Case{"starts in the future", -120}}) {
    SCOPED_TRACE(c.name);
    offerStarted(PackTimer::WELCOME_PACK, c.ago, 2);
    openHome();
    EXPECT_EQ(timers().showpacktime, 3);
    EXPECT_EQ(timers().packId, PackTimer::LUXURY_PACK);
    EXPECT_EQ(timers().packTime1, TimeManger::nowStamp());
    EXPECT_EQ(label(), "60:00");
  }
}

TEST_F(PackTimerTest, NoOfferHidesTheButtonAndATapOpensTheRunningOffer) {
  timers().packTime1 = -1;
  openHome();
  ASSERT_NE(button(), nullptr);
  EXPECT_FALSE(button()->activeInHierarchy());
  HomeOffers::ShowNextPack();
  app.advanceFrames(1);
  EXPECT_TRUE(button()->activeInHierarchy());
  ASSERT_TRUE(app.tap(PACK_BUTTON));
  app.advanceFrames(1);
  EXPECT_EQ(opened(PackTimer::templateOf(timers().packId) + std::string("package/").size()), 1);
}

TEST_F(PackTimerTest, BuyingTheLuxuryPackPaysItsRowSevenPacksRemovesTheAdsMarksTheCloudCopyAndStartsTheNextOffer) {
  RunState::values.cloudDirty = false;
  offerStarted(PackTimer::LUXURY_PACK, 600, 3);
  openHome();
  const GameData before = player();
  const int32_t stickers = copies();
  ASSERT_TRUE(app.tap(PACK_BUTTON));
  app.advance(1);  // the buy button pops in
  ASSERT_EQ(opened("luxury"), 1);
  EXPECT_NE(text("Scene/Canvas/luxury/bg/timeTxt").find("Expires in: 50m"), std::string::npos);
  ASSERT_TRUE(app.tap("Scene/Canvas/luxury/bg/buyBtn"));
  app.advanceFrames(1);
  app.app().input().keyDown(SDLK_RETURN);
  app.advance(std::stof(AppSettings::get(AppSettings::STORE_CONFIRM_LATENCY)) + 0.1f);
  const ProductConfig& amounts = *ConstValue::shopConfig();
  const GameData saved = savedPlayer();
  EXPECT_EQ(saved.coin, before.coin + amounts.luxury_coin);
  EXPECT_EQ(saved.life, before.life + 5);
  EXPECT_EQ(saved.tool_wild, before.tool_wild + 5);
  EXPECT_EQ(saved.tool_back, before.tool_back + 10);
  EXPECT_EQ(saved.tool_add5, before.tool_add5 + 5);
  EXPECT_TRUE(saved.removeAds);
  EXPECT_EQ(copies(), stickers + 7 * 11);
  const int lastPack = lineOf("step 7 delivered");
  ASSERT_GE(lastPack, 0);
  EXPECT_TRUE(RunState::values.cloudDirty) << "the next upload carries the purchase";
  app.advance(OfferPack::SHRINK_TIME + 0.1f);  // the popup shrinks away
  EXPECT_EQ(opened("luxury"), 0);
  // The reward popup and the packs go by; then the rotation moves on.
  for (int i = 0; i < 40 && timers().showpacktime == 3; ++i) {
    app.tap("Scene/Canvas/reward/claimBtn");
    app.tap("Scene/Canvas/pasterReward/root/okBtn");
    app.advance(1.5f);
  }
  EXPECT_EQ(timers().showpacktime, 4);
  EXPECT_EQ(timers().packId, PackTimer::LIMITED_PACK);
}

}  // namespace
