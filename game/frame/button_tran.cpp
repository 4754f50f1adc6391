/*
 * Passes the scale to an engine Button once, at the start, or wraps the pointer handlers of
 * another node.
 */
#include "game/frame/button_tran.h"

#include "engine/input.h"
#include "engine/widgets.h"

void ButtonTran::start() {
  engine::Node* n = node();
  if (auto* button = dynamic_cast<engine::Button*>(n)) {
    button->setPressScale(scale);
    return;
  }
  // The handler set before the start is kept and runs first. One assigned afterwards would replace
  // the press feedback.
  auto down = std::move(n->onPointerDown);
  n->onPointerDown = [this, down = std::move(down)](const engine::PointerEvent& e) {
    if (down) down(e);
    press();
  };
  auto up = std::move(n->onPointerUp);
  n->onPointerUp = [this, up = std::move(up)](const engine::PointerEvent& e) {
    if (up) up(e);
    release();
  };
}

void ButtonTran::press() {
  animation_.down(node(), scale);
  localScale = animation_.restScale();
}

void ButtonTran::release() { animation_.up(node()); }
