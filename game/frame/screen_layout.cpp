/*
 * Records each part's template geometry once and, on every apply(), computes scale, position or
 * size from that record and the current canvas. Working from the record rather than the node's
 * present state keeps repeated calls from compounding. Parts must be added while they still have
 * their template geometry.
 */
#include "game/frame/screen_layout.h"

#include <algorithm>

#include "engine/app.h"

namespace {

constexpr float LAYOUT_WIDTH = engine::App::REFERENCE_WIDTH;
constexpr float EDGE = engine::App::REFERENCE_HEIGHT / 2;  // the canvas's top edge above its centre

}  // namespace

void ScreenLayout::add(engine::Node* node, Rule rule, Anchor anchor, engine::Vec2 margin) {
  if (!node) return;
  parts_.push_back({node, rule, anchor, node->position(), node->size(), node->scale(), margin});
}

void ScreenLayout::adapt(engine::Node* part, Anchor anchor) { add(part, Rule::Adapt, anchor); }
void ScreenLayout::bar(engine::Node* part, Anchor anchor) { add(part, Rule::Bar, anchor); }
void ScreenLayout::cover(engine::Node* part) { add(part, Rule::Cover, Anchor::Centre); }
void ScreenLayout::fill(engine::Node* part, engine::Vec2 margin) { add(part, Rule::Fill, Anchor::Centre, margin); }

float ScreenLayout::anchoredY(float y, Anchor anchor, float a) {
  switch (anchor) {
    case Anchor::Top:
      // Scales the distance to the edge, not the height: at a = 0.8, y = 600 is 40 below the top
      // edge and lands 32 below it, at 608. Centred it would land at 480.
      return EDGE - (EDGE - y) * a;
    case Anchor::Bottom:
      return -EDGE + (EDGE + y) * a;
    case Anchor::Centre:
      break;
  }
  return y * a;
}

void ScreenLayout::apply() {
  engine::App& app = engine::App::current();
  resizesSeen_ = app.resizeCount();
  const engine::Vec2 canvas = app.canvasSize();
  const float a = app.adaptationFactor();
  for (const Part& part : parts_) {
    engine::Node* n = part.node.get();
    if (!n) continue;
    switch (part.rule) {
      case Rule::Adapt:
      case Rule::Bar:
        n->setScale(part.scale * a);
        n->setPosition(part.position.x * a, anchoredY(part.position.y, part.anchor, a));
        // The node's own scale multiplies its size, so the canvas width is divided by that scale
        // first.
        if (part.rule == Rule::Bar)
          n->setSize({std::max(part.size.x, canvas.x / (a * part.scale.x)), part.size.y});
        break;
      case Rule::Cover:
        // A canvas 1080 wide gives 1.5; one narrower than 720 keeps the template's scale.
        n->setScale(part.scale * std::max(1.0f, canvas.x / LAYOUT_WIDTH));
        break;
      case Rule::Fill:
        n->setSize(canvas + part.margin);
        break;
    }
  }
}

bool ScreenLayout::resized() const { return engine::App::current().resizeCount() != resizesSeen_; }
