#pragma once
// The tutorial overlay "Prefabs/grade", shared by the game screen's tips and
// the home screen's guided steps: a dim full-screen panel with a lit window
// over what the tip is about, an arrow pointing at it, a text in its bubble
// and a "continue" label. The panel lets taps through to what lies below it
// (a lifted card or button) until SetCanClick makes it catch every tap.
// Positions are the overlay's own coordinates: the 720 x 1280 canvas around
// its centre, the overlay shrinking by the adaptation factor on narrow screens.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/node.h"
#include "engine/render.h"

class GradeCtrl : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/grade";
  static constexpr float FADE_IN = 0.5f;

  void start() override;
  // Keeps the overlay fitted to the window and the window on its target.
  void update(float dt) override;

  // The lit window on what the tip is about, followed wherever it moves (a
  // settling card, a resized window): centred on the union of the targets'
  // rects and around all of them, at least `window` large (zero: just around
  // them) and moved inward rather than past the screen's edge; the arrow stands
  // at `arrowOffset` from the window's centre (grown with the window), on the
  // side that stays on screen, pointing at it; the bubble keeps its place
  // unless it would cover the window, then it moves above or below it.
  void pointAt(std::vector<engine::Node*> targets, engine::Vec2 window, engine::Vec2 arrowOffset);
  // As pointAt, without the arrow.
  void lightUp(std::vector<engine::Node*> targets, engine::Vec2 window);
  // The union of the nodes' rects in the overlay's own coordinates.
  engine::LocalRect rectOf(const std::vector<engine::NodeRef>& nodes) const;

  // The arrow, the text and its bubble fade in from transparent.
  void show();
  // The bubble's text, wrapped to its width (the bubble grows with the lines).
  void setText(const std::string& text);
  // The text the template came with (the first tips of level 1 show it).
  const std::string& templateText();
  void setTextPos(float x, float y, float z);
  // Moves and sizes the lit window; the dim panel surrounds it.
  void setMaskPosAndRect(float x, float y, float z, float width, float height);
  // Moves the arrow; direction 0 as drawn, 1 turned 180°, 2 mirrored left to right, 3 both.
  void setJiantouPos(float x, float y, float z, int32_t direction);
  // The panel catches every tap and "continue" shows; a tap runs the callback,
  // plays "button" and destroys the overlay.
  void SetCanClick(std::function<void()> callback);
  // Hides the arrow and the lit window: the whole screen is dimmed.
  void SetHideJiantou();
  // A tap on the lit window (its button, maskBtn) runs the callback; the
  // overlay stays (the step decides what becomes of it).
  void SetMaskClick(std::function<void()> callback);
  // A point passed through the narrow-screen adjustment: y moves away from
  // the centre by the share the overlay shrinks, (x, y + y (1 - a)).
  static engine::Vec2 getActualPoint(engine::Vec2 point);
  void PanelClick();
  // The panel is waiting for a tap.
  bool canClick() const;

  engine::NodeRef panel;       // the full-screen catcher, holding the dim pieces
  engine::NodeRef text;        // the bubble's text
  engine::NodeRef textBg;      // the bubble
  engine::NodeRef maskObject;  // the lit window's frame
  engine::NodeRef maskBtn;     // a button filling the window
  engine::NodeRef jiantou;     // the arrow
  engine::NodeRef continueLabel;
  std::function<void()> call;

 private:
  void findParts();
  // The four dim pieces around the window, or one over everything when it is hidden.
  void layOutDim();
  // The overlay's scale: the adaptation factor.
  void fit();
  // Places the window, the arrow and the bubble by the followed targets.
  void follow();
  // The bubble at its own place, or above or below the window when it would cover it.
  void placeBubble(const engine::LocalRect& window, const engine::LocalRect& seen);
  // The part of the overlay's coordinates the window shows.
  engine::LocalRect visibleRect() const;

  bool found_ = false;
  std::vector<engine::NodeRef> targets_;
  engine::Vec2 minWindow_{};
  engine::Vec2 arrowOffset_{};
  bool followArrow_ = false;
  engine::Vec2 textHome_{};  // where the bubble stands when it covers nothing
  std::string templateText_;
  engine::NodeRef dimTop_, dimBottom_, dimLeft_, dimRight_;
};
