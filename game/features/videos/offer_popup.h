#pragma once
// What the video offers' popups share: the body's scale (the adaptation
// factor on screens narrower than 9:16), its pop-in, and buttons bound to
// handlers that end with the popup.
#include <functional>
#include <string>

#include "engine/node.h"

namespace offer_popup {

float bodyScale();
// "bg" pops in at once; `later` (a path under the popup) pops in `delay` s after.
void popIn(engine::Node* popup, const std::string& later, float delay);
// The button at `path` runs `handler` while the popup lives; the button, or null.
engine::Node* bind(engine::Node* popup, const std::string& path, std::function<void()> handler);

}  // namespace offer_popup
