#pragma once
// Pointer and keyboard input. A press hit-tests the tree from the top: the
// topmost active, visible node that takes taps and contains the point gets
// the press and keeps it until release (it swallows it: nothing below sees
// it). A click needs the release inside the pressed node. A scroll view that
// holds the pressed node takes the gesture over after a 10-unit drag.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/node.h"

namespace engine {

struct PointerEvent {
  Vec2 position;  // canvas units
  Vec2 delta;     // since the previous event of this gesture
  Node* target = nullptr;
};

class Input {
 public:
  // A press turns into a scroll view's drag past this distance (canvas units).
  static constexpr float DRAG_THRESHOLD = 10;

  // Canvas-space pointer events (the app converts window pixels).
  void pointerDown(Node& root, Vec2 canvasPoint);
  void pointerMove(Node& root, Vec2 canvasPoint);
  void pointerUp(Node& root, Vec2 canvasPoint);
  // A mouse wheel turn over the point: the innermost scroll view there moves
  // its content by `delta` canvas units, as a short drag would (so it gets
  // the drag's begin and end). A vertical turn moves a horizontal view too.
  void wheel(Node& root, Vec2 canvasPoint, Vec2 delta);
  // The node a press at this point would reach, or null.
  static Node* hitTest(Node& root, Vec2 canvasPoint);

  void keyDown(int sdlKeycode);
  void textInput(const std::string& utf8);
  // The modifier keys held (SDL's KMOD_ bits), kept by the app with every
  // event; a shortcut or a Shift-click reads them.
  int modifiers() const { return modifiers_; }
  void setModifiers(int sdlKeymod) { modifiers_ = sdlKeymod; }
  // Developer shortcuts (F12 opens the debug overlay, ...).
  void onKey(int sdlKeycode, std::function<void()> fn);
  // A key bound to a screen: dropped silently when `owner` dies.
  void onKey(int sdlKeycode, Node* owner, std::function<void()> fn);
  // The input field that receives typed text (null: none). The field losing
  // the focus gets its end-of-edit call.
  void focus(Node* inputField);
  Node* focused() const { return focused_.get(); }
  // The node holding the current press, or null.
  Node* pressed() const { return pressed_.get(); }
  // Touches that have ended so far, wherever they were (a bubble closes on any).
  uint64_t releases() const { return releases_; }

 private:
  void handOffDrag(Node& pressed, Node& scroller, const PointerEvent& event);

  NodeRef pressed_;
  NodeRef focused_;
  NodeRef dragger_;  // the scroll view that took the gesture over
  Vec2 pressPoint_{};
  Vec2 lastPoint_{};
  bool dragHandedOff_ = false;
  uint64_t releases_ = 0;
  int modifiers_ = 0;
  struct KeyHandler {
    int key;
    NodeRef owner;
    bool bound;
    std::function<void()> fn;
  };
  std::vector<KeyHandler> keyHandlers_;
};

}  // namespace engine
