/*
 * Moves whole document states between an undo and a redo stack, each state travelling with its
 * revision number. Comparing documents decides whether an edit counts: a member left out of the
 * operators below would have its edits rolled back by run() and ignored by recordDone().
 */
#include "game/table/editor/editor_history.h"

#include <algorithm>

namespace {

// The name getters return references, so the empty answer needs an object that outlives the call.
const std::string NONE;

bool sameCard(const CardData& a, const CardData& b) {
  return a.key == b.key && a.point == b.point && a.specialType == b.specialType && a.color == b.color &&
         a.direction == b.direction && a.group == b.group && a.rotate == b.rotate && a.position.x == b.position.x &&
         a.position.y == b.position.y && a.position.z == b.position.z && a.preCardList == b.preCardList;
}

bool sameDraw(const DrawListEntry& a, const DrawListEntry& b) { return a.position == b.position && a.value == b.value; }

}  // namespace

bool operator==(const EditorCard& a, const EditorCard& b) { return a.canTouch == b.canTouch && sameCard(a.data, b.data); }

bool operator==(const EditorDocument& a, const EditorDocument& b) {
  return a.level == b.level && a.stars == b.stars && a.drawCardSize == b.drawCardSize && a.cards == b.cards &&
         std::equal(a.draws.begin(), a.draws.end(), b.draws.begin(), b.draws.end(), sameDraw);
}

bool EditorHistory::run(EditorDocument& doc, const Command& command) {
  EditorDocument before = doc;
  if (!command.apply(doc) || doc == before) {
    // A command may have altered part of the document before returning false, so the old state is
    // put back.
    doc = std::move(before);
    return false;
  }
  push(undo_, {std::move(before), revision_, command.name});
  redo_.clear();
  // Numbers are not reused: an edit made after an undo cannot share a revision with the redo steps
  // just dropped.
  revision_ = nextRevision_++;
  return true;
}

void EditorHistory::recordDone(EditorDocument& doc, const EditorDocument& before, const std::string& name) {
  if (doc == before) return;
  push(undo_, {before, revision_, name});
  redo_.clear();
  revision_ = nextRevision_++;
}

bool EditorHistory::undo(EditorDocument& doc) {
  if (undo_.empty()) return false;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  // The current state must move to the other stack with its own revision before both are
  // overwritten.
  push(redo_, {std::move(doc), revision_, step.name});
  doc = std::move(step.doc);
  revision_ = step.revision;
  return true;
}

bool EditorHistory::redo(EditorDocument& doc) {
  if (redo_.empty()) return false;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  push(undo_, {std::move(doc), revision_, step.name});
  doc = std::move(step.doc);
  revision_ = step.revision;
  return true;
}

const std::string& EditorHistory::undoName() const { return undo_.empty() ? NONE : undo_.back().name; }

const std::string& EditorHistory::redoName() const { return redo_.empty() ? NONE : redo_.back().name; }

void EditorHistory::clear() {
  undo_.clear();
  redo_.clear();
  revision_ = nextRevision_++;
}

void EditorHistory::push(std::vector<Step>& stack, Step step) {
  if (stack.size() >= MAX_STEPS) stack.erase(stack.begin());
  stack.push_back(std::move(step));
}
