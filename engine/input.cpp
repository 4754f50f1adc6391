/*
 * Turns canvas-space pointer events, wheel turns and keys into calls on the nodes of a tree. A
 * press is hit-tested once and kept in pressed_; moves go to that node's own drag handler or, past
 * the threshold, hand the gesture to a node kept in dragger_, and the release ends whichever holds
 * it. Keys reach the focused input field first, then the registered handlers. Handlers may destroy
 * nodes in the middle of all this, so nodes kept between events are held as NodeRefs, which then
 * read null.
 */
#include "engine/input.h"

#include <SDL_keycode.h>

#include "engine/widgets.h"

namespace engine {

namespace {

bool clipsChildren(const Node& node) {
  return dynamic_cast<const Mask*>(&node) != nullptr || dynamic_cast<const ScrollView*>(&node) != nullptr;
}

// Children last to first (the one drawn on top first), then the node itself.
Node* hit(Node& node, Vec2 point) {
  if (!node.active() || node.groupAlpha() <= 0) return nullptr;
  // Only clipping nodes cut their children off here; elsewhere a child reaching outside its
  // parent's rect can still be hit.
  if (clipsChildren(node) && !node.containsWorldPoint(point)) return nullptr;
  const auto& children = node.children();
  for (size_t i = children.size(); i-- > 0;)
    if (Node* found = hit(*children[i], point)) return found;
  if (node.takesTaps() && node.containsWorldPoint(point)) return &node;
  return nullptr;
}

Node* dragTaker(Node& pressed) {
  for (Node* n = &pressed; n; n = n->parent())
    if (n->wantsDragFromChild()) return n;
  return nullptr;
}

// Keys that produce no character (function keys, arrows): bit 30 marks them.
bool isCommandKey(int keycode) { return (keycode & SDLK_SCANCODE_MASK) != 0 || keycode == SDLK_ESCAPE; }

// The innermost active scroll view under the point, or null.
ScrollView* scrollerAt(Node& node, Vec2 point) {
  if (!node.active() || node.groupAlpha() <= 0) return nullptr;
  if (clipsChildren(node) && !node.containsWorldPoint(point)) return nullptr;
  const auto& children = node.children();
  for (size_t i = children.size(); i-- > 0;)
    if (ScrollView* found = scrollerAt(*children[i], point)) return found;
  auto* view = dynamic_cast<ScrollView*>(&node);
  return view && view->containsWorldPoint(point) ? view : nullptr;
}

}  // namespace

void Input::wheel(Node& root, Vec2 canvasPoint, Vec2 delta) {
  if (pressed_ || dragger_) return;  // a gesture is under way
  ScrollView* view = scrollerAt(root, canvasPoint);
  if (!view) return;
  Vec2 along = delta;
  if (view->axis() == ScrollView::Axis::Horizontal && along.x == 0) along.x = delta.y;
  // Turned towards the user, the wheel brings up what lies below: the content rises.
  if (view->axis() == ScrollView::Axis::Vertical) along.y = -delta.y;
  view->beginDrag();
  view->dragBy(along);
  view->endDrag();
}

Node* Input::hitTest(Node& root, Vec2 canvasPoint) { return hit(root, canvasPoint); }

void Input::pointerDown(Node& root, Vec2 canvasPoint) {
  // This is a full release at the last known point, so it may still click. It runs before the hit
  // test, which then sees any change its handlers made to the tree.
  if (pressed_ || dragger_) pointerUp(root, lastPoint_);  // a lost release ends the old gesture
  Node* target = hitTest(root, canvasPoint);
  pressPoint_ = lastPoint_ = canvasPoint;
  dragHandedOff_ = false;
  pressed_ = NodeRef(target);
  auto* field = dynamic_cast<InputField*>(target);
  // Pressing anything but a field, even empty space, passes null and takes the focus away.
  if (field || focused_) focus(field);
  if (!target) return;
  PointerEvent event{canvasPoint, {}, target};
  if (auto* button = dynamic_cast<Button*>(target)) button->pressDown();
  if (target->onPointerDown) target->onPointerDown(event);
}

void Input::pointerMove(Node& /*root*/, Vec2 canvasPoint) {
  Vec2 delta = canvasPoint - lastPoint_;
  lastPoint_ = canvasPoint;
  if (dragHandedOff_) {
    Node* taker = dragger_.get();
    if (!taker) return;
    PointerEvent event{canvasPoint, delta, taker};
    if (auto* scroll = dynamic_cast<ScrollView*>(taker)) scroll->dragBy(delta);
    if (taker->onDrag) taker->onDrag(event);
    return;
  }
  Node* target = pressed_.get();
  if (!target) return;
  PointerEvent event{canvasPoint, delta, target};
  // A node with its own drag handler keeps the gesture.
  if (target->onDrag && !target->wantsDragFromChild()) {
    target->onDrag(event);
    return;
  }
  // Measured from the press, not per step: at (6, 8) from it the length is exactly 10 and nothing
  // happens; at (9, 12) it is 15 and the drag can start.
  if ((canvasPoint - pressPoint_).length() <= DRAG_THRESHOLD) return;
  if (Node* taker = dragTaker(*target)) handOffDrag(*target, *taker, event);
}

void Input::handOffDrag(Node& pressed, Node& taker, const PointerEvent& event) {
  // The pressed child is released as if outside: no click.
  if (&pressed != &taker) {
    if (auto* button = dynamic_cast<Button*>(&pressed)) button->pressUp();
    if (pressed.onPointerUp) pressed.onPointerUp(event);
  }
  // Taken after the release handlers above: had they destroyed the taker, its cell would be
  // cleared and this ref null, while dragHandedOff_ still keeps the rest of the gesture from the
  // pressed node.
  NodeRef takerRef(&taker);
  pressed_.reset();
  dragHandedOff_ = true;
  dragger_ = takerRef;
  if (!takerRef) return;
  // The whole way since the press, so the content does not lag behind the pointer by the
  // threshold.
  Vec2 travelled = event.position - pressPoint_;
  if (auto* scroll = dynamic_cast<ScrollView*>(&taker)) {
    scroll->beginDrag();
    scroll->dragBy(travelled);
  }
  if (takerRef && taker.onDrag) taker.onDrag(PointerEvent{event.position, travelled, &taker});
}

void Input::pointerUp(Node& /*root*/, Vec2 canvasPoint) {
  releases_ += 1;
  Vec2 delta = canvasPoint - lastPoint_;
  lastPoint_ = canvasPoint;
  if (dragHandedOff_) {
    dragHandedOff_ = false;
    Node* taker = dragger_.get();
    dragger_.reset();
    if (auto* scroll = dynamic_cast<ScrollView*>(taker)) scroll->endDrag();
    return;
  }
  NodeRef targetRef = pressed_;
  // Cleared before the handlers run, so a handler that starts a new press does not find this one
  // still open.
  pressed_.reset();
  Node* target = targetRef.get();
  if (!target) return;
  PointerEvent event{canvasPoint, delta, target};
  // Decided before the handlers: a node that onPointerUp moves or hides still gets its click, one
  // it destroys does not.
  bool inside = target->activeInHierarchy() && target->containsWorldPoint(canvasPoint);
  auto* button = dynamic_cast<Button*>(target);
  if (button) button->pressUp();
  if (target->onPointerUp) target->onPointerUp(event);
  if (!inside || !targetRef) return;
  if (target->onClick) target->onClick(event);
  if (button && targetRef) button->click();
}

void Input::keyDown(int sdlKeycode) {
  if (auto* field = focused_.as<InputField>()) {
    if (sdlKeycode == SDLK_BACKSPACE) {
      field->backspace();
      return;
    }
    if (sdlKeycode == SDLK_RETURN || sdlKeycode == SDLK_KP_ENTER) {
      NodeRef submitted(field);
      // Ends the edit first, so onEndEdit runs before onSubmit; the ref notices if that destroyed
      // the field.
      focus(nullptr);
      if (submitted && field->onSubmit) field->onSubmit(field->text());
      return;
    }
    if (!isCommandKey(sdlKeycode)) return;  // typed characters arrive as text
  }
  // The bound flag tells a handler whose owner died from one that never had an owner.
  std::erase_if(keyHandlers_, [](const KeyHandler& h) { return h.bound && !h.owner; });
  auto handlers = keyHandlers_;  // a handler may register more
  // The owner is checked again because an earlier handler may have destroyed it.
  for (auto& h : handlers)
    if (h.key == sdlKeycode && h.fn && (!h.bound || h.owner)) h.fn();
}

void Input::textInput(const std::string& utf8) {
  if (auto* field = focused_.as<InputField>()) field->typeText(utf8);
}

void Input::onKey(int sdlKeycode, std::function<void()> fn) {
  keyHandlers_.push_back({sdlKeycode, NodeRef(), false, std::move(fn)});
}

void Input::onKey(int sdlKeycode, Node* owner, std::function<void()> fn) {
  keyHandlers_.push_back({sdlKeycode, NodeRef(owner), owner != nullptr, std::move(fn)});
}

void Input::focus(Node* inputField) {
  auto* next = dynamic_cast<InputField*>(inputField);
  auto* previous = focused_.as<InputField>();
  if (previous == next) return;
  // Switched before the callbacks, so an onEndEdit that moves the focus again works from the new
  // state.
  focused_ = NodeRef(next);
  if (next) next->setFocused(true);
  if (previous) {
    previous->setFocused(false);
    if (previous->onEndEdit) previous->onEndEdit(previous->text());
  }
}

}  // namespace engine
