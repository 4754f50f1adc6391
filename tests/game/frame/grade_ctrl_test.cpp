// The tutorial overlay "Prefabs/grade": a dim panel around a lit window, an
// arrow turned four ways, a text bubble that fades in, taps let through
// until "continue" catches them, and the narrow-screen scale.
#include "game/frame/grade_ctrl.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/frame/screen_adapt.h"
#include "support/frame_scene.h"

namespace {

// Opens the overlay from its template and keeps the component pointer for the helpers. make() must
// run before dimmedAt(), which reads the panel through ctrl.
class Grade : public FrameScene {
 protected:
  // Takes options so that a derived fixture can choose another screen size before the scene is set
  // up.
  explicit Grade(HeadlessOptions options = {}) : FrameScene(options) {}
  GradeCtrl& make() {
    engine::Node* overlay = Utils::instantiateOnCanvas(GradeCtrl::TEMPLATE);
    EXPECT_NE(overlay, nullptr);
    ctrl = overlay->getComponent<GradeCtrl>();
    EXPECT_NE(ctrl, nullptr);
    return *ctrl;
  }
  // The dim pieces under a canvas point.
  int dimmedAt(engine::Vec2 point) {
    // Counting the pieces, instead of stopping at the first hit, also reveals overlaps: a dim
    // point must give exactly 1, since two translucent layers would look darker.
    int pieces = 0;
    for (const char* name : {"dimTop", "dimBottom", "dimLeft", "dimRight"}) {
      engine::Node* piece = ctrl->panel->find(name);
      if (piece->activeInHierarchy() && piece->containsWorldPoint(point)) ++pieces;
    }
    return pieces;
  }
  GradeCtrl* ctrl = nullptr;
};

TEST_F(Grade, TheDimPanelSurroundsTheLitWindow) {
  GradeCtrl& tip = make();
  // The window is centred on (-56, -111) and measures 289 by 298, so it spans x from -200.5 to
  // 88.5 and y from -260 to 38.
  tip.setMaskPosAndRect(-56, -111, 0, 289, 298);
  EXPECT_TRUE(tip.maskObject->active());
  EXPECT_EQ(tip.maskObject->size(), engine::Vec2(289, 298));
  EXPECT_EQ(dimmedAt({-56, -111}), 0);
  EXPECT_EQ(dimmedAt({-56 + 140, -111 + 145}), 0);  // just inside a corner
  // One point above, below, left and right of the window, then a far corner of the screen, where
  // two pieces could easily overlap or leave a gap.
  for (engine::Vec2 outside : {engine::Vec2{-56, 100}, engine::Vec2{-56, -300}, engine::Vec2{-250, -111},
                               engine::Vec2{150, -111}, engine::Vec2{340, 620}})
    EXPECT_EQ(dimmedAt(outside), 1) << outside.x << "," << outside.y;

  // Hiding the arrow also closes the lit window, so the point that was clear before is now covered
  // by exactly one piece.
  tip.SetHideJiantou();
  EXPECT_FALSE(tip.maskObject->active());
  EXPECT_FALSE(tip.jiantou->active());
  EXPECT_EQ(dimmedAt({-56, -111}), 1);  // the whole screen is dim now
}

TEST_F(Grade, TheArrowTurnsAndMirrorsByDirection) {
  GradeCtrl& tip = make();
  struct Case {
    int direction;
    float rotation;
    float scaleX;
  };
  // The direction works like two switches: an odd value turns the arrow by 180 degrees, and 2 or
  // more mirrors it. Direction 3 does both, giving 180 and -1.
  for (const Case c : {Case{0, 0, 1}, Case{1, 180, 1}, Case{2, 0, -1}, Case{3, 180, -1}}) {
    tip.setJiantouPos(35, 36, 0, c.direction);
    EXPECT_TRUE(tip.jiantou->active());
    EXPECT_EQ(tip.jiantou->position(), engine::Vec2(35, 36));
    EXPECT_EQ(tip.jiantou->rotation(), c.rotation) << c.direction;
    EXPECT_EQ(tip.jiantou->scale().x, c.scaleX) << c.direction;
  }
}

TEST_F(Grade, ShowFadesTheBubbleAndTheArrowIn) {
  GradeCtrl& tip = make();
  tip.setJiantouPos(0, 0, 0, 0);
  tip.show();
  EXPECT_EQ(tip.textBg->groupAlpha(), 0);
  EXPECT_EQ(tip.jiantou->groupAlpha(), 0);
  // About halfway through the fade, so the bounds are wide and do not pin down the easing curve.
  // After 0.55 s in total both alphas must have reached 1.
  app.advance(0.25f);
  EXPECT_GT(tip.textBg->groupAlpha(), 0.2f);
  EXPECT_LT(tip.textBg->groupAlpha(), 0.9f);
  app.advance(0.3f);
  EXPECT_FLOAT_EQ(tip.textBg->groupAlpha(), 1);
  EXPECT_FLOAT_EQ(tip.jiantou->groupAlpha(), 1);
}

TEST_F(Grade, LongTextIsWrappedAndTheBubbleGrows) {
  GradeCtrl& tip = make();
  EXPECT_FALSE(tip.templateText().empty());
  // Measures the height of a one-line bubble first, as the base that the long text is compared
  // with.
  const float oneLine = [&] {
    tip.setText("Short.");
    return tip.textBg->size().y;
  }();
  tip.setText("Yay! You played a Balloons card! Your Balloons are collected in the basket.Get them all to get treasure!");
  const std::string shown = tip.text.as<engine::Text>()->text();
  // Wrapping puts real line breaks into the label's text, so two of them mean at least three
  // lines.
  EXPECT_GE(std::count(shown.begin(), shown.end(), '\n'), 2) << shown;
  EXPECT_GT(tip.textBg->size().y, oneLine + 60);
  tip.setTextPos(0, -287, 0);
  EXPECT_EQ(tip.textBg->position(), engine::Vec2(0, -287));
}

TEST_F(Grade, TapsPassThroughUntilContinueCatchesThem) {
  int behind = 0;
  // The card joins the canvas before the overlay is made, so the overlay comes later among the
  // siblings and the taps have to get past it.
  auto* card = canvas()->add<engine::Node>("card");
  card->setSize({94, 142});
  card->setTakesTaps(true);
  card->onClick = [&](const engine::PointerEvent&) { ++behind; };
  GradeCtrl& tip = make();
  tip.setMaskPosAndRect(0, 0, 0, 289, 298);
  app.advanceFrames(1);
  app.tapAt({0, 0});
  EXPECT_EQ(behind, 1);  // a lifted card is played through the window
  EXPECT_FALSE(tip.canClick());

  int called = 0;
  // From here the overlay keeps the tap: the callback runs once, the card's count stays at 1 and
  // the overlay is destroyed.
  tip.SetCanClick([&] { ++called; });
  EXPECT_TRUE(tip.continueLabel->activeInHierarchy());
  EXPECT_TRUE(tip.canClick());
  // Taken before the tap because the tap destroys the node. The reference then turns false,
  // whereas tip and ctrl must not be used any more.
  const engine::NodeRef overlay(tip.node());
  app.tapAt({0, 0});
  EXPECT_EQ(behind, 1);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(overlay);
  app.advanceFrames(1);
  EXPECT_EQ(countOnCanvas("grade"), 0);
}

// The same overlay on a 600 by 1280 screen, narrow enough for the adaptation factor to fall below
// 1.
class NarrowGrade : public Grade {
 protected:
  NarrowGrade() : Grade(HeadlessOptions{.width = 600, .height = 1280}) {}
};

TEST_F(NarrowGrade, TheOverlayTakesTheAdaptationFactor) {
  GradeCtrl& tip = make();
  // The scale is read after one frame has run, not straight after creation.
  app.advanceFrames(1);
  EXPECT_LT(ScreenAdapt::factor(), 1);
  EXPECT_FLOAT_EQ(tip.node()->scale().x, ScreenAdapt::factor());
}

}  // namespace
