/*
 * Attaches the small behaviour components to nodes on a canvas, then steps frames and sends taps
 * to see their effect. Fields are set right after `addComponent`, and one frame is stepped before
 * input is sent, so that the components have started. Nodes that may be destroyed are watched
 * through a NodeRef, which turns false when its node goes. The last test builds the same
 * components from a JSON template.
 */
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "support/frame_scene.h"
#include "game/frame/auto_destroy.h"
#include "game/frame/auto_move.h"
#include "game/frame/base_ui.h"
#include "game/frame/button_tran.h"
#include "game/frame/pointer_event.h"
#include "game/frame/swallow_touch.h"

namespace {

class Behaviours : public FrameScene {};

TEST_F(Behaviours, AutoDestroyRemovesItsNodeAfterItsTime) {
  auto* node = canvas()->add<engine::Node>("effect");
  node->addComponent<AutoDestroy>()->time = 0.5f;
  auto* kept = canvas()->add<engine::Node>("kept");
  kept->addComponent<AutoDestroy>();  // time -1: keeps it
  engine::NodeRef ref(node);
  // 0.45 s is just short of the 0.5 s lifetime; the next step brings it to 0.55 s. `node` must not
  // be used after that, only `ref`.
  app.advance(0.45f);
  EXPECT_TRUE(ref);
  app.advance(0.1f);
  EXPECT_FALSE(ref);
  app.advance(2.0f);
  EXPECT_NE(canvas()->find("kept"), nullptr);
}

// The timeline: wait until 0.1 s, slide in until 0.4, hold until 0.9, slide out until 1.2, removal
// at 1.4. The checks fall at about 0.45, 0.85, 1.2 and 1.45 s. The child `bg` does the moving, and
// the banner that carries the component is removed.
TEST_F(Behaviours, AutoMoveSlidesInHoldsSlidesOutAndGoes) {
  auto* banner = canvas()->add<engine::Node>("banner");
  auto* bg = banner->add<engine::Node>("bg");
  bg->setPosition(0, 800);
  auto* move = banner->addComponent<AutoMove>();
  move->time_wait1 = 0.1f;
  move->time_action1 = 0.3f;
  move->time_wait2 = 0.5f;
  move->time_action2 = 0.3f;
  move->y_show = 400;
  move->y_hide = 800;
  engine::NodeRef ref(banner);
  app.advanceFrames(1);
  // The four times add up to 1.2; the total lifetime is 0.2 s longer.
  EXPECT_FLOAT_EQ(move->time, 1.4f);
  app.advance(0.45f);
  EXPECT_NEAR(bg->position().y, 400, 0.5f);
  app.advance(0.4f);  // holding until 0.9 s
  EXPECT_NEAR(bg->position().y, 400, 0.5f);
  app.advance(0.35f);
  EXPECT_NEAR(bg->position().y, 800, 0.5f);
  EXPECT_TRUE(ref);
  app.advance(0.25f);  // gone at 1.4 s
  EXPECT_FALSE(ref);
}

TEST_F(Behaviours, SwallowTouchKeepsTapsFromWhatLiesBehind) {
  int behind = 0;
  auto* back = canvas()->add<engine::Node>("back");
  back->setSize({200, 200});
  back->setTakesTaps(true);
  back->onClick = [&](const engine::PointerEvent&) { ++behind; };
  // Added after `back`, at the same place and size, so it lies on top and gets the tap first.
  auto* front = canvas()->add<engine::Node>("front");
  front->setSize({200, 200});
  front->addComponent<SwallowTouch>();
  app.advanceFrames(1);
  app.tapAt({0, 0});
  EXPECT_EQ(behind, 0);
  // The test never sets this on `front`; the component did.
  EXPECT_TRUE(front->takesTaps());
}

TEST_F(Behaviours, PointerEventCallsItsActionOnTap) {
  int taps = 0;
  auto* node = canvas()->add<engine::Node>("target");
  node->setSize({100, 100});
  // The leading :: picks the game's component; `engine::PointerEvent` is the event that a click
  // handler receives.
  node->addComponent<::PointerEvent>()->action = [&] { ++taps; };
  auto* empty = canvas()->add<engine::Node>("empty");
  empty->setSize({100, 100});
  empty->setPosition(300, 0);
  empty->addComponent<::PointerEvent>();  // no action: a tap does nothing
  app.advanceFrames(1);
  EXPECT_TRUE(app.tap("Scene/Canvas/target"));
  // True here means that the tap reached a node. The missing action is skipped, so the count stays
  // at 1.
  EXPECT_TRUE(app.tap("Scene/Canvas/empty"));
  EXPECT_EQ(taps, 1);
}

TEST_F(Behaviours, ButtonTranShrinksAPlainNodeWhilePressed) {
  auto* node = canvas()->add<engine::Node>("pressable");
  node->setSize({100, 100});
  node->setTakesTaps(true);
  // A resting scale other than 1 shows that the press multiplies it: 2 * 0.92 = 1.84, and not
  // plain 0.92.
  node->setScale(2);
  node->addComponent<ButtonTran>();
  app.advanceFrames(1);
  app.app().input().pointerDown(app.root(), {0, 0});
  app.advance(0.1f);
  EXPECT_NEAR(node->scale().x, 2 * 0.92f, 1e-3f);
  app.app().input().pointerUp(app.root(), {0, 0});
  app.advance(0.1f);
  EXPECT_NEAR(node->scale().x, 2, 1e-3f);
}

// Guards the resting scale. If it were read again in the middle of an animation, the shrinking
// would add up: 1.5 would become 1.38 after one tap and about 1.27 after two.
TEST_F(Behaviours, TenQuickTapsLeaveANodeAtItsRestingScale) {
  auto* plain = canvas()->add<engine::Node>("pressable");
  plain->setSize({100, 100});
  plain->setTakesTaps(true);
  plain->setScale(1.5f);
  plain->addComponent<ButtonTran>();
  auto* button = canvas()->add<engine::Button>("button");
  button->setPosition(0, 300);
  button->setSize({100, 100});
  button->addComponent<ButtonTran>();
  app.advanceFrames(1);
  // The first point hits the plain node, the second the button 300 units away from it.
  for (engine::Vec2 point : {engine::Vec2{0, 0}, engine::Vec2{0, 300}}) {
    // Each tap lands while the last one's animation is still running.
    for (int tap = 0; tap < 10; ++tap) {
      app.app().input().pointerDown(app.root(), point);
      app.advanceFrames(2);
      app.app().input().pointerUp(app.root(), point);
      app.advanceFrames(2);
    }
  }
  app.advance(0.2f);
  EXPECT_NEAR(plain->scale().x, 1.5f, 1e-4f);
  // The component's own note of the resting scale must not have drifted either.
  EXPECT_NEAR(plain->getComponent<ButtonTran>()->localScale.x, 1.5f, 1e-4f);
  EXPECT_NEAR(button->scale().x, 1.0f, 1e-4f);
}

// A Button has its own press animation, so ButtonTran passes its scale on to the button. The field
// is set before the first frame, in which it is handed over.
TEST_F(Behaviours, ButtonTranSetsAButtonsOwnPressScale) {
  auto* button = canvas()->add<engine::Button>("button");
  button->addComponent<ButtonTran>()->scale = 0.8f;
  app.advanceFrames(1);
  EXPECT_FLOAT_EQ(button->pressScale(), 0.8f);
}

TEST_F(Behaviours, TemplatesBuildTheBehavioursWithTheirFields) {
  auto tree = engine::Resources::global().build(
      nlohmann::ordered_json::parse(R"({"name": "t", "components": [
        {"type": "AutoDestroy", "time": 2.5}, {"type": "ButtonTran", "scale": 0.9},
        {"type": "BaseUI", "isPointer": false}, {"type": "UIInterface"}, {"type": "SwallowTouch"},
        {"type": "PointerEvent"}, {"type": "AutoMove", "y_show": 12, "obj_bg": "panel"}, {"type": "FPSDisplay"}]})"),
      "test");
  ASSERT_NE(tree, nullptr);
  EXPECT_FLOAT_EQ(tree->getComponent<AutoDestroy>()->time, 2.5f);
  EXPECT_FLOAT_EQ(tree->getComponent<ButtonTran>()->scale, 0.9f);
  EXPECT_FALSE(tree->getComponent<BaseUI>()->isPointer);
  // The template names the node as text, and at this stage the component holds it as a path.
  EXPECT_EQ(tree->getComponent<AutoMove>()->obj_bgPath, "panel");
  EXPECT_FLOAT_EQ(tree->getComponent<AutoMove>()->y_show, 12);
  // One component for each of the eight entries, including those with no fields to check.
  EXPECT_EQ(tree->components().size(), 8u);
}

}  // namespace
