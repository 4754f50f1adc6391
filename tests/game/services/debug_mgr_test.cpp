/*
 * Checks where debug messages go: to the console log, and as formatted lines sent through the
 * EventManager to an overlay. The fixture listens in the overlay's place and fixes the clock, so
 * that whole lines with their time stamps can be compared. Debug mode is a static switch that
 * starts off; a test turns it on for itself and TearDown puts it back.
 */
#include "game/services/debug_mgr.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/node.h"
#include "game/frame/event_manager.h"

namespace {

// A fixed clock, a quiet console and a recorder of overlay lines.
class DebugMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LocalClock::setSource([] { return engine::DateTime::fromDate(2026, 3, 2, 10, 4, 5); });
    wasQuiet = engine::log::quiet();
    engine::log::setQuiet(true);
    // The node and the name together identify the listener, so TearDown must pass the same pair to
    // remove it. The callback captures this, so it must not outlive the fixture.
    EventManager::Instance().AddEventListener(DebugMgr::DEBUG_ADD_LOG, {&recorder, "record"}, [this](const EventPayload& p) {
      overlay.push_back(std::get<std::string>(p));
    });
  }
  void TearDown() override {
    EventManager::Instance().RemoveEventListener(DebugMgr::DEBUG_ADD_LOG, {&recorder, "record"});
    DebugMgr::isDebugMode = false;
    engine::log::setQuiet(wasQuiet);
    engine::LocalClock::useSystemClock();
  }
  engine::Node recorder{"recorder"};
  std::vector<std::string> overlay;
  bool wasQuiet = false;
};

TEST_F(DebugMgrTest, DebugModeIsOffAtStart) { EXPECT_FALSE(DebugMgr::isDebugMode); }

TEST_F(DebugMgrTest, OverlayLinesHaveTheirFormats) {
  DebugMgr::isDebugMode = true;
  DebugMgr::Log("hello");
  DebugMgr::LogPass("ok");
  DebugMgr::LogError("bad");
  DebugMgr::LogWarning("careful");
  DebugMgr::LogException(std::runtime_error("thrown"));
  const std::vector<std::string> expected = {
      "[Log]2026-03-02 10:04:05hello",
      "<color=#7CFC00>[Pass]2026-03-02 10:04:05ok</color>",
      "<color=red>[Error]2026-03-02 10:04:05bad</color>",
      "<color=yellow>[Warning]2026-03-02 10:04:05careful</color>",
      "<color=red>[Exception]2026-03-02 10:04:05thrown</color>",
  };
  EXPECT_EQ(overlay, expected);
}

TEST_F(DebugMgrTest, WithDebugOffOnlyTheConsoleHearsLogsAndErrors) {
  // The line count is global and other tests add to it, so only the difference is compared.
  uint64_t before = engine::log::lineCount();
  DebugMgr::Log("hello");
  EXPECT_EQ(engine::log::lastLine(), "[info] hello");
  DebugMgr::LogError("bad");
  EXPECT_EQ(engine::log::lastLine(), "[error] bad");
  // Exactly two more lines: neither call wrote twice or added a line of its own.
  EXPECT_EQ(engine::log::lineCount(), before + 2);
  EXPECT_TRUE(overlay.empty());
}

TEST_F(DebugMgrTest, TheConsoleNamesTheContextNode) {
  engine::Node parent("Canvas");
  // The parent owns the child, which is why only a plain pointer is kept.
  engine::Node* child = parent.add<engine::Node>("popup");
  DebugMgr::LogError("no bg", child);
  EXPECT_EQ(engine::log::lastLine(), "[error] no bg (at popup)");
}

TEST_F(DebugMgrTest, WithDebugOffWarningsAndExceptionsWriteNothing) {
  uint64_t before = engine::log::lineCount();
  DebugMgr::LogWarning("careful");
  DebugMgr::LogException(std::runtime_error("thrown"));
  // With debug off even a false condition passes without a line.
  DebugMgr::Assert(false, "never checked");
  EXPECT_EQ(engine::log::lineCount(), before);
  EXPECT_TRUE(overlay.empty());
}

}  // namespace
