/*
 * Carries out the level editor's commands on a board held as plain data. An edit checks its input,
 * then passes a function to run(), which applies it through the history, renumbers the cards and
 * drops selected keys that no longer exist. A card's key is its place in the card list plus one,
 * so edits that add, remove or swap cards also set the selection anew. A drag is the exception: it
 * changes the board directly and is recorded once, on release. Opening parses a file fully before
 * the board is replaced, and saving parses its own text before anything is written.
 */
#include "game/table/editor/editor_control.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/core/files.h"
#include "engine/resources.h"
#include "game/frame/base_singelton.h"
#include "game/state/const_value.h"
#include "game/table/rules/card_kinds.h"
#include "tools/levelgen/level_file.h"

namespace {

// The board kept for the editor's scene through the session.
struct KeptBoard : BaseSingelton<KeptBoard> {
  EditorControl control;
};

// Duplicates land this far right and down of their originals.
constexpr float DUPLICATE_OFFSET = 20;
// No revision of the history has this number.
constexpr uint64_t NEVER_SAVED = std::numeric_limits<uint64_t>::max();

std::string tooMany(int32_t cards) {
  return std::to_string(cards) + " cards: a board holds at most " + std::to_string(EDITOR_MAX_CARDS);
}

// Zero is refused here: a position dealt at random is expressed by an empty optional, not by a
// number.
bool validDrawValue(int32_t v) {
  return (v >= 1 && v <= CARD_COUNT) || v == DrawValue::Wild || v == DrawValue::RedWild || v == DrawValue::BlackWild;
}

// The pile value the pickers give a position: a card of the suit and rank,
// or a wild of the kind; nothing for a kind the pile cannot hold.
std::optional<std::optional<int32_t>> pickedDrawValue(std::optional<int32_t> old, std::optional<int32_t> suit,
                                                      std::optional<int32_t> rank, std::optional<int32_t> code) {
  if (code == CardSpecial::Wild) return std::optional<int32_t>(DrawValue::Wild);
  if (code == CardSpecial::Red_Wild) return std::optional<int32_t>(DrawValue::RedWild);
  if (code == CardSpecial::Black_Wild) return std::optional<int32_t>(DrawValue::BlackWild);
  if (code && *code != CardSpecial::Normal) return std::nullopt;
  // Pile values count cards from 1 and the suit and rank helpers from 0, hence the minus one. A
  // wild is outside 1 to CARD_COUNT, so nothing of it carries over.
  const bool wasCard = old && *old >= 1 && *old <= CARD_COUNT;
  int32_t s = wasCard ? suitOfNumber(*old - 1) : CardColor::Diamond;
  int32_t r = wasCard ? rankOfNumber(*old - 1) : 0;
  if (suit && *suit >= 1 && *suit <= 4) s = *suit;
  if (rank) r = *rank;
  if (r == 0) return std::optional<int32_t>();  // no rank: the position is dealt at random
  return std::optional<int32_t>(drawValueOf(s, r));
}

}  // namespace

EditorControl& EditorControl::kept() { return KeptBoard::Instance().control; }

bool EditorControl::isSelected(int32_t key) const {
  return std::find(selection_.begin(), selection_.end(), key) != selection_.end();
}

// An unknown key leaves the selection as it was. A valid one also lets go of the pile position.
// With `add`, a newly added key goes to the end, so the card selected first stays the one
// selected() returns.
bool EditorControl::select(int32_t key, bool add) {
  if (!doc_.hasKey(key)) return false;
  selectedDraw_.reset();
  if (!add) {
    selection_ = {key};
    return true;
  }
  if (auto it = std::find(selection_.begin(), selection_.end(), key); it != selection_.end())
    selection_.erase(it);
  else
    selection_.push_back(key);
  return true;
}

void EditorControl::clearSelection() {
  selection_.clear();
  selectedDraw_.reset();
}

bool EditorControl::selectDraw(int32_t position) {
  if (position < 0 || position >= doc_.drawCardSize) return false;
  selection_.clear();
  selectedDraw_ = position;
  return true;
}

// The common path of the undoable edits. An edit that returns false skips the renumbering and
// reports that nothing was done. The old refusal is cleared at the start, so a caller that wants
// to refuse does so before coming here, or its reason would be lost.
bool EditorControl::run(const std::string& name, std::function<bool(EditorDocument&)> edit) {
  refusal_.clear();
  const bool changed = history_.run(doc_, {name, [&edit](EditorDocument& doc) {
                                             if (!edit(doc)) return false;
                                             doc.renumber();
                                             return true;
                                           }});
  dropStaleSelection();
  return changed;
}

bool EditorControl::refuse(const std::string& why) {
  refusal_ = why;
  return false;
}

bool EditorControl::addCard() {
  if (doc_.count() >= EDITOR_MAX_CARDS) return refuse(tooMany(doc_.count() + 1));
  const bool added = run("add a card", [](EditorDocument& doc) {
    doc.cards.push_back({newEditorCard(0, 0), true});
    return true;
  });
  // The new card was pushed to the end, so its key equals the new count.
  if (added) select(doc_.count());
  return added;
}

// A coordinate not given keeps its value. Unlike nudge() and dragBy(), this neither clamps to the
// drag range nor looks at the lock.
bool EditorControl::setPosition(int32_t key, std::optional<float> x, std::optional<float> y) {
  if (!doc_.hasKey(key)) return false;
  return run("move card " + std::to_string(key), [&](EditorDocument& doc) {
    Position& p = doc.card(key).data.position;
    if (x) p.x = *x;
    if (y) p.y = *y;
    return true;
  });
}

bool EditorControl::setRotation(int32_t key, float degrees) {
  if (!doc_.hasKey(key)) return false;
  return run("turn card " + std::to_string(key), [&](EditorDocument& doc) {
    doc.card(key).data.rotate = degrees;
    return true;
  });
}

bool EditorControl::nudge(float dx, float dy) {
  return run("nudge", [&](EditorDocument& doc) {
    for (int32_t key : selection_) {
      EditorCard& c = doc.card(key);
      if (!c.canTouch) continue;
      // Each card is clamped on its own, so a group pushed against the edge loses its spacing:
      // with a limit of 320, cards at 300 and 315 nudged by 10 end at 310 and 320.
      c.data.position.x = std::clamp(c.data.position.x + dx, -EDITOR_DRAG_X, EDITOR_DRAG_X);
      c.data.position.y = std::clamp(c.data.position.y + dy, -EDITOR_DRAG_Y, EDITOR_DRAG_Y);
    }
    return true;
  });
}

bool EditorControl::turn(float degrees) {
  return run("turn", [&](EditorDocument& doc) {
    // The angle is added up without wrapping, and locked cards turn too.
    for (int32_t key : selection_) doc.card(key).data.rotate += degrees;
    return !selection_.empty();
  });
}

bool EditorControl::setKind(std::optional<int32_t> suit, std::optional<int32_t> rank, std::optional<int32_t> code) {
  if (code && !isKnownSpecialCode(*code)) return refuse("kind " + std::to_string(*code) + " is not a card kind");
  // A selected pile position takes the pickers' choice before any tableau card is considered.
  if (selectedDraw_) {
    const auto value = pickedDrawValue(doc_.drawValue(*selectedDraw_), suit, rank, code);
    if (!value) return refuse("the pile holds ordinary cards and wilds only");
    return setDrawValue(*selectedDraw_, *value);
  }
  return run("set the card", [&](EditorDocument& doc) {
    for (int32_t key : selection_) {
      CardData& d = doc.card(key).data;
      if (suit) d.color = *suit;
      if (rank) d.point = *rank;
      if (code) d.specialType = *code;
    }
    return !selection_.empty();
  });
}

bool EditorControl::deleteSelected() {
  std::vector<int32_t> keys = selection_;
  const bool removed = run("delete", [&keys](EditorDocument& doc) {
    // Highest key first, since erasing a card shifts those after it. For keys 2 and 5, index 4
    // goes and then index 1; the other way round, card 5 would already have moved to index 3.
    std::sort(keys.rbegin(), keys.rend());
    for (int32_t key : keys) doc.cards.erase(doc.cards.begin() + (key - 1));
    return !keys.empty();
  });
  // The keys now belong to other cards or to none, and the check in run() would only drop the
  // latter.
  if (removed) selection_.clear();
  return removed;
}

bool EditorControl::duplicateSelected() {
  std::vector<int32_t> keys = selection_;
  // Ascending order makes the copies keep the originals' order in the card list, whatever order
  // they were selected in.
  std::sort(keys.begin(), keys.end());
  if (doc_.count() + static_cast<int32_t>(keys.size()) > EDITOR_MAX_CARDS)
    return refuse(tooMany(doc_.count() + static_cast<int32_t>(keys.size())));
  // Taken before the edit, while the count is still the old one: with 10 cards and two selected,
  // the copies get keys 11 and 12, and exactly those become the selection.
  const int32_t first = doc_.count() + 1;
  const bool copied = run("duplicate", [&keys](EditorDocument& doc) {
    for (int32_t key : keys) {
      // Copied by value before the push, which may reallocate the list. The copy takes over the
      // lock of its original as well.
      EditorCard copy = doc.card(key);
      copy.data.position.x = std::clamp(copy.data.position.x + DUPLICATE_OFFSET, -EDITOR_DRAG_X, EDITOR_DRAG_X);
      copy.data.position.y = std::clamp(copy.data.position.y - DUPLICATE_OFFSET, -EDITOR_DRAG_Y, EDITOR_DRAG_Y);
      doc.cards.push_back(copy);
    }
    return !keys.empty();
  });
  if (copied) {
    selection_.clear();
    for (int32_t k = first; k <= doc_.count(); ++k) selection_.push_back(k);
  }
  return copied;
}

bool EditorControl::raiseSelected() {
  const int32_t key = selected();
  if (!doc_.hasKey(key + 1)) return false;
  const bool swapped = run("raise card " + std::to_string(key), [key](EditorDocument& doc) {
    std::swap(doc.cards[static_cast<size_t>(key - 1)], doc.cards[static_cast<size_t>(key)]);
    return true;
  });
  if (swapped) selection_ = {key + 1};
  return swapped;
}

bool EditorControl::lowerSelected() {
  const int32_t key = selected();
  // Key 1 has no card below it, and an empty selection gives key 0; both stop here, so the index
  // key - 2 cannot go below zero.
  if (key < 2 || !doc_.hasKey(key)) return false;
  const bool swapped = run("lower card " + std::to_string(key), [key](EditorDocument& doc) {
    std::swap(doc.cards[static_cast<size_t>(key - 2)], doc.cards[static_cast<size_t>(key - 1)]);
    return true;
  });
  // The selection follows the card to its new key; other cards selected along with it are let go.
  if (swapped) selection_ = {key - 1};
  return swapped;
}

bool EditorControl::setLocked(bool locked) {
  return run(locked ? "lock" : "unlock", [&](EditorDocument& doc) {
    for (int32_t key : selection_) doc.card(key).canTouch = !locked;
    return !selection_.empty();
  });
}

bool EditorControl::setLevel(int32_t level) {
  if (level < 1 || level > ConstValue::MaxLevel)
    return refuse("level " + std::to_string(level) + " is not 1 to " + std::to_string(ConstValue::MaxLevel));
  return run("level " + std::to_string(level), [level](EditorDocument& doc) {
    doc.level = level;
    return true;
  });
}

bool EditorControl::setDrawCardSize(int32_t size) {
  if (size < 1 || size > MAX_DRAW_CARD_SIZE)
    return refuse("a pile holds 1 to " + std::to_string(MAX_DRAW_CARD_SIZE) + " cards");
  return run("pile of " + std::to_string(size), [size](EditorDocument& doc) {
    doc.setDrawCardSize(size);
    return true;
  });
}

bool EditorControl::setDrawValue(int32_t position, std::optional<int32_t> value) {
  if (position < 0 || position >= doc_.drawCardSize) return false;
  // An empty value passes unchecked, as it makes the position random again.
  if (value && !validDrawValue(*value)) return refuse("pile value " + std::to_string(*value) + " is not 1..52 or 100..102");
  return run("pile card " + std::to_string(position), [&](EditorDocument& doc) {
    doc.setDrawValue(position, value);
    return true;
  });
}

bool EditorControl::undo() {
  // During a drag the board holds moves the history has not recorded yet, so stepping through it
  // has to wait for endDrag().
  if (drag_) return false;
  const bool done = history_.undo(doc_);
  dropStaleSelection();
  return done;
}

bool EditorControl::redo() {
  if (drag_) return false;
  const bool done = history_.redo(doc_);
  dropStaleSelection();
  return done;
}

void EditorControl::beginDrag() {
  // A second call during the same drag keeps the first snapshot, so the undo step still reaches
  // back to the press.
  if (!drag_) drag_ = doc_;
}

// Writes straight to the board, bypassing run(), so that a drag's many small moves do not each
// become an undo step. Renumbering is therefore done here.
void EditorControl::dragBy(float dx, float dy) {
  if (!drag_) return;
  for (int32_t key : selection_) {
    EditorCard& c = doc_.card(key);
    if (!c.canTouch) continue;
    c.data.position.x = std::clamp(c.data.position.x + dx, -EDITOR_DRAG_X, EDITOR_DRAG_X);
    c.data.position.y = std::clamp(c.data.position.y + dy, -EDITOR_DRAG_Y, EDITOR_DRAG_Y);
  }
  doc_.renumber();
}

void EditorControl::endDrag() {
  if (!drag_) return;
  // The snapshot is handed over as the state before the drag and must be released only afterwards.
  history_.recordDone(doc_, *drag_, "drag");
  drag_.reset();
}

bool EditorControl::createGrid(const GridParams& p) {
  preview_.slots.clear();
  // The product is taken in 64 bits, since 70000 x 70000 would overflow 32. Negative sides count
  // as 0; otherwise -20 x -20 would pass for 400 cards.
  if (int64_t{std::max(p.rows, 0)} * std::max(p.cols, 0) > EDITOR_MAX_CARDS)
    return refuse("a grid of " + std::to_string(p.rows) + " x " + std::to_string(p.cols) +
                  " cards: a board holds at most " + std::to_string(EDITOR_MAX_CARDS));
  preview_.slots = gridCards(p);
  refusal_.clear();
  return !preview_.slots.empty();
}

bool EditorControl::createCircle(int button, const CircleParams& p) {
  preview_.slots.clear();
  if (p.count > EDITOR_MAX_CARDS) return refuse(tooMany(p.count));
  preview_.slots = circleCards(button, p);
  refusal_.clear();
  return !preview_.slots.empty();
}

void EditorControl::movePreview(double dx, double dy) {
  preview_.x += dx;
  preview_.y += dy;
}

// The limit is checked again because the generators looked at the preview alone, not at the cards
// already on the board. A refusal keeps the preview, so it can be inserted after making room. The
// offset stays as it is for the next preview.
bool EditorControl::insertPreview() {
  const auto n = static_cast<int32_t>(preview_.slots.size());
  if (n == 0) return false;
  if (doc_.count() + n > EDITOR_MAX_CARDS) return refuse(tooMany(doc_.count() + n));
  const int32_t first = doc_.count() + 1;
  const bool inserted = run("insert " + std::to_string(n) + " cards", [this](EditorDocument& doc) {
    for (const Slot& s : preview_.slots)
      doc.cards.push_back({newEditorCard(boardValue(s.x + preview_.x), boardValue(s.y + preview_.y), boardValue(s.rot)), true});
    return true;
  });
  if (!inserted) return false;
  preview_.slots.clear();
  selection_.clear();
  for (int32_t k = first; k <= doc_.count(); ++k) selection_.push_back(k);
  return true;
}

// The revision is read after the history is cleared, so the saved mark matches the fresh history.
// The generator's preview is not touched.
void EditorControl::replace(EditorDocument doc, const std::string& path, bool changed) {
  doc_ = std::move(doc);
  history_.clear();
  // A board rewritten while it was read is not what its file says: it counts as changed.
  savedRevision_ = changed ? NEVER_SAVED : history_.revision();
  filePath_ = path;
  drag_.reset();
  selection_.clear();
  selectedDraw_.reset();
  refusal_.clear();
}

EditorFileResult EditorControl::open(const std::string& path) {
  EditorFileResult out;
  const ParseResult<MapData> parsed = readMapDataFile(path);
  if (!parsed) {
    out.error = parsed.error;
    return out;
  }
  EditorDocument doc = EditorDocument::fromMapData(*parsed.value, &out.warnings);
  replace(std::move(doc), path, !out.warnings.empty());
  out.ok = true;
  return out;
}

// `name` only labels parse errors; `savePath` becomes the file that save() writes.
EditorFileResult EditorControl::openText(const std::string& text, const std::string& name, const std::string& savePath) {
  EditorFileResult out;
  const ParseResult<MapData> parsed = parseMapData(text, name);
  if (!parsed) {
    out.error = parsed.error;
    return out;
  }
  EditorDocument doc = EditorDocument::fromMapData(*parsed.value, &out.warnings);
  replace(std::move(doc), savePath, !out.warnings.empty());
  out.ok = true;
  return out;
}

EditorFileResult EditorControl::openPackaged(int32_t level) {
  EditorFileResult out;
  if (level < 1 || level > ConstValue::MaxLevel) {
    out.error = "level " + std::to_string(level) + " is not 1 to " + std::to_string(ConstValue::MaxLevel);
    return out;
  }
  const std::string name = "Maps/map" + std::to_string(level);
  const auto text = engine::Resources::global().text(name);
  if (!text) {
    out.error = name + ": the level file is missing";
    return out;
  }
  out = openText(*text, name, engine::Files::dataPath("maps/map" + std::to_string(level) + ".json"));
  // Set only after a successful open, so a failed one leaves both the board and the current level
  // alone.
  if (out) ConstValue::curLevel = level;
  return out;
}

void EditorControl::newBoard(int32_t level) {
  EditorDocument doc;
  doc.level = level;
  ConstValue::curLevel = level;
  replace(std::move(doc), "", false);
}

std::string EditorControl::savePath() const {
  // A path once set wins over the level: after opening map5.json, changing the level to 7 still
  // saves to map5.json. A new board has no path, so its target follows the level until the first
  // save.
  if (!filePath_.empty()) return filePath_;
  return engine::Files::dataPath("maps/map" + std::to_string(doc_.level) + ".json");
}

EditorFileResult EditorControl::save() { return saveAs(savePath()); }

EditorFileResult EditorControl::saveAs(const std::string& path) {
  EditorFileResult out;
  const std::string text = levelFileText(doc_.toMapData());
  // The game's own reader is the judge: a board it would refuse is not written.
  if (const ParseResult<MapData> check = parseMapData(text, path); !check) {
    out.error = check.error;
    return out;
  }
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) engine::Files::makeDirs(folder.string());
  if (const engine::FileResult written = engine::Files::writeAtomic(path, text); !written) {
    out.error = path + ": " + written.error;
    return out;
  }
  // Reached only once the file is written, so a failed save changes neither the path nor the saved
  // mark.
  filePath_ = path;
  savedRevision_ = history_.revision();
  out.ok = true;
  return out;
}

// Only checks that a key or position still exists. After an undo, a key that is kept may stand for
// a different card.
void EditorControl::dropStaleSelection() {
  std::erase_if(selection_, [this](int32_t key) { return !doc_.hasKey(key); });
  if (selectedDraw_ && *selectedDraw_ >= doc_.drawCardSize) selectedDraw_.reset();
}
