/*
 * Checks how InfoText sorts the lines that reach it through DebugMgr: each line goes into
 * debugList, and one with a known tag is also put into logs, warnings or errors. The fixture
 * starts the overlay listening with debug mode on, so a DebugMgr call shows up in the lists
 * straight away. Debug mode and the log's quiet flag are global, so they are reset after each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/services/debug_mgr.h"
#include "game/services/info_text.h"

namespace {

// The overlay's lists without a screen: a listening InfoText fed through DebugMgr.
class InfoTextSorting : public ::testing::Test {
 protected:
  void SetUp() override {
    // The quiet flag is shared by the whole process, so the value found here is put back in
    // TearDown.
    wasQuiet = engine::log::quiet();
    engine::log::setQuiet(true);
    DebugMgr::isDebugMode = true;
    overlay.listen();
  }
  void TearDown() override {
    DebugMgr::isDebugMode = false;
    engine::log::setQuiet(wasQuiet);
  }
  InfoText overlay;
  bool wasQuiet = false;
};

TEST_F(InfoTextSorting, EachKindGoesToItsTabAndToAll) {
  DebugMgr::Log("a");
  DebugMgr::LogWarning("b");
  DebugMgr::LogError("c");
  DebugMgr::LogException(std::runtime_error("d"));
  // Four calls give four lines, but errors holds two, because an exception is sorted with the
  // errors: "c" is errors[0], and "d" is errors[1], the same line as debugList[3].
  ASSERT_EQ(overlay.debugList.size(), 4u);
  ASSERT_EQ(overlay.logs.size(), 1u);
  ASSERT_EQ(overlay.warnings.size(), 1u);
  ASSERT_EQ(overlay.errors.size(), 2u);
  EXPECT_EQ(overlay.logs[0], overlay.debugList[0]);
  EXPECT_EQ(overlay.warnings[0], overlay.debugList[1]);
  EXPECT_EQ(overlay.errors[1], overlay.debugList[3]);
  EXPECT_TRUE(overlay.isAddLog);
}

TEST_F(InfoTextSorting, APassLineStaysInAllWithAnErrorSayingItWasNotSorted) {
  DebugMgr::LogPass("fine");
  std::string pass = DebugMgr::passLine("fine");
  // One LogPass leaves two lines: the pass line, which belongs to no tab, and then the complaint
  // about it, which is itself an error line and so is sorted into errors.
  ASSERT_EQ(overlay.debugList.size(), 2u);
  EXPECT_EQ(overlay.debugList[0], pass);
  EXPECT_EQ(overlay.debugList[1], DebugMgr::errorLine("无法添加log信息: " + pass));
  EXPECT_TRUE(overlay.logs.empty());
  EXPECT_TRUE(overlay.warnings.empty());
  EXPECT_EQ(overlay.errors, std::vector<std::string>{overlay.debugList[1]});
}

TEST_F(InfoTextSorting, ShortAndUntaggedLinesAreNotSorted) {
  DebugMgr::isDebugMode = false;  // the complaint goes to the console only
  overlay.AddLog("");
  overlay.AddLog("x");
  overlay.AddLog("plain text without any tag");
  // With debug mode off the complaints do not come back as lines of their own, so three AddLog
  // calls leave exactly three entries.
  EXPECT_EQ(overlay.debugList.size(), 3u);
  EXPECT_TRUE(overlay.logs.empty() && overlay.warnings.empty() && overlay.errors.empty());
  EXPECT_NE(engine::log::lastLine().find("无法添加log信息: plain text"), std::string::npos);
}

TEST_F(InfoTextSorting, ClearEmptiesAllFourTabsAtOnce) {
  DebugMgr::Log("a");
  DebugMgr::LogWarning("b");
  DebugMgr::LogError("c");
  overlay.ClearLog();
  EXPECT_TRUE(overlay.debugList.empty());
  EXPECT_TRUE(overlay.logs.empty());
  EXPECT_TRUE(overlay.warnings.empty());
  EXPECT_TRUE(overlay.errors.empty());
}

TEST_F(InfoTextSorting, TheChosenTabPicksTheList) {
  DebugMgr::Log("a");
  DebugMgr::LogError("c");
  const std::vector<std::string>* expected[] = {&overlay.debugList, &overlay.logs, &overlay.warnings, &overlay.errors};
  for (int tab = 0; tab < 4; ++tab) {
    overlay.SelectTab(tab);
    // Addresses are compared, not contents: shownList must return the overlay's own list, and a
    // copy with equal lines would fail.
    EXPECT_EQ(&overlay.shownList(), expected[tab]) << tab;
  }
  // The loop left tab 3 selected, and asking for 9, past the four tabs, must leave a valid index.
  overlay.SelectTab(9);
  EXPECT_EQ(overlay.selectedIndex, 3);
}

// Stands outside the fixture because it has to destroy the overlay while DebugMgr is still in use,
// so it sets and restores the global flags by hand.
TEST(InfoTextListening, StopsWhenTheOverlayGoes) {
  bool wasQuiet = engine::log::quiet();
  engine::log::setQuiet(true);
  DebugMgr::isDebugMode = true;
  auto overlay = std::make_unique<InfoText>();
  overlay->listen();
  overlay.reset();
  DebugMgr::Log("after the overlay went");  // must not reach the freed overlay
  DebugMgr::isDebugMode = false;
  engine::log::setQuiet(wasQuiet);
}

}  // namespace
