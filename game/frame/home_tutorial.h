#pragma once
// The home tutorial of one home screen visit as the features see it: the
// shared overlay (GradeCtrl) with its text, its window and its arrow, the
// step counter of the visit, the input blocker, and a home button lifted
// above the overlay. The home screen's tutorial implements it; a feature's
// steps (FeatureHost::tutorial) are written with it.
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/node.h"

class GradeCtrl;

class HomeTutorial {
 public:
  virtual ~HomeTutorial() = default;
  // The visit's step counter.
  virtual int32_t& step() = 0;
  virtual int32_t level() const = 0;
  // The overlay shown and the step counted; null when the overlay is missing.
  virtual GradeCtrl* open() = 0;
  virtual void hide() = 0;
  // Whether the overlay is there (shown or hidden), not yet closed.
  virtual bool isOpen() const = 0;
  // The overlay goes for good.
  virtual void close() = 0;
  virtual void blocker(bool on) = 0;
  virtual void say(GradeCtrl& tip, const char* text, engine::Vec2 at) = 0;
  // The overlay's window over `hole` (of `size`) and its arrow at `arrow`, pointing by `direction`.
  virtual void point(GradeCtrl& tip, engine::Vec2 hole, engine::Vec2 size, engine::Vec2 arrow, int32_t direction) = 0;
  // A home node's place in the overlay's space.
  virtual engine::Vec2 onOverlay(const engine::NodeRef& target) const = 0;
  // A canvas point of the 720 x 1280 layout, as the overlay's space has it on this screen.
  virtual engine::Vec2 adjusted(float x, float y) const = 0;
  // Draws a home button above the overlay, and puts it back in its place.
  virtual void lift(const engine::NodeRef& button) = 0;
  virtual void putBack() = 0;
  // Runs `step` after `seconds` if this visit's home screen is still there.
  virtual void later(float seconds, std::function<void(HomeTutorial&)> step) = 0;
  // A tap handler that runs `step` while this visit's home screen is there.
  virtual std::function<void()> onTap(std::function<void(HomeTutorial&)> step) = 0;
  // The level's step chooser again (the next step of a sequence).
  virtual bool showGrade() = 0;
  virtual void turnPage(int index) = 0;
};
