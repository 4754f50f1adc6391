/*
 * Small helpers for the video popups: they scale and pop in the body, and bind buttons so that a
 * handler runs only while its popup exists.
 */
#include "game/features/videos/offer_popup.h"

#include "engine/widgets.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"

namespace offer_popup {

float bodyScale() { return ScreenAdapt::isNarrow() ? ScreenAdapt::factor() : 1.0f; }

void popIn(engine::Node* popup, const std::string& later, float delay) {
  if (engine::Node* bg = popup->find("bg")) Utils::popScale(bg, 0, bodyScale());
  // An empty `later` means that only the body pops in.
  if (engine::Node* part = later.empty() ? nullptr : popup->find(later)) Utils::popScale(part, delay);
}

engine::Node* bind(engine::Node* popup, const std::string& path, std::function<void()> handler) {
  auto* button = popup->find<engine::Button>(path);
  if (!button) return nullptr;
  // Handlers usually capture a raw component pointer, so the popup's NodeRef is tested before each
  // call.
  button->addClickListener([self = engine::NodeRef(popup), handler = std::move(handler)] {
    if (self) handler();
  });
  return button;
}

}  // namespace offer_popup
