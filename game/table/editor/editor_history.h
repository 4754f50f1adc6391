#pragma once
// Undo and redo of the editor's edits. Every edit is a command: a name and a
// change of the document. The history keeps the document as it was before
// each command (a level is a few kilobytes, so whole states are the simplest
// undo that can never go wrong) and the revision it had, so the unsaved
// marker clears again when an undo returns to the saved state.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/table/editor/editor_document.h"

class EditorHistory {
 public:
  // Steps kept; older ones are forgotten.
  static constexpr size_t MAX_STEPS = 500;

  // The edit as the user sees it ("move", "delete 3") and what it does; it
  // returns false when it changes nothing (or is refused), and then no step is recorded.
  struct Command {
    std::string name;
    std::function<bool(EditorDocument&)> apply;
  };

  // Runs the command on `doc`; on a change the old state becomes the next
  // undo, the redo list is dropped and `revision` moves to a new number.
  bool run(EditorDocument& doc, const Command& command);
  // Records `before` as one step that is already applied (a drag that moved
  // the cards frame by frame); nothing when it equals the document now.
  void recordDone(EditorDocument& doc, const EditorDocument& before, const std::string& name);
  bool undo(EditorDocument& doc);
  bool redo(EditorDocument& doc);

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  // The name of the step the next undo / redo reverts / repeats.
  const std::string& undoName() const;
  const std::string& redoName() const;
  // Identifies the document's state: equal revisions, equal documents.
  uint64_t revision() const { return revision_; }
  void clear();

 private:
  struct Step {
    EditorDocument doc;
    uint64_t revision;
    std::string name;
  };
  void push(std::vector<Step>& stack, Step step);

  std::vector<Step> undo_;
  std::vector<Step> redo_;
  uint64_t revision_ = 0;
  uint64_t nextRevision_ = 1;
};

bool operator==(const EditorCard& a, const EditorCard& b);
bool operator==(const EditorDocument& a, const EditorDocument& b);
