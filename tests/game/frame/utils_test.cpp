/*
 * Checks the shared screen helpers against simulated time: toasts, fades between scenes, and the
 * pop and hide animations. Toasts and scene fades each have a static flag that outlives a scene,
 * so the tests look at the flag as well as the picture. In the timed tests the advances add up,
 * and each check sits at the end of a phase or just beyond it.
 */
#include "game/frame/utils.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "support/frame_scene.h"

namespace {

class Toasts : public FrameScene {};

TEST_F(Toasts, PopsHoldsForASecondAndGoes) {
  Utils::showTxt("Reach level 41 to Unlock!");
  engine::NodeRef toast = canvas()->find("noadtxt");
  ASSERT_TRUE(toast);
  EXPECT_TRUE(Utils::isLoadAding);
  EXPECT_EQ(toast->find<engine::Text>("Text")->text(), "Reach level 41 to Unlock!");
  EXPECT_FLOAT_EQ(toast->scale().x, 0);
  app.advance(0.2f);
  EXPECT_NEAR(toast->scale().x, 1.1f, 0.002f);
  app.advance(0.1f);
  EXPECT_NEAR(toast->scale().x, 1.0f, 0.002f);
  app.advance(0.95f);  // 1.25 s: still holding
  ASSERT_TRUE(toast);
  EXPECT_NEAR(toast->scale().x, 1.0f, 0.002f);
  app.advance(0.25f);  // 1.5 s: shrunk away at 1.45 s
  EXPECT_FALSE(toast);
  EXPECT_FALSE(Utils::isLoadAding);
}

TEST_F(Toasts, ASecondToastWhileOneShowsIsDropped) {
  Utils::showTxt("first");
  app.advance(0.5f);
  // Another helper is used on purpose: both share the flag and the "noadtxt" node, so the second
  // call is dropped, not queued.
  Utils::showNoPick("second");
  EXPECT_EQ(countOnCanvas("noadtxt"), 1);
  EXPECT_EQ(canvas()->find<engine::Text>("noadtxt/Text")->text(), "first");
  // 1.7 s have passed since the first toast, beyond its 1.45 s, so the next one is let through.
  app.advance(1.2f);
  Utils::showTxt("third");
  EXPECT_EQ(countOnCanvas("noadtxt"), 1);
  EXPECT_EQ(canvas()->find<engine::Text>("noadtxt/Text")->text(), "third");
}

TEST_F(Toasts, NoVideoKeepsTheTemplateTextAndHoldsLonger) {
  Utils::showNoVideo();
  engine::NodeRef toast = canvas()->find("noadtxt");
  ASSERT_TRUE(toast);
  EXPECT_FALSE(toast->find<engine::Text>("Text")->text().empty());
  // An ordinary toast would be gone after 1.45 s; this one still stands at 1.7 s and is gone by 2
  // s.
  app.advance(1.7f);
  EXPECT_TRUE(toast);
  app.advance(0.3f);
  EXPECT_FALSE(toast);
}

TEST_F(Toasts, ASceneChangeDoesNotBlockLaterToasts) {
  Utils::showTxt("cut short");
  app.advance(0.2f);
  // The load cuts the toast off at 0.2 s, before its animation could end and clear the flag. The
  // flag must be cleared all the same, or no toast would show in the new scene.
  ASSERT_TRUE(app.loadScene("FrameTest2"));
  app.advanceFrames(1);
  EXPECT_FALSE(Utils::isLoadAding);
  Utils::showTxt("next");
  EXPECT_EQ(countOnCanvas("noadtxt"), 1);
}

TEST_F(Toasts, WithoutACanvasNothingShowsAndNothingIsBlocked) {
  // With no canvas to hold a toast, the flag must stay false; no animation would ever run to clear
  // it.
  canvas()->destroy();
  Utils::showTxt("nowhere");
  EXPECT_FALSE(Utils::isLoadAding);
}

TEST_F(Toasts, SecondStyleToastPopsItsBodyFromHalfSize) {
  // The second argument is the hold time in seconds.
  Utils::showTxt2("Daily gift collected", 0.5f);
  engine::NodeRef toast = canvas()->find("noadtxt2");
  ASSERT_TRUE(toast);
  engine::Node* bg = toast->find("bg");
  EXPECT_EQ(bg->find<engine::Text>("Text")->text(), "Daily gift collected");
  EXPECT_FLOAT_EQ(bg->scale().x, 0.5f);
  // This style leaves the flag alone, so it does not block the other toasts.
  EXPECT_FALSE(Utils::isLoadAding);
  app.advance(0.2f);
  EXPECT_NEAR(bg->scale().x, 1.1f, 0.002f);
  // The time is now 0.8 s, the end of the hold, so the toast still exists. Shrinking lasts until
  // 0.9 s, and the check at 0.95 s finds it gone.
  app.advance(0.6f);  // 0.2 + 0.1 + 0.5 hold, then 0.1 to shrink
  EXPECT_TRUE(toast);
  app.advance(0.15f);
  EXPECT_FALSE(toast);
}

class SceneFades : public FrameScene {
 protected:
  // Gives a hidden picture as large as the canvas, the state in which both jump helpers expect to
  // receive it here.
  engine::Image* fadePicture() {
    auto* fade = canvas()->add<engine::Image>("fade");
    fade->setSize(canvas()->size());
    fade->setActive(false);
    return fade;
  }
};

TEST_F(SceneFades, JumpOutFadesToWhiteWaitsThenLoads) {
  engine::Image* fade = fadePicture();
  // A later sibling would be drawn over the picture, so the jump has to move the picture to the
  // end of the canvas's children.
  canvas()->add<engine::Node>("above");
  Utils::jumpOutScene(fade, "FrameTest2");
  EXPECT_TRUE(Utils::isLaoding);
  EXPECT_TRUE(fade->active());
  EXPECT_EQ(fade->siblingIndex(), static_cast<int>(canvas()->childCount()) - 1);
  EXPECT_FLOAT_EQ(fade->color().a, 0);
  app.advance(0.2f);
  EXPECT_NEAR(fade->color().a, 1, 1e-3f);
  // White is reached at 0.2 s, but at 0.35 s the old scene is still current; by 0.45 s the new one
  // is.
  app.advance(0.15f);
  EXPECT_EQ(app.app().scenes().currentName(), "FrameTest");
  app.advance(0.1f);
  EXPECT_EQ(app.app().scenes().currentName(), "FrameTest2");
  // The flag stays set across the load, since it tells jumpInScene in the new scene that a fade
  // has to be finished.
  EXPECT_TRUE(Utils::isLaoding);
}

TEST_F(SceneFades, JumpOutWithoutAPictureLoadsAtOnce) {
  Utils::jumpOutScene(nullptr, "FrameTest2");
  app.advanceFrames(1);
  EXPECT_EQ(app.app().scenes().currentName(), "FrameTest2");
  // No picture was faded out, so the flag is not left set for the next scene.
  EXPECT_FALSE(Utils::isLaoding);
}

TEST_F(SceneFades, JumpInWithoutAPrecedingFadeLeavesThePictureHidden) {
  engine::Image* fade = fadePicture();
  // The flag is not set here, so the call must not cover the scene with white.
  Utils::jumpInScene(fade);
  app.advance(1.0f);
  EXPECT_FALSE(fade->active());
}

TEST_F(SceneFades, JumpInAfterAFadeShowsWaitsFadesAndHides) {
  engine::Image* fade = fadePicture();
  // Set by hand to stand for the state jumpOutScene leaves behind. jumpInScene clears it at once,
  // before the fade has run.
  Utils::isLaoding = true;
  Utils::jumpInScene(fade);
  EXPECT_FALSE(Utils::isLaoding);
  EXPECT_TRUE(fade->active());
  app.advance(0.2f);
  EXPECT_NEAR(fade->color().a, 1, 1e-3f);
  // At 0.72 s the picture is clear but still active; it is switched off a little later, by 0.82 s.
  app.advance(0.52f);
  EXPECT_NEAR(fade->color().a, 0, 1e-3f);
  EXPECT_TRUE(fade->active());
  app.advance(0.1f);
  EXPECT_FALSE(fade->active());
}

TEST_F(SceneFades, JumpInWithoutAPictureStillClearsTheFlag) {
  Utils::isLaoding = true;
  // The flag must be cleared even with nothing to fade, or a later scene would take it for a fade
  // of its own.
  Utils::jumpInScene(nullptr);
  EXPECT_FALSE(Utils::isLaoding);
}

class Pops : public FrameScene {};

TEST_F(Pops, PopScaleGrowsPastTheScaleThenSettles) {
  // The two helpers share a signature and differ in overshoot and speed; step is the length of the
  // growing phase and of the settling phase.
  struct Case {
    void (*pop)(engine::Node*, float, float);
    float overshoot;
    float step;
  };
  const Case cases[] = {{Utils::popScale, 1.1f, 0.2f}, {Utils::PopScaleSoon, 1.04f, 0.15f}};
  for (const Case& c : cases) {
    auto* node = canvas()->add<engine::Node>("popped");
    node->setActive(false);
    // The delay is 0.1 s and the final scale 2, so the peaks are 2.2 and 2.08. The node is made
    // active at once but stays at scale 0 during the delay.
    c.pop(node, 0.1f, 2);
    EXPECT_TRUE(node->active());
    app.advance(0.1f);
    EXPECT_NEAR(node->scale().x, 0, 1e-3f);
    app.advance(c.step);
    EXPECT_NEAR(node->scale().x, 2 * c.overshoot, 0.01f);
    app.advance(c.step);
    EXPECT_NEAR(node->scale().x, 2, 0.01f);
    node->destroy();
  }
}

TEST_F(Pops, HideScaleGrowsThenShrinksToNothingButStaysActive) {
  auto* node = canvas()->add<engine::Node>("hidden");
  Utils::hideScale(node, 0.05f);
  // 0.05 s of delay plus 0.2 s of growing reach the peak of 1.1; another 0.2 s shrink the node to
  // 0.
  app.advance(0.25f);
  EXPECT_NEAR(node->scale().x, 1.1f, 0.01f);
  app.advance(0.2f);
  EXPECT_NEAR(node->scale().x, 0, 1e-3f);
  EXPECT_TRUE(node->active());
}

TEST_F(Pops, PopScale4OvershootsOnTheWay) {
  auto* node = canvas()->add<engine::Node>("popped");
  Utils::PopScale4(node, 0.5f, 1, 0.4f);
  EXPECT_FLOAT_EQ(node->scale().x, 0.5f);
  float highest = 0;
  // Looks at each frame, since the moment of the peak depends on the easing. Thirty frames are 0.5
  // s, longer than the 0.4 s animation.
  for (int i = 0; i < 30; ++i) {
    app.advanceFrames(1);
    highest = std::max(highest, node->scale().x);
  }
  EXPECT_GT(highest, 1.0f);
  EXPECT_NEAR(node->scale().x, 1, 1e-4f);
}

TEST_F(Pops, PopTransFadesAPictureInFromClearWhite) {
  auto* image = canvas()->add<engine::Image>("picture");
  image->setColor({0.2f, 0.3f, 0.4f, 1});
  image->setActive(false);
  Utils::popTrans(image, 0.1f);
  EXPECT_TRUE(image->active());
  // The picture's own colour is replaced by white at alpha 0, not just made transparent.
  EXPECT_EQ(image->color(), engine::Color::white().withAlpha(0));
  app.advance(0.4f);
  EXPECT_NEAR(image->color().a, 1, 1e-3f);
}

TEST_F(Pops, HideTransAllAndDestroyFadesPicturesAndTextsThenDestroys) {
  auto* panel = canvas()->add<engine::Image>("panel");
  auto* icon = panel->add<engine::Image>("icon");
  auto* caption = panel->add<engine::Text>("caption", "hi");
  auto* plain = panel->add<engine::Node>("plain");
  // The panel is destroyed at the end of the fade, so its end is checked through a reference and
  // not the raw pointer.
  engine::NodeRef ref(panel);
  Utils::hideTransAllAndDestroy(panel, 0.2f);
  app.advance(0.45f);
  EXPECT_LT(panel->color().a, 0.5f);
  EXPECT_LT(icon->color().a, 0.5f);
  EXPECT_LT(caption->color().a, 0.5f);
  // A plain node has no picture or text to fade, so its own alpha is left at 1.
  EXPECT_FLOAT_EQ(plain->color().a, 1);
  app.advance(0.3f);
  EXPECT_FALSE(ref);
}

TEST_F(Pops, PopTransAllKeepsTextColours) {
  auto* panel = canvas()->add<engine::Image>("panel");
  auto* caption = panel->add<engine::Text>("caption", "hi");
  caption->setColor({0.1f, 0.2f, 0.3f, 1});
  panel->setActive(false);
  Utils::popTransAll(panel, 0);
  EXPECT_TRUE(panel->active());
  EXPECT_FLOAT_EQ(caption->color().a, 0);
  app.advance(0.55f);
  // The caption fades in from alpha 0 with its own colour, whereas the picture ends up white.
  EXPECT_EQ(caption->color(), engine::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(panel->color(), engine::Color::white());
}

}  // namespace
