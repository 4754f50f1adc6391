// The garden on the home screen's first page and in the harvest popup, on
// the virtual clock: the lock, the payouts, the countdown, the clock moved
// every way, and the speed-ups of a day.
#include "game/features/harvest/harvest_layer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/frame/game_events.h"
#include "game/frame/utils.h"
#include "garden_fixture.h"

namespace {

using garden_test::GardenFixture;

// Drives the garden by taps, direct calls and clock jumps, and checks the coins paid, the stored
// stamp and the texts on screen. A video is played in two steps: a tap on its button makes the
// request, and a call of onCompleteCallBack brings the reward, so tests can put a clock jump, a
// closed popup or a second request in between. After a collection most tests let the animation run
// out before they look at the growing garden. What must be on disk is read through savedCoins and
// savedStamp, which drop the record in memory first. Pay by level, clock moves and bad records run
// as parameter tables.
constexpr int HOUR = 3600;
// The collection's animation, after which the garden shows it growing.
constexpr float COLLECTION = 5.1f;

class HarvestTest : public GardenFixture {
 protected:
  // Collects the ripe garden with the collect button; the coins it paid.
  int32_t collect(HarvestLayer& garden) {
    // Returns the difference, so it works with coins already held, and a tap that pays nothing
    // gives 0.
    const int32_t before = coins();
    EXPECT_TRUE(tapGarden(garden, garden.collectBtn)) << "the collect button is not there to tap";
    return coins() - before;
  }
  // The bonus video watched to its end.
  void watchBonusVideo(HarvestLayer& garden) {
    EXPECT_TRUE(tapGarden(garden, garden.videoBtn));
    garden.onCompleteCallBack();
  }
  void watchSpeedVideo(HarvestLayer& garden) {
    EXPECT_TRUE(tapGarden(garden, garden.videoBtn2));
    garden.onCompleteCallBack();
  }
  // Needs both the text and the button, since either alone could be left over from the other
  // state.
  bool ripeOnScreen(HarvestLayer& garden) {
    return countdown(garden) == "F U L L" && garden.collectBtn->activeInHierarchy();
  }
};

TEST_F(HarvestTest, LevelThreeIsLockedAndLevelFourOpen) {
  HarvestLayer& locked = openGarden(3);
  engine::Node* lock = app.find("Scene/Canvas/PageView/content/harvestPage/lock");
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(lock->activeInHierarchy());
  EXPECT_FALSE(locked.flowerObj->active());
  EXPECT_FALSE(tapGarden(locked, locked.collectBtn)) << "the lock takes the tap";
  EXPECT_EQ(coins(), 0);

  player().curlevel = 4;
  // restart() forgets the records and takes the level from the file, so the new level has to be
  // saved before it.
  DataManager::SetGameData();
  HarvestLayer& unlocked = restart();
  EXPECT_FALSE(app.find("Scene/Canvas/PageView/content/harvestPage/lock")->activeInHierarchy());
  EXPECT_TRUE(unlocked.flowerObj->active());
  // No collection has been made in this test, and the garden is ripe as soon as it is unlocked.
  EXPECT_EQ(collect(unlocked), 2000);
}

// withVideo is the whole payout, not the extra. At level 19 that is 2500 against 2000, so the
// video's label shows the difference of 500 with a plus sign.
struct PayCase {
  int level;
  int32_t collected;
  int32_t withVideo;
};

class HarvestPayout : public HarvestTest, public ::testing::WithParamInterface<PayCase> {};

// Collects once without the video and once with it, so at level 19 the file must hold 2000, then
// 2000 + 2500 = 4500.
TEST_P(HarvestPayout, TwiceTheLevelsPriceAndAQuarterMoreWithTheVideoSavedAtOnce) {
  const PayCase c = GetParam();
  HarvestLayer& garden = openGarden(c.level);
  EXPECT_EQ(garden.coinText.as<engine::Text>()->text(), Utils::FormatMoney(c.collected));
  EXPECT_EQ(garden.adsNumText.as<engine::Text>()->text(), "+" + Utils::FormatMoney(c.withVideo - c.collected));
  EXPECT_EQ(collect(garden), c.collected);
  EXPECT_EQ(savedCoins(), c.collected) << "saved with the tap";
  EXPECT_EQ(savedStamp(), now());

  app.advance(COLLECTION);
  moveClock(HOUR);
  app.advance(1.6f);  // the next tick ripens it, and its buttons pop in
  ASSERT_TRUE(ripeOnScreen(garden));
  watchBonusVideo(garden);
  EXPECT_EQ(savedCoins(), c.collected + c.withVideo) << "the bonus and the collection, saved in the reward's frame";
  EXPECT_EQ(savedStamp(), now());
  // Repeats the reward with no new tap. The coins are compared again after the animation, so a
  // late second payment would show up too.
  garden.onCompleteCallBack();
  app.advance(0.1f + 0.5f + 0.1f + 0.6f + 0.05f);  // the sixth coin of the bonus has landed
  EXPECT_EQ(garden.coinText.as<engine::Text>()->text(), Utils::FormatMoney(c.withVideo)) << "the bonus counted in";
  app.advance(COLLECTION);
  EXPECT_EQ(coins(), c.collected + c.withVideo) << "a second reward of one request pays nothing";
  EXPECT_FALSE(ripeOnScreen(garden));
  EXPECT_EQ(garden.coinText.as<engine::Text>()->text(), Utils::FormatMoney(c.collected));
}

INSTANTIATE_TEST_SUITE_P(Levels, HarvestPayout, ::testing::Values(PayCase{19, 2000, 2500}, PayCase{60, 4000, 5000}));

TEST_F(HarvestTest, OpenedASecondBeforeItRipensShowsOneSecondAndRipensOnTheNextTick) {
  // 3599 of the 3600 seconds are gone, which leaves one: the countdown reads 00:01 and the bar
  // stands at 1 - 1/3600. The record is saved before the garden opens.
  timers().harvestTime = now() - (HOUR - 1);
  TimeManger::SetTimeInfo();
  HarvestLayer& garden = openGarden(12);
  EXPECT_EQ(countdown(garden), "00:01");
  EXPECT_FALSE(garden.collectBtn->activeInHierarchy());
  EXPECT_TRUE(garden.videoBtn2->activeInHierarchy()) << "the speed-up of a growing garden above level 10";
  EXPECT_FLOAT_EQ(garden.barImage.as<engine::Image>()->fillAmount(), 1 - 1.0f / HOUR);
  app.advance(0.9f);
  EXPECT_EQ(countdown(garden), "00:01");
  app.advance(0.15f);
  EXPECT_TRUE(ripeOnScreen(garden));
  EXPECT_FALSE(garden.videoBtn2->activeInHierarchy());
  // A ripe garden is stored as stamp 0, not as the time of its last collection. That is why
  // setting the clock back later cannot make it grow again.
  EXPECT_EQ(savedStamp(), 0) << "found ripe, the garden keeps the ripe stamp";
  app.advance(1);
  EXPECT_EQ(collect(garden), 2 * 1000);
}

TEST_F(HarvestTest, TheCollectionAnimatesWhatWasPaidAndCountsTheHomeCounterUp) {
  // Set before openGarden, which saves the player, so the home counter starts at 100.
  player().coin = 100;
  HarvestLayer& garden = openGarden(8);
  EXPECT_EQ(collect(garden), 2000);
  EXPECT_TRUE(garden.collecting());
  EXPECT_FALSE(garden.collectBtn->activeInHierarchy());
  EXPECT_EQ(text("Scene/Canvas/topBg/coinBg/Text"), "100") << "the counter waits for the coins";
  app.advance(2.4f + 0.1f + 0.7f + 0.02f);
  // The payout is already in the player's record; just the counter lags. One coin of ten brings
  // 2000 / 10 = 200, so 100 becomes 300, and all ten make 2,100.
  EXPECT_EQ(text("Scene/Canvas/topBg/coinBg/Text"), "300") << "each coin brings a tenth";
  app.advance(1.2f);
  EXPECT_EQ(text("Scene/Canvas/topBg/coinBg/Text"), "2,100");
  // Called directly because the button is hidden while the garden grows, so the method itself has
  // to refuse.
  garden.collectClick();
  EXPECT_EQ(coins(), 2100) << "a growing garden pays nothing";
  app.advance(2.1f);
  EXPECT_FALSE(garden.collecting());
  // About 6.5 seconds have passed since the tap, 6 of them whole: 3600 - 6 = 3594 seconds, or
  // 59:54.
  EXPECT_EQ(countdown(garden), "59:54") << "the timer ticks from the animation's end";
  EXPECT_TRUE(garden.yaObj->activeInHierarchy());
}

// A clock move, with the garden open through it: what the garden shows and
// what a collection pays afterwards. Each case pays its one period once.
enum class History {
  JustCollected,
  HalfAnHourIn,  // collected half an hour ago
  RipeAgain,     // collected, then ripe and seen ripe by the garden's timer
};

// secondsLeft is compared with a tolerance of 2 seconds, and just when ripe is false; ripe cases
// carry 0.
struct ClockCase {
  const char* name;
  History before;
  double move;                                  // seconds the clock jumps
  bool ripe;                                    // right after the move
  int64_t secondsLeft;                          // while growing
};

class HarvestClock : public HarvestTest, public ::testing::WithParamInterface<ClockCase> {
 protected:
  // The animation counts towards the time: half an hour in is 5.1 + 1794.9 = 1800 seconds. For
  // RipeAgain 5.1 + 3600 seconds pass, so the timer has ticked on the ripe garden and stored it as
  // ripe before the clock moves.
  void live(HarvestLayer& garden, History history) {
    garden.collectClick();
    app.advance(COLLECTION);
    if (history == History::HalfAnHourIn) app.advance(1800 - COLLECTION);
    if (history == History::RipeAgain) app.advance(HOUR);
  }
};

TEST_P(HarvestClock, OneStateAndNoSecondPayout) {
  const ClockCase& c = GetParam();
  HarvestLayer* garden = &openGarden(8);
  live(*garden, c.before);
  const int32_t paid = coins();
  moveClock(c.move);
  // Just over a second, so the open page's timer ticks once on the moved clock before the popup is
  // opened and compared.
  app.advance(1.05f);
  HarvestLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(countdown(*popup), countdown(*garden)) << "one state in both views";
  const HarvestNow state = HarvestLayer::garden();
  ASSERT_EQ(state.ripe, c.ripe);
  if (!c.ripe) {
    EXPECT_NEAR(static_cast<double>(state.remaining), static_cast<double>(c.secondsLeft), 2);
    EXPECT_LE(state.remaining, HOUR) << "the wait is one period at most";
    EXPECT_FALSE(popup->collectBtn->activeInHierarchy());
    // Both views are asked directly, since their hidden buttons would not take a tap.
    popup->collectClick();
    garden->collectClick();
    EXPECT_EQ(coins(), paid) << "nothing to collect yet";
    moveClock(static_cast<double>(state.remaining));
    app.advance(1.05f);
  }
  ASSERT_TRUE(ripeOnScreen(*popup));
  EXPECT_TRUE(ripeOnScreen(*garden));
  EXPECT_EQ(collect(*popup), 2000);
  // The popup has just collected, so a second payout from either view would break the total of
  // paid + 2000 below.
  garden->collectClick();
  popup->collectClick();
  app.advance(COLLECTION);
  EXPECT_EQ(savedCoins(), paid + 2000) << "the page saw the popup's collection";
  EXPECT_EQ(countdown(*garden), countdown(*popup));
  EXPECT_FALSE(garden->collectBtn->activeInHierarchy());
}

// Ten minutes back, right after the animation, puts the stamp about 595 seconds ahead. Uncapped,
// the wait would be 3600 + 595 = 4195 seconds; the garden starts one full period instead, 3599
// after a tick. Ten minutes forward from half an hour in leaves 3600 - 1800 - 600 = 1200, or 1199
// after the tick.
INSTANTIATE_TEST_SUITE_P(
    Moves, HarvestClock,
    ::testing::Values(ClockCase{"BackTenMinutesAfterCollecting", History::JustCollected, -600, false, HOUR - 1},
                      ClockCase{"BackTwoHoursWhileRipe", History::RipeAgain, -7200, true, 0},
                      ClockCase{"ForwardTwoHoursWhileGrowing", History::JustCollected, 7200, true, 0},
                      ClockCase{"AcrossTheEndOfSummerTime", History::HalfAnHourIn, -HOUR, false, HOUR - 1},
                      ClockCase{"ForwardTenMinutesWhileGrowing", History::HalfAnHourIn, 600, false, 1200 - 1}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST_F(HarvestTest, ARestartHalfAnHourInShowsTheSameGardenAndPaysNothing) {
  HarvestLayer& garden = openGarden(8);
  EXPECT_EQ(collect(garden), 2000);
  app.advance(1800);
  HarvestLayer& again = restart();
  EXPECT_EQ(countdown(again), "30:00");
  EXPECT_FALSE(again.collectBtn->activeInHierarchy());
  again.collectClick();
  EXPECT_EQ(savedCoins(), 2000);
}

TEST_F(HarvestTest, ThreeSpeedUpsADayAndThreeMoreTheNextDay) {
  HarvestLayer* garden = &openGarden(11);
  for (int left = 2; left >= 0; --left) {
    // The first round finds a new garden ripe; each later round collects what the last speed-up
    // ripened.
    EXPECT_EQ(collect(*garden), 2000);
    app.advance(COLLECTION);
    ASSERT_TRUE(garden->videoBtn2->activeInHierarchy());
    watchSpeedVideo(*garden);
    EXPECT_EQ(savedStamp(), 0) << "ripe the moment the video paid";
    EXPECT_EQ(timers().speedNum, left);
    EXPECT_EQ(timers().harvestSpeedDay, TimeManger::today());
    app.advance(0.1f + 0.2f + 1 + 0.5f);
    EXPECT_TRUE(ripeOnScreen(*garden)) << left;
    EXPECT_EQ(garden->speedText.as<engine::Text>()->text(), std::to_string(left));
  }
  EXPECT_EQ(collect(*garden), 2000);
  app.advance(COLLECTION);
  EXPECT_FALSE(garden->videoBtn2.as<engine::Button>()->interactable()) << "no fourth speed-up today";
  // The button is disabled, so the click and the reward are called directly: with 0 left they must
  // neither ripen the garden nor take the count below 0.
  garden->videoClick222();
  garden->onCompleteCallBack();
  EXPECT_FALSE(HarvestLayer::garden().ripe);
  EXPECT_EQ(timers().speedNum, 0);

  // Fourteen hours pass midnight, which renews the speed-ups, and also the growing hour, so the
  // garden can be collected at once.
  moveClock(14 * HOUR);  // the next morning
  garden = &restart();
  EXPECT_EQ(collect(*garden), 2000);
  app.advance(COLLECTION);
  EXPECT_EQ(garden->speedText.as<engine::Text>()->text(), "3");
  watchSpeedVideo(*garden);
  EXPECT_EQ(timers().speedNum, 2);
  EXPECT_TRUE(HarvestLayer::garden().ripe);
}

TEST_F(HarvestTest, AnAbandonedSpeedUpVideoThenABonusVideoPaysTheBonus) {
  HarvestLayer& garden = openGarden(11);
  EXPECT_EQ(collect(garden), 2000);
  app.advance(COLLECTION);
  EXPECT_TRUE(tapGarden(garden, garden.videoBtn2)) << "its video is never watched to the end";
  moveClock(HOUR);
  app.advance(1.6f);
  ASSERT_TRUE(ripeOnScreen(garden));
  watchBonusVideo(garden);
  // Two videos were asked for and one reward came. It has to count for the later request: 2500 for
  // the bonus collection, with the 3 speed-ups untouched.
  EXPECT_EQ(coins(), 2000 + 2500);
  EXPECT_EQ(timers().speedNum, 3) << "no speed-up was spent";
  EXPECT_FALSE(HarvestLayer::garden().ripe);
}

TEST_F(HarvestTest, ASpeedUpRewardedAfterTheGardenRipenedSpendsNothing) {
  HarvestLayer& garden = openGarden(11);
  EXPECT_EQ(collect(garden), 2000);
  app.advance(COLLECTION);
  EXPECT_TRUE(tapGarden(garden, garden.videoBtn2));
  moveClock(HOUR);
  // The reward comes before the timer has ticked on the moved clock, so the screen still shows a
  // growing garden. Ripeness must be worked out from the clock here, or a speed-up would be spent
  // for nothing.
  garden.onCompleteCallBack();
  EXPECT_EQ(timers().speedNum, 3);
  app.advance(1.05f);
  EXPECT_TRUE(ripeOnScreen(garden));
}

// The popup pointer is good until the frame after the close, so the late reward is delivered
// before any frame runs. No coins and a garden still ripe show that it was dropped.
TEST_F(HarvestTest, AVideoRewardAfterThePopupClosedDoesNothing) {
  openGarden(8);
  HarvestLayer* popup = openPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(tapGarden(*popup, popup->videoBtn));
  ASSERT_TRUE(app.tap("Scene/Canvas/harvest/closeBtn"));
  popup->onCompleteCallBack();  // the popup is gone at the end of this frame
  app.advanceFrames(1);
  EXPECT_EQ(app.find("Scene/Canvas/harvest"), nullptr);
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(HarvestLayer::garden().ripe);
}

struct BadRecord {
  const char* name;
  int64_t harvestTime;
  int32_t speedNum;
  bool ripe;
  const char* speedsShown;
};

class HarvestBadRecord : public HarvestTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(HarvestBadRecord, OpensASaneGarden) {
  const BadRecord& c = GetParam();
  timers().harvestTime = c.harvestTime;
  timers().speedNum = c.speedNum;
  // Dated today, so the bad count is not simply replaced by a new day's three.
  timers().harvestSpeedDay = TimeManger::today();
  TimeManger::SetTimeInfo();
  // Makes openGarden read the bad values back from the file, as a new run would.
  TimeManger::forget();
  HarvestLayer& garden = openGarden(11);
  EXPECT_EQ(HarvestLayer::garden().ripe, c.ripe);
  EXPECT_EQ(ripeOnScreen(garden), c.ripe);
  if (!c.ripe) {
    EXPECT_EQ(countdown(garden), "60:00");
  }
  EXPECT_EQ(garden.speedText.as<engine::Text>()->text(), c.speedsShown);
  EXPECT_GE(savedStamp(), 0);
  EXPECT_LE(savedStamp(), now());
}

// The count shown is held to 0 to 3: 7 becomes 3 and -2 becomes 0. A stamp in the future gives one
// full wait of 60:00, and one before zero counts as ripe. The two extreme stamps matter because
// now minus the smallest int64 does not fit in an int64.
INSTANTIATE_TEST_SUITE_P(
    Records, HarvestBadRecord,
    ::testing::Values(BadRecord{"FarFuture", std::numeric_limits<int64_t>::max(), 7, false, "3"},
                      BadRecord{"FarPast", std::numeric_limits<int64_t>::min(), -2, true, "0"},
                      BadRecord{"Negative", -5, 3, true, "3"}),
    [](const ::testing::TestParamInfo<BadRecord>& info) { return std::string(info.param.name); });

TEST_F(HarvestTest, TheMapsFlowerPlantsEightPlotsAndPage0ShowsTheHint) {
  HarvestLayer& garden = openGarden(12);
  GameEvents::publish(events::FlowerEarned{});
  // Reading the coins forgets the player's record first, so the flower count on the next line
  // comes from the file. Swapped, it would check memory alone.
  EXPECT_EQ(savedCoins(), 0);
  EXPECT_EQ(player().flowerNum, 8) << "saved with the flower";
  engine::Node* first = garden.tudiObject->find("ken1/hua");
  engine::Node* ninth = garden.tudiObject->find("ken9/hua");
  // No frame has run since the event, so plot 1 is caught at scale 0 at the start of its pop,
  // while plot 9 lies outside the eight and keeps its size.
  EXPECT_EQ(first->scale().x, 0) << "plots 1 to 8 pop in again";
  EXPECT_EQ(ninth->scale().x, 1);
  app.advance(0.4f + 0.8f + 0.5f);
  EXPECT_EQ(first->scale().x, 1);

  ConstValue::pageView->srollTo(0);
  EXPECT_TRUE(garden.ziObj->activeInHierarchy());
  // Nothing was collected in this test, so the garden is ripe and the hint shows the ripe picture.
  EXPECT_EQ(garden.ziObj.as<engine::Image>()->sprite(), "harvest/zi_ripe");
  app.advance(0.5f + 0.6f + 2.1f);
  EXPECT_FALSE(garden.ziObj->activeInHierarchy());
}

}  // namespace
