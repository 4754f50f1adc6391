/*
 * Tests the on-screen log: DebugMgr sends each line as an event, and InfoText keeps it and shows
 * it as a label in a list with tabs. The overlay is a single persistent object, and two
 * preferences hold whether the list is open and which view is chosen. Debug mode has to be on,
 * since no line reaches the overlay without it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefs.h"
#include "engine/widgets.h"
#include "support/frame_scene.h"
#include "game/frame/event_manager.h"
#include "game/services/debug_mgr.h"
#include "game/services/info_text.h"

namespace {

class Overlay : public FrameScene {
 protected:
  Overlay() { DebugMgr::isDebugMode = true; }
  ~Overlay() override {
    // The overlay outlives scenes, so it must be destroyed here or the next test would find it,
    // still listening.
    InfoText::Destroy();
    DebugMgr::isDebugMode = false;
  }
  std::string caption(const std::string& path) {
    auto* text = app.find<engine::Text>("Persistent/InfoText/" + path + "/Text");
    return text ? text->text() : "<none>";
  }
  size_t shownLines() { return app.find("Persistent/InfoText/list/content")->childCount(); }
};

TEST_F(Overlay, ShowMakesOnePersistentOverlayAndItsPreferences) {
  InfoText* overlay = InfoText::Show();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(InfoText::Show(), overlay);
  EXPECT_EQ(InfoText::Instance(), overlay);
  // The default of -1 tells a preference that was never written from one that was set to 1.
  EXPECT_EQ(engine::Prefs::global().getInt(InfoText::DEBUG_INFO, -1), 1);
  EXPECT_EQ(engine::Prefs::global().getInt(InfoText::DEBUG_VIEW, -1), 1);
  EXPECT_EQ(caption("toggle"), "显示Log");
  EXPECT_FALSE(app.find("Persistent/InfoText/list")->active());
  ASSERT_TRUE(app.loadScene("FrameTest2"));
  EXPECT_EQ(InfoText::Instance(), overlay);
}

TEST_F(Overlay, TheToggleOpensTheListWithItsTabs) {
  InfoText::Show();
  EXPECT_TRUE(app.tap("Persistent/InfoText/toggle"));
  app.advanceFrames(1);
  EXPECT_EQ(engine::Prefs::global().getInt(InfoText::DEBUG_INFO), 0);
  EXPECT_EQ(caption("toggle"), "隐藏Log");
  EXPECT_TRUE(app.find("Persistent/InfoText/list")->active());
  EXPECT_EQ(caption("tabs/tab2"), "只显示Warning");
  EXPECT_EQ(caption("tabs/clear"), "清除Log");
}

TEST_F(Overlay, LinesArriveAsLabelsAndTheClearButtonEmptiesThem) {
  // 0 means an open list, so the overlay starts open without a tap on the toggle.
  engine::Prefs::global().setInt(InfoText::DEBUG_INFO, 0);
  InfoText::Show();
  DebugMgr::Log("one");
  DebugMgr::LogError("two");
  app.advanceFrames(1);
  EXPECT_EQ(shownLines(), 2u);
  EXPECT_TRUE(app.tap("Persistent/InfoText/tabs/tab1"));
  app.advanceFrames(1);
  // Of the two lines only the plain log belongs on this tab; the error is hidden but kept.
  EXPECT_EQ(shownLines(), 1u);
  EXPECT_TRUE(app.tap("Persistent/InfoText/tabs/clear"));
  app.advanceFrames(1);
  EXPECT_EQ(shownLines(), 0u);
  EXPECT_TRUE(InfoText::Instance()->debugList.empty());
}

TEST_F(Overlay, TheAllViewJumpsToNewLinesThatArrivedWhileAnotherTabWasShown) {
  engine::Prefs::global().setInt(InfoText::DEBUG_INFO, 0);
  InfoText* overlay = InfoText::Show();
  // Enough lines to overflow the list, so that its scroll position means something: 0 is the
  // bottom and 1 the top.
  for (int i = 0; i < 60; ++i) DebugMgr::Log("line " + std::to_string(i));
  app.advanceFrames(1);
  auto* list = app.find<engine::ScrollView>("Persistent/InfoText/list");
  ASSERT_NE(list, nullptr);
  EXPECT_NEAR(list->normalizedPosition(), 0, 1e-4f);  // at the bottom
  // Scrolled to the top by hand, so that a later jump to the bottom is visible.
  list->setNormalizedPosition(1);
  overlay->SelectTab(1);
  app.advanceFrames(1);
  DebugMgr::Log("while the logs tab is shown");
  app.advanceFrames(1);
  EXPECT_NEAR(list->normalizedPosition(), 1, 1e-4f);  // the logs tab stays where it was
  overlay->SelectTab(0);
  app.advanceFrames(1);
  EXPECT_NEAR(list->normalizedPosition(), 0, 1e-4f);
  EXPECT_FALSE(overlay->isAddLog);
}

TEST_F(Overlay, LinesThatArriveWhileTheListIsClosedWaitForItToOpen) {
  InfoText* overlay = InfoText::Show();
  DebugMgr::Log("while closed");
  app.advanceFrames(1);
  // The flag remembers that lines are waiting; it clears only once the open list has shown them.
  EXPECT_TRUE(overlay->isAddLog);
  overlay->ToggleList();
  app.advanceFrames(1);
  EXPECT_FALSE(overlay->isAddLog);
}

TEST_F(Overlay, DestroyStopsListening) {
  // Others may be listening too, so the test compares with the count before Show.
  size_t before = EventManager::Instance().ListenerCount(DebugMgr::DEBUG_ADD_LOG);
  InfoText::Show();
  EXPECT_EQ(EventManager::Instance().ListenerCount(DebugMgr::DEBUG_ADD_LOG), before + 1);
  InfoText::Destroy();
  EXPECT_EQ(InfoText::Instance(), nullptr);
  EXPECT_EQ(EventManager::Instance().ListenerCount(DebugMgr::DEBUG_ADD_LOG), before);
  DebugMgr::Log("nobody listens");
  app.advanceFrames(1);
}

}  // namespace
