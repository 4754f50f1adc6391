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

#include "engine/core/math.h"
#include "engine/node.h"

class GradeCtrl : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/grade";
  static constexpr float FADE_IN = 0.5f;

  void start() override;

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

  bool found_ = false;
  std::string templateText_;
  engine::NodeRef dimTop_, dimBottom_, dimLeft_, dimRight_;
};
