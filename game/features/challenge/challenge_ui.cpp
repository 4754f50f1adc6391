/*
 * Holds the click wiring, popup entry, error toast and line breaking that the challenge screens
 * call.
 */
#include "game/features/challenge/challenge_ui.h"

#include "engine/widgets.h"
#include "game/features/challenge/challenge_configs.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"

namespace challenge_ui {

void onClick(engine::Node* button, engine::Node* owner, std::function<void()> handler) {
  auto* b = dynamic_cast<engine::Button*>(button);
  if (!b) return;
  // The owner is tested at the moment of the click, so a handler that holds its pointer does not
  // run after it is gone.
  b->addClickListener([self = engine::NodeRef(owner), handler = std::move(handler)] {
    if (self) handler();
  });
}

void popBody(engine::Node* popup) {
  if (engine::Node* bg = popup ? popup->find("bg") : nullptr) Utils::popScale(bg, 0, ScreenAdapt::factor());
}

void showUnreadable() { Utils::showTxt(ChallengeConfigs::UNREADABLE); }

std::string wrapped(const std::string& text, size_t perLine) {
  std::string out;
  size_t lineStart = 0;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find(' ', from);
    if (end == std::string::npos) end = text.size();
    // Text and output have equal lengths up to here, so end also measures the output. With 7 per
    // line, "aaa bbb cc" keeps "aaa bbb" (7) and turns the space before "cc" (10) into a line
    // break. A word longer than the limit stays whole on its own line.
    const bool fits = end - lineStart <= perLine || out.size() == lineStart;
    if (!fits) {
      out.back() = '\n';
      lineStart = out.size();
    }
    out.append(text, from, end - from);
    if (end < text.size()) out += ' ';
    from = end + 1;
  }
  return out;
}

}  // namespace challenge_ui
