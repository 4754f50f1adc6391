/*
 * Gives the team screens null-tolerant helpers: a missing root, part or list makes a call do
 * nothing. Server text passes through cut(), which counts UTF-8 characters instead of bytes,
 * before it reaches a label. Lists are filled by the screens, then laid out by stackList() and
 * emptied by clearList().
 */
#include "game/MyTeam/team_ui.h"

#include <algorithm>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_logos.h"

namespace TeamUi {

void onClick(engine::Node* root, const std::string& path, std::function<void()> fn) {
  // A null root and an empty path both yield root itself; the cast then gives null for a null root
  // or a node that is not a button.
  auto* button = dynamic_cast<engine::Button*>(!root || path.empty() ? root : root->find(path));
  if (!button) return;
  button->addClickListener([self = engine::NodeRef(root), fn = std::move(fn)] {
    if (self) fn();
  });
}

void setText(engine::Node* root, const std::string& path, const std::string& text) {
  if (auto* label = root ? root->find<engine::Text>(path) : nullptr) label->setText(text);
}

void setActive(engine::Node* root, const std::string& path, bool active) {
  if (engine::Node* part = root ? root->find(path) : nullptr) part->setActive(active);
}

void setServerText(engine::Text* label, const std::string& text, size_t cap) {
  if (!label) return;
  // Rich text is switched off so that tags typed by a player show as plain characters.
  label->setRichText(false);
  label->setText(cut(text, cap));
}

// Copies whole sequences until `cap` characters are taken. With cap 2, a one-byte letter followed
// by a two-byte one gives three bytes; a broken byte is skipped and does not count.
std::string cut(const std::string& text, size_t cap) {
  std::string out;
  size_t characters = 0;
  for (size_t i = 0; i < text.size() && characters < cap;) {
    std::optional<engine::Utf8Char> c = engine::readUtf8(text, i);
    if (!c) {
      ++i;  // a broken byte is not drawn
      continue;
    }
    out.append(text, i, c->length);
    ++characters;
    i += c->length;
  }
  return out;
}

void setServerText(engine::Node* root, const std::string& path, const std::string& text, size_t cap) {
  setServerText(root ? root->find<engine::Text>(path) : nullptr, text, cap);
}

// Collects characters into a word and lets flushWord place it on the current line or the next. At
// width 7, "go team now" gives "go team" (2 + 1 + 4 = 7 still fits) and then "now" on a second
// line.
std::string wrapped(const std::string& text, size_t cap, size_t width) {
  std::string out, word;
  size_t characters = 0, lineLength = 0, wordLength = 0;
  auto flushWord = [&] {
    // An empty word adds nothing, so a run of spaces shrinks to one and leading spaces vanish.
    if (word.empty()) return;
    if (lineLength > 0 && lineLength + 1 + wordLength > width) {
      out += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      out += ' ';
      ++lineLength;
    }
    out += word;
    lineLength += wordLength;
    word.clear();
    wordLength = 0;
  };
  for (size_t i = 0; i < text.size() && characters < cap;) {
    std::optional<engine::Utf8Char> c = engine::readUtf8(text, i);
    if (!c) {
      ++i;  // a broken byte is not drawn
      continue;
    }
    // Spaces count towards the cap too, even those that are not drawn.
    ++characters;
    // A line break in the text is only a word gap here; the breaks in the result come from the
    // width alone.
    if (c->codepoint == ' ' || c->codepoint == '\n' || c->codepoint == '\t') {
      flushWord();
    } else {
      word.append(text, i, c->length);
      // A word longer than a line is broken where the line ends.
      if (++wordLength == width) flushWord();
    }
    i += c->length;
  }
  // The last word has no space after it to flush it.
  flushWord();
  return out;
}

void stackList(engine::ScrollView* list, engine::Vec2 step, int columns) {
  engine::Node* content = list ? list->content() : nullptr;
  if (!content) return;
  std::vector<engine::Node*> cards;
  for (const auto& child : content->children())
    if (!child->isDestroyed()) cards.push_back(child.get());
  // Rounds up, so a part-filled row gets its full height: 7 cards in 3 columns give (7 + 2) / 3 =
  // 3 rows. `columns` must be at least 1.
  const int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
  // Never lower than the list itself, so that a few cards still start at its top.
  const float height = std::max(list->size().y, static_cast<float>(rows) * step.y);
  content->setSize({list->size().x, height});
  for (size_t i = 0; i < cards.size(); ++i) {
    const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
    // Positions are measured from the content's centre. Three columns 100 apart land at -100, 0
    // and 100; with a height of 600 and rows of 200, the rows land at 200, 0 and -200.
    cards[i]->setPosition((static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * step.x,
                          height / 2 - step.y / 2 - static_cast<float>(row) * step.y);
  }
  list->setNormalizedPosition(1);
}

void clearList(engine::ScrollView* list) {
  engine::Node* content = list ? list->content() : nullptr;
  if (!content) return;
  // Collected first, because destroying a card changes the children being walked.
  std::vector<engine::Node*> cards;
  for (const auto& child : content->children()) cards.push_back(child.get());
  for (engine::Node* card : cards) card->destroy();  // each leaves the list at once
}

void showLogo(engine::Image* image, const std::string& name) {
  if (!image) return;
  const std::string sprite = TeamLogos::sprite(name);
  // An empty sprite marks a name that is not a listed logo. The image is switched back on for a
  // listed one, as an earlier call may have hidden it.
  image->setActive(!sprite.empty());
  if (!sprite.empty()) image->setSprite(sprite);
}

}  // namespace TeamUi
