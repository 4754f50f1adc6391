#include "game/MyTeam/check_input.h"

#include <algorithm>
#include <cctype>

#include "engine/widgets.h"
#include "game/MyTeam/team_control.h"

bool CheckInput::matches(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return c < 0x80 && (std::isalnum(c) || c == ' ');
  });
}

void CheckInput::awake() {
  if (auto* input = dynamic_cast<engine::InputField*>(node()))
    input->onValueChanged = [this](const std::string& text) { onChanged(text); };
}

void CheckInput::onChanged(const std::string& text) {
  if (text.empty() || matches(text)) return;
  auto* input = dynamic_cast<engine::InputField*>(node());
  std::string kept = text;
  // Setting the text is itself a change: the last character goes until the rest passes.
  while (!kept.empty() && !matches(kept)) {
    size_t last = kept.size() - 1;  // the last whole character, its UTF-8 lead byte included
    while (last > 0 && (static_cast<unsigned char>(kept[last]) & 0xC0) == 0x80) --last;
    kept.erase(last);
  }
  if (input) input->setText(kept);
  if (TeamControl* team = TeamControl::Instance()) team->ShowTip(NOT_SUPPORTED, {0, 0});
}
