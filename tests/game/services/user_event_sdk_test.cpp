// The first-days bookkeeping and the attribution events: the day number, the
// user properties and "first_day3_start" of each start, the video and
// purchase tokens, and nothing of attribution while it is off or untokened.
#include "game/services/user_event_sdk.h"

#include "analytics_fixture.h"
#include "game/services/app_settings.h"

namespace {

using analytics_test::AnalyticsTest;
using analytics_test::FIRST_START;
using Strings = std::vector<std::string>;

// Replays program starts at chosen times and reads the written log back by kind, in order. Within
// a test the log and the stored preferences carry over from one start to the next, so an expected
// list also holds the entries of earlier starts. Each start is given its time, whether attribution
// is on, and the settings or preferences to put in place first. The tokens are short and all
// different, so a list of them shows which call sent what.
const std::vector<std::pair<std::string, std::string>> TOKENS = {
    {AppSettings::TOKEN_FIRST_VIDEO, "fv1"}, {AppSettings::TOKEN_VIDEO, "vd1"},
    {AppSettings::TOKEN_INTERSTITIAL, "in1"}, {AppSettings::TOKEN_APP_START, "as1"},
    {AppSettings::TOKEN_LOGIN_DAY, "ld1"},   {AppSettings::TOKEN_PURCHASE, "pu1"},
};

engine::DateTime hoursAfterFirst(double hours) { return FIRST_START.addSeconds(hours * 3600); }

TEST(UserEventSdkDays, TheDayNumberCountsWholeDaysBackToTheFirstStart) {
  // Days count downwards from zero: 47.9 hours hold one whole day and give -1, 50 hours hold two
  // and give -2. A time before the first start, such as -5 hours, stays at 0.
  const struct {
    double hours;
    int day;
  } cases[] = {{0, 0}, {23.99, 0}, {24, -1}, {47.9, -1}, {50, -2}, {72, -3}, {-5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hours);
    EXPECT_EQ(UserEventSdk::dayNumber(FIRST_START, hoursAfterFirst(c.hours)), c.day);
  }
}

using UserEventSdkStarts = AnalyticsTest;

TEST_F(UserEventSdkStarts, TheFirstStartIsNewOnDayZeroAndStoresItsDate) {
  start();
  EXPECT_EQ(named("property"), (Strings{"isNew:value=true", "days:value=0"}));
  EXPECT_EQ(named("event"), Strings{});
  const engine::Prefs& prefs = engine::Prefs::global();
  EXPECT_EQ(prefs.getString(UserEventSdk::FIRST_LOGIN_DAY), "2026-03-02T10:00:00");
  EXPECT_EQ(prefs.getInt(UserEventSdk::USER_LOGIN_DAY), 0);
}

TEST_F(UserEventSdkStarts, TheThirdDayIsReportedOnceThatDay) {
  start();
  // 50 hours is day -2, the third day when the first is day 0.
  start(hoursAfterFirst(50));
  EXPECT_EQ(named("property"), (Strings{"isNew:value=true", "days:value=0", "isNew:value=false", "days:value=-2"}));
  EXPECT_EQ(named("event"), Strings{"first_day3_start"});
  EXPECT_EQ(engine::Prefs::global().getInt(UserEventSdk::USER_LOGIN_DAY), -2);
  // 52 hours is still day -2, the number already stored, so the event must not be repeated.
  start(hoursAfterFirst(52));
  EXPECT_EQ(named("event"), Strings{"first_day3_start"}) << "a later start on the same day adds nothing";
}

TEST_F(UserEventSdkStarts, TheStoredFirstDayIsReadInBothFormsAndAnUnreadableOneStartsNow) {
  // Against a start on 2 March at 10:00, 28 February 9:00 is two days and an hour back, so -2, but
  // 12:30 PM is only one day and 21.5 hours back, so -1. 30 February does not exist and counts as
  // unreadable. A readable date keeps the form it was stored in; an unreadable one is replaced by
  // the date of this start.
  const struct {
    const char* stored;
    const char* days;
    const char* storedAfter;
  } cases[] = {
      {"2026-02-28T09:00:00", "-2", "2026-02-28T09:00:00"},
      {"2/28/2026 9:00:00 AM", "-2", "2/28/2026 9:00:00 AM"},
      {"2/28/2026 12:30:00 PM", "-1", "2/28/2026 12:30:00 PM"},
      {"2/30/2026 9:00:00 AM", "0", "2026-03-02T10:00:00"},
      {"yesterday", "0", "2026-03-02T10:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each case needs an empty log, or the properties of the earlier cases would add to the two
    // expected below.
    std::filesystem::remove(logPath());
    start(FIRST_START, false, {{UserEventSdk::FIRST_LOGIN_DAY, c.stored}});
    const Strings properties = named("property");
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[1], std::string("days:value=") + c.days);
    EXPECT_EQ(engine::Prefs::global().getString(UserEventSdk::FIRST_LOGIN_DAY), c.storedAfter);
  }
}

TEST_F(UserEventSdkStarts, EachStartWithAttributionTracksAppStartAndLoginDay) {
  start(FIRST_START, true, TOKENS);
  EXPECT_EQ(named("attribution"), (Strings{"as1", "ld1"}));
  start(hoursAfterFirst(50), true, TOKENS);
  // Each start sends "as1" and "ld1"; the last "ld1" is the extra one of day -2.
  EXPECT_EQ(named("attribution"), (Strings{"as1", "ld1", "as1", "ld1", "ld1"})) << "the third day adds one login day";
}

TEST_F(UserEventSdkStarts, TheFirstVideoSendsTwoTokensAndLaterOnesOne) {
  start(FIRST_START, true, TOKENS);
  UserEventSdk::UserFirstVideo();
  UserEventSdk::UserFirstVideo();
  UserEventSdk::UserFirstInters();
  // The first call sent "fv1" and "vd1", the second only "vd1".
  EXPECT_EQ(named("attribution"), (Strings{"as1", "ld1", "fv1", "vd1", "vd1", "in1"}));
  start(FIRST_START, true, TOKENS);
  UserEventSdk::UserFirstVideo();
  EXPECT_EQ(named("attribution").back(), "vd1") << "the first video is remembered across runs";
  // Six tokens from before, two from the second start and one video make nine; a repeated "fv1"
  // would make ten.
  EXPECT_EQ(named("attribution").size(), 9u);
}

TEST_F(UserEventSdkStarts, APurchaseCarriesItsRevenueWithTwoDecimalsInUsd) {
  start(FIRST_START, true, TOKENS);
  UserEventSdk::TrackPurchase("coins_1", 1.99);
  UserEventSdk::TrackPurchase("coins_5", 39.999);
  const Strings attribution = named("attribution");
  // The start's own two tokens come first, so the purchases are at 2 and 3. The assertion stops
  // the test before those indexes could run past the end.
  ASSERT_EQ(attribution.size(), 4u);
  EXPECT_EQ(attribution[2], "pu1:revenue=1.99:currency=USD:product_id=coins_1");
  // 39.999 is rounded to two decimals, not cut off, and a whole amount keeps its zeros.
  EXPECT_EQ(attribution[3], "pu1:revenue=40.00:currency=USD:product_id=coins_5");
}

TEST_F(UserEventSdkStarts, WithAttributionOffOnlyAnalyticsIsWritten) {
  // All the tokens are set, so the silence below can only come from attribution being off.
  start(hoursAfterFirst(0), false, TOKENS);
  UserEventSdk::UserFirstVideo();
  UserEventSdk::UserFirstInters();
  UserEventSdk::TrackPurchase("coins_1", 1.99);
  CloudServices::AnalyticsEvent("level_start", "level", 3);
  EXPECT_EQ(named("attribution"), Strings{});
  EXPECT_EQ(named("event"), Strings{"level_start:level=3"});
  // The mark of the first video must stay unset, or the first one after attribution is turned on
  // would no longer count as the first.
  EXPECT_FALSE(engine::Prefs::global().hasKey(UserEventSdk::FIRST_AD_VIDEO)) << "no video was reported";
}

TEST_F(UserEventSdkStarts, AMissingTokenSendsNothingAndWarnsOnce) {
  start(FIRST_START, true, {{AppSettings::TOKEN_VIDEO, "vd1"}});
  // Counted after the start, which itself lacks the app start and login day tokens, so that
  // warnings from there are left out.
  const uint64_t linesBefore = engine::log::lineCount();
  UserEventSdk::UserFirstVideo();
  EXPECT_NE(engine::log::lastLine().find(AppSettings::TOKEN_FIRST_VIDEO), std::string::npos);
  UserEventSdk::UserFirstInters();
  UserEventSdk::UserFirstInters();
  EXPECT_EQ(named("attribution"), Strings{"vd1"});
  // The first video call adds one line and the two interstitial calls add one between them.
  EXPECT_EQ(engine::log::lineCount(), linesBefore + 2) << "one warning each for the two missing tokens";
}

}  // namespace
