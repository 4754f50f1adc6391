// One game session: what a run holds goes back to its start when it ends,
// and --clock's start date runs with game time.
#include "game/game_session.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"
#include "support/headless_app.h"

namespace {

TEST(GameSession, ItsEndPutsEveryRunValueAndSingletonBack) {
  {
    // The block ends this session before the next one is built. The values set here are static and
    // would otherwise outlive it, and each is set to something other than its starting value, so a
    // reset that is left out shows up below.
    GameSession session;
    ConstValue::curLevel = 9;
    ConstValue::firstEnterMain = false;
    Utils::isLaoding = true;
    DebugMgr::isDebugMode = true;
    GameControl::levelFile = "levels/x.json";
    DataManager::m_gameData.emplace().coin = 77;
    EventManager::Instance().AddEventListener("RefreshTeam", {}, [](const EventPayload&) {});
  }
  GameSession next;
  EXPECT_EQ(ConstValue::curLevel, 1);
  EXPECT_TRUE(ConstValue::firstEnterMain);
  EXPECT_FALSE(Utils::isLaoding);
  EXPECT_FALSE(DebugMgr::isDebugMode);
  EXPECT_TRUE(GameControl::levelFile.empty());
  EXPECT_FALSE(DataManager::m_gameData.has_value());
  EXPECT_FALSE(EventManager::Instance().HasEvent("RefreshTeam")) << "the bus of the last run is gone";
}

TEST(GameSession, TheClockStartsAtItsDateAndRunsWithGameTime) {
  const engine::DateTime start = engine::DateTime::fromDate(2027, 12, 31, 23, 59, 0);
  // The start date goes in as an option, so the clock reads it before any frame has run.
  HeadlessApp app({.start = start});
  EXPECT_EQ(engine::LocalClock::now(), start);
  app.advance(90);
  // 23:59:00 on 31 December plus 90 s is 00:00:30 on 1 January, so the day of the year falls back
  // to 1.
  EXPECT_EQ(engine::LocalClock::now().dayOfYear(), 1) << "a minute and a half later it is the new year";
  EXPECT_EQ(engine::LocalClock::now().secondStamp(), start.secondStamp() + 90);
}

}  // namespace
