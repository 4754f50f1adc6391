// The season pass's check on the home screen: the button above level 24, a
// new month that starts a new season (clearing it only when it holds
// something), and the experience a won level earns.
#include "game/features/pass/pass_home.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/prefs.h"
#include "game/frame/game_events.h"
#include "pass_fixture.h"

namespace {

using pass_test::PassFixture;

// The fixture's clock starts on 2 March 2026, so the current month is 3 and the current year 2026
// in these tests.
class PassHomeTest : public PassFixture {};

TEST_F(PassHomeTest, ThePassOpensAboveLevel24) {
  struct Case {
    int level;
    bool open;
  };
  for (const Case c : {Case{24, false}, Case{25, true}}) {
    // The switch is static and outlives a home screen, so it is turned off first; only this
    // round's check can turn it on.
    ConstValue::OpenPassSwitch = false;
    openAt(c.level);
    EXPECT_EQ(buttonShown(), c.open) << c.level;
    EXPECT_EQ(ConstValue::OpenPassSwitch, c.open) << c.level;
  }
}

TEST_F(PassHomeTest, ASeasonTheGameCannotPayKeepsThePassClosed) {
  // A single level whose free item has the unknown code 7: the file is readable JSON but not a
  // season the game can use.
  write("data/skiseason.json", "[[[1, 6, [0, [[1, 100]]], [0, [[7, 1]]]]]]");
  openAt(25);
  EXPECT_FALSE(buttonShown());
  EXPECT_FALSE(ConstValue::OpenPassSwitch) << "no experience earned on a closed pass";
}

TEST_F(PassHomeTest, TheBadgeShowsWhenALevelIsReadyAndTheButtonOpensThePopup) {
  timers().passExp = 6;  // the packaged first level's experience
  openAt(25);
  ASSERT_TRUE(buttonShown());
  EXPECT_TRUE(passButton()->find("dot")->activeInHierarchy());
  openPass();
  EXPECT_FALSE(passButton()->find("dot")->activeInHierarchy()) << "the button's tap hides it";
}

TEST_F(PassHomeTest, ANewMonthClearsTheSeasonOnlyWhenItHoldsSomething) {
  struct Case {
    const char* name;
    // Applied to fresh timers just before the home screen opens; `reset` tells whether the month's
    // change must then clear them.
    std::function<void(TimeInfo&)> season;
    bool reset;
  };
  const Case cases[] = {
      {"nothing earned", [](TimeInfo&) {}, false},
      {"level 3", [](TimeInfo& i) { i.passLv = 3; }, true},
      {"the gold pass", [](TimeInfo& i) { i.buyGoldPass = true; }, true},
      {"105 experience", [](TimeInfo& i) { i.passExp = 105; }, true},
      {"only the starting reward", [](TimeInfo& i) { i.passFreeClaimList = std::vector<int32_t>{0}; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimeManger::startFresh();
    // Without a stored year only the month can decide that the season is new, so each case rests
    // on the month alone.
    engine::Prefs::global().deleteKey(PassHome::YEAR_PREF);
    TimeInfo& info = timers();
    // February against the clock's March makes the stored season an old one.
    info.startMonth = 2;
    // Serves as a marker: a reset turns it off, while a mere change of month leaves it on, even
    // though nothing was earned.
    info.passFirstOpen = true;
    c.season(info);
    // A copy is needed because `info` refers to the live timers, which the home screen's check is
    // about to change.
    const TimeInfo before = info;
    // `false` keeps February in place; the default would write the current month and hide the very
    // change under test.
    openAt(25, false);
    EXPECT_FALSE(buttonShown()) << "no button the first time of a month";
    TimeManger::forget();
    const TimeInfo& saved = timers();
    EXPECT_EQ(saved.startMonth, 3);
    // A missing list and an empty one both count as no claims, so a reset may leave either.
    const auto claims = [](const TimeInfo& i) { return i.passFreeClaimList.value_or(std::vector<int32_t>{}); };
    if (c.reset) {
      EXPECT_EQ(saved.passLv, 0);
      EXPECT_EQ(saved.passExp, 0) << "no experience carried over";
      EXPECT_FALSE(saved.buyGoldPass);
      EXPECT_TRUE(claims(saved).empty()) << "the starting coins can be claimed again";
      EXPECT_FALSE(saved.passFirstOpen);
    } else {
      EXPECT_EQ(saved.passLv, before.passLv);
      EXPECT_EQ(saved.passExp, before.passExp);
      EXPECT_EQ(saved.buyGoldPass, before.buyGoldPass);
      EXPECT_EQ(saved.passFreeClaimList, before.passFreeClaimList);
      EXPECT_TRUE(saved.passFirstOpen) << "only the month changes";
    }
    // The month is again not written by the test: the button shows because the first check stored
    // March itself.
    openAt(25, false);
    EXPECT_TRUE(buttonShown()) << "shown from the next check";
  }
}

TEST_F(PassHomeTest, TheSameMonthOfTheNextYearIsANewSeason) {
  // `openAt` stores the current month, so only the year, 2025 against 2026, makes this season an
  // old one.
  engine::Prefs::global().setInt(PassHome::YEAR_PREF, 2025);
  timers().passLv = 3;
  timers().buyGoldPass = true;
  openAt(25);
  EXPECT_FALSE(buttonShown());
  TimeManger::forget();
  EXPECT_EQ(timers().passLv, 0);
  EXPECT_FALSE(timers().buyGoldPass) << "a year-old purchase does not come back";
  // The stored year must move on together with the reset, or the next check would find an old
  // season again.
  EXPECT_EQ(engine::Prefs::global().getInt(PassHome::YEAR_PREF), 2026);
}

TEST_F(PassHomeTest, AWonLevelEarnsThreeWhileThePassIsOpenAndNoneInAChallenge) {
  struct Case {
    const char* name;
    bool challenge;
    int32_t earned;
  };
  for (const Case& c : {Case{"a map level", false, 3}, Case{"a challenge level", true, 0}}) {
    // Set back to 4 in each round, since the map level has raised it to 7; the challenge must then
    // leave it at 4.
    timers().passExp = 4;
    openAt(25);
    // Set only after the home screen is open, and cleared at the end of the round because it is
    // static and would reach later tests.
    ConstValue::isChallenge = c.challenge;
    GameEvents::publish(events::LevelWon{25, 3, true, 100});
    EXPECT_EQ(timers().passExp, 4 + c.earned) << c.name;
    ConstValue::isChallenge = false;
  }
  // Turning the switch off stands for a run in which the home screen has not yet opened the pass;
  // the same win then earns nothing.
  ConstValue::OpenPassSwitch = false;
  GameEvents::publish(events::LevelWon{25, 3, true, 100});
  EXPECT_EQ(timers().passExp, 4) << "nothing before the pass's check ran in this run";
}

TEST_F(PassHomeTest, AWonLevelShowsThePlusThreeOnTheButton) {
  // Has to be set before the home screen opens, as the icon and the text are looked for as soon as
  // it has.
  ConstValue::playNext = true;
  openAt(25);
  ASSERT_TRUE(buttonShown());
  EXPECT_NE(passButton()->find("ski_3"), nullptr);
  EXPECT_NE(passButton()->find("+3"), nullptr);
  EXPECT_EQ(timers().passPlayCount, 0);
  app.advance(3.1f);
  EXPECT_EQ(passButton()->find("ski_3"), nullptr) << "gone after 3 s";
}

}  // namespace
