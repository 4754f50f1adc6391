/*
 * Runs the chat input bar and reports how it was closed. Open builds the bar under a parent, the
 * constructor wires field, buttons and Escape to one shared status, and the owner reads status and
 * text until it destroys the object, which removes the bar.
 */
#include "game/MyTeam/chat_keyboard.h"

#include <SDL_keycode.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/core/utf8.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_ui.h"

namespace {

constexpr const char* FIELD = "field";
constexpr size_t SHOWN = 34;  // the field shows the last characters typed, as a one-line box would

// The last `count` characters of `text`, and how many it has.
std::pair<std::string, size_t> tail(const std::string& text, size_t count) {
  // Byte offsets of the readable characters, so the cut never splits a UTF-8 sequence. With 40
  // characters and a count of 34 the text starts at starts[6]; unreadable bytes are stepped over
  // singly and not counted.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size();) {
    std::optional<engine::Utf8Char> c = engine::readUtf8(text, i);
    if (c) starts.push_back(i);
    i += c ? c->length : 1;
  }
  const size_t from = starts.size() > count ? starts[starts.size() - count] : 0;
  return {text.substr(from), starts.size()};
}

void showTyped(engine::Node* bar, engine::InputField& field, const std::string& text) {
  const auto [shown, characters] = tail(text, SHOWN);
  if (engine::Text* label = field.label()) label->setText(shown);
  TeamUi::setActive(bar, "hint", text.empty());
  TeamUi::setText(bar, "counter", std::to_string(characters) + "/" + std::to_string(ChatKeyboard::LIMIT));
}

}  // namespace

ChatKeyboard::ChatKeyboard(engine::Node* bar) : bar_(bar) {
  // The first way the keyboard closes is the one it reports.
  auto end = [status = status_](Status how) {
    return [status, how] {
      if (*status == Status::Visible) *status = how;
    };
  };
  if (auto* field = bar->find<engine::InputField>(FIELD)) {
    field->characterLimit = LIMIT;
    field->onSubmit = [done = end(Status::Done)](const std::string&) { done(); };
    field->onValueChanged = [bar, field](const std::string& typed) { showTyped(bar, *field, typed); };
    engine::App::current().input().focus(field);
  }
  TeamUi::onClick(bar, "sendBtn", end(Status::Done));
  TeamUi::onClick(bar, "closeBtn", end(Status::Canceled));
  engine::App::current().input().onKey(SDLK_ESCAPE, bar, end(Status::Canceled));
}

std::unique_ptr<ChatKeyboard> ChatKeyboard::Open(engine::Node* parent) {
  if (!parent) return nullptr;
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(TEMPLATE);
  if (!made) return nullptr;
  // The parent owns the bar and this object keeps only a reference, which is why the destructor
  // and status check whether it still exists.
  return std::unique_ptr<ChatKeyboard>(new ChatKeyboard(parent->addChild(std::move(made))));
}

ChatKeyboard::~ChatKeyboard() {
  if (engine::Node* bar = bar_.get()) bar->destroy();
}

ChatKeyboard::Status ChatKeyboard::status() const { return bar_ ? *status_ : Status::Canceled; }

// Gives an empty string once the bar is gone, so take the text before destroying the keyboard.
std::string ChatKeyboard::text() const {
  const auto* field = bar_ ? bar_->find<engine::InputField>(FIELD) : nullptr;
  return field ? field->text() : "";
}
