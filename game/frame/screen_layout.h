#pragma once
// How a screen's parts follow the window. The layout is made for a 720 x
// 1280 canvas; the canvas is always 1280 high and its width follows the
// window. One rule for every shape:
//  - the 9:16 layout fits the window: on narrower windows its panels shrink
//    by the adaptation factor (Adapt), the top and bottom bars and what
//    stands on them keep to their screen edge (Top, Bottom);
//  - backgrounds cover the whole canvas (Cover), and the bars reach the
//    window's side edges on wider windows (Bar);
//  - full-screen catchers and fades span the canvas (Fill).
// Each part keeps the place its template gave it and is laid out from that,
// so laying out again after a resize gives exactly what a start at the new
// size gives.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/node.h"

class ScreenLayout {
 public:
  enum class Anchor { Centre, Top, Bottom };

  // Shrinks with the adaptation factor toward its anchor (the screen edge it belongs to).
  void adapt(engine::Node* part, Anchor anchor = Anchor::Centre);
  // A bar: adapts toward its edge, and is as wide as the canvas.
  void bar(engine::Node* part, Anchor anchor);
  // A background: grows to cover the canvas, never shrinks.
  void cover(engine::Node* part);
  // Spans the canvas, with `margin` more on each axis.
  void fill(engine::Node* part, engine::Vec2 margin = {});

  // Lays every part out for the canvas now; notes the window's size it saw.
  void apply();
  // The window was resized since the last apply().
  bool resized() const;

  // Where a point of the 720 x 1280 layout lands on this canvas when it
  // belongs to `anchor`'s edge, at the adaptation factor `a`.
  static float anchoredY(float y, Anchor anchor, float a);

 private:
  enum class Rule { Adapt, Bar, Cover, Fill };
  struct Part {
    engine::NodeRef node;
    Rule rule;
    Anchor anchor;
    engine::Vec2 position;
    engine::Vec2 size;
    engine::Vec2 scale;
    engine::Vec2 margin;
  };
  void add(engine::Node* node, Rule rule, Anchor anchor, engine::Vec2 margin = {});

  std::vector<Part> parts_;
  uint64_t resizesSeen_ = 0;
};
