/*
 * Checks the popup queue together with the base popup's opening and closing. Popups made on the
 * canvas join the manager's list, the oldest one shows and the others stay inactive until it is
 * destroyed. Closing goes through OnCloseEvent or a tap on the backdrop and normally plays a short
 * animation before the node goes, so the tests advance time between a close and its checks. Popups
 * are held by references that turn false once the node is destroyed.
 */
#include "game/frame/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "support/frame_scene.h"
#include "game/frame/audio_manger.h"
#include "game/frame/base_ui.h"
#include "game/frame/event_manager.h"

namespace {

class PopupQueue : public FrameScene {
 protected:
  engine::Node* open(const std::string& name) {
    engine::Node* popup = Utils::instantiateOnCanvas("Prefabs/demoPopup");
    EXPECT_NE(popup, nullptr);
    // The popups come from the same prefab, so a name of their own tells them apart.
    if (popup) popup->setName(name);
    return popup;
  }
  // Gives null for a popup that is already gone, so callers use it while the popup still lives.
  static BaseUI* ui(const engine::NodeRef& popup) { return popup ? popup->getComponent<BaseUI>() : nullptr; }
};

TEST_F(PopupQueue, ThreePopupsShowOneAtATimeOldestFirst) {
  engine::NodeRef first = open("first");
  engine::NodeRef second = open("second");
  engine::NodeRef third = open("third");
  app.advanceFrames(1);
  // The count is logged before the new entry goes in, so the third popup logs 2 while the list
  // then holds 3.
  EXPECT_EQ(engine::log::lastLine(), "[info] AddUIList Count2");
  ASSERT_EQ(UIManager::Instance().uIInterfaces.size(), 3u);
  EXPECT_TRUE(first->active());
  EXPECT_FALSE(second->active());
  EXPECT_FALSE(third->active());

  ui(first)->OnCloseEvent();
  // The closing animation takes about 0.2 s, so 0.3 s is enough for the first popup to go and the
  // second to be shown.
  app.advance(0.3f);
  EXPECT_FALSE(first);
  ASSERT_TRUE(second && third);
  EXPECT_TRUE(second->active());
  EXPECT_FALSE(third->active());

  // A tap on the backdrop, outside the body, closes the second one.
  app.advance(0.3f);
  app.tapAt({0, -600});
  app.advance(0.3f);
  EXPECT_FALSE(second);
  ASSERT_TRUE(third);
  EXPECT_TRUE(third->active());
  EXPECT_EQ(UIManager::Instance().uIInterfaces.size(), 1u);
}

// Opens a queued popup from its update, once.
class PopupOpener : public engine::Component {
 public:
  void update(float) override {
    if (opened) return;
    opened = Utils::instantiateOnCanvas("Prefabs/demoPopup");
  }
  engine::NodeRef opened;
};

TEST_F(PopupQueue, APopupOpenedFromAnUpdateIsHiddenOnTheFirstDrawnFrame) {
  engine::NodeRef first = open("first");
  // After the first popup in the Canvas, so the update pass has already listed
  // the Canvas's children when the second popup is added.
  auto* opener = canvas()->add<engine::Node>("opener")->addComponent<PopupOpener>();
  app.advanceFrames(1);
  ASSERT_TRUE(opener->opened);
  EXPECT_FALSE(opener->opened->active()) << "it would be drawn for a frame before it is hidden";
  EXPECT_EQ(UIManager::Instance().uIInterfaces.size(), 2u);
  // Destroying the popup directly, without the closing animation, must also move the queue on, and
  // does so within the call.
  first->destroy();
  EXPECT_TRUE(opener->opened->active());
}

TEST_F(PopupQueue, RemovingLogsTheCountBeforeTheRemoval) {
  engine::NodeRef first = open("first");
  engine::NodeRef second = open("second");
  app.advanceFrames(1);
  first->destroy();
  // The count still includes the popup being removed: 2 is logged, 1 remains.
  EXPECT_EQ(engine::log::lastLine(), "[info] RemoveUIList Count 2");
  EXPECT_TRUE(second->active());
}

TEST_F(PopupQueue, ATapOnTheBodyDoesNotClose) {
  engine::NodeRef popup = open("popup");
  app.advance(0.3f);
  app.tapAt({-200, 0});  // on "bg", away from its buttons
  app.advance(0.5f);
  EXPECT_TRUE(popup);
}

TEST_F(PopupQueue, ASecondCloseTapDoesNothing) {
  AudioManger& sound = AudioManger::getInstance();
  sound.isSound = true;
  // Finished sources stay as children for reuse, so the sounds now playing are the children minus
  // the idle ones.
  auto playing = [&] { return AudioManger::audioPlayObject->childCount() - sound.idleSourceCount(); };
  engine::NodeRef popup = open("popup");
  app.advance(0.3f);
  app.tapAt({0, -600});
  EXPECT_TRUE(ui(popup)->isClosing);
  size_t clicks = playing();
  EXPECT_EQ(clicks, 1u);
  // Still inside the closing animation: the popup exists and can be tapped, but isClosing must
  // hold off a second close. With the 0.17 s below, 0.22 s have passed and it is gone.
  app.advance(0.05f);
  app.tapAt({0, -600});  // a second close would play "button" again
  EXPECT_EQ(playing(), clicks);
  app.advance(0.17f);
  EXPECT_FALSE(popup);
}

TEST_F(PopupQueue, ShowUiAniPopsTheBodyFromNinetyPercent) {
  engine::NodeRef popup = open("popup");
  app.advanceFrames(1);
  engine::Node* bg = popup->find("bg");
  EXPECT_FLOAT_EQ(bg->scale().x, 0.9f);
  // Six frames are 0.1 s: the body grows from 0.9 to 1.05, then takes another six to settle at 1.
  app.advanceFrames(6);
  EXPECT_NEAR(bg->scale().x, 1.05f, 0.002f);
  app.advanceFrames(6);
  EXPECT_NEAR(bg->scale().x, 1.0f, 0.002f);
}

TEST_F(PopupQueue, HideUiAniFadesTheBackdropAndDestroysAfterTwoTenths) {
  engine::NodeRef popup = open("popup");
  app.advance(0.3f);
  ui(popup)->OnCloseEvent();
  app.advanceFrames(6);
  EXPECT_NEAR(popup->find("bg")->scale().x, 1.05f, 0.002f);
  // Eleven frames into the close the backdrop is nearly clear but the popup still exists. Two more
  // bring it to 13 frames, about 0.217 s, just past the 0.2 s of the animation.
  app.advanceFrames(5);
  ASSERT_TRUE(popup);
  EXPECT_LT(popup->color().a, 0.1f);
  app.advanceFrames(2);
  EXPECT_FALSE(popup);
}

TEST_F(PopupQueue, APreviousObjectIsShownAgainAndThePopupGoesAtOnce) {
  auto* hidden = canvas()->add<engine::Node>("hidden");
  hidden->setActive(false);
  engine::NodeRef popup = open("popup");
  app.advanceFrames(1);
  // With a previous object set, the close skips the animation, so both results are checked without
  // advancing a frame.
  ui(popup)->preObj = hidden;
  ui(popup)->OnCloseEvent();
  EXPECT_FALSE(popup);
  EXPECT_TRUE(hidden->active());
}

TEST_F(PopupQueue, WithoutTheAnimationThePopupGoesAtOnce) {
  engine::NodeRef popup = open("popup");
  app.advanceFrames(1);
  ui(popup)->enableUiAni = false;
  ui(popup)->OnCloseEvent();
  EXPECT_FALSE(popup);
}

TEST_F(PopupQueue, NoCloseOnTheBackdropWhenNotPointer) {
  engine::NodeRef popup = open("popup");
  app.advanceFrames(1);
  // Set after the first frame, once the popup is up. The half second afterwards would be long
  // enough for a close to finish if the tap had started one.
  ui(popup)->isPointer = false;
  app.tapAt({0, -600});
  app.advance(0.5f);
  EXPECT_TRUE(popup);
}

TEST_F(PopupQueue, CreationFiresHideBtn) {
  int fired = 0;
  engine::Node listener{"listener"};
  EventManager::Instance().AddEventListener(EventManager::HIDE_BTN, {&listener, "count"}, [&](const EventPayload&) { ++fired; });
  open("popup");
  app.advanceFrames(1);
  // The callback refers to the local counter, so it is taken off the process-wide bus before the
  // test returns.
  EventManager::Instance().RemoveEventListener(EventManager::HIDE_BTN, {&listener, "count"});
  EXPECT_EQ(fired, 1);
}

TEST_F(PopupQueue, ASceneChangeEmptiesTheQueue) {
  open("first");
  open("second");
  app.advanceFrames(1);
  // The manager outlives the scene, so its list has to drop the old scene's popups or it would
  // keep entries for nodes that are gone.
  EXPECT_TRUE(app.loadScene("FrameTest2"));
  EXPECT_TRUE(UIManager::Instance().uIInterfaces.empty());
}

class NarrowPopup : public FrameScene {
 protected:
  NarrowPopup() : FrameScene(HeadlessOptions{.width = 600, .height = 1280}) {}
};

TEST_F(NarrowPopup, TheBodySettlesAtTheAdaptationFactor) {
  engine::NodeRef popup = Utils::instantiateOnCanvas("Prefabs/demoPopup");
  app.advance(0.5f);
  // 768000 / 921600 is about 0.833. The pop animation must end at this factor and not at 1, or the
  // body would be too large for the narrow screen.
  float factor = 600.0f * 1280 / (1280.0f * 720);
  EXPECT_NEAR(popup->getComponent<BaseUI>()->scale, factor, 1e-5f);
  EXPECT_NEAR(popup->find("bg")->scale().x, factor, 0.002f);
}

}  // namespace
