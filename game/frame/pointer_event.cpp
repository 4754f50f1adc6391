/*
 * Makes the node take taps and chains the action after whatever click handler it already had.
 */
#include "game/frame/pointer_event.h"

#include "engine/input.h"

void PointerEvent::start() {
  engine::Node* n = node();
  n->setTakesTaps(true);
  auto previous = std::move(n->onClick);
  n->onClick = [this, previous = std::move(previous)](const engine::PointerEvent& event) {
    if (previous) previous(event);
    if (action) action();
  };
}
