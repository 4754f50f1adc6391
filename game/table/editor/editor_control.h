#pragma once
// The level editor's board: the document, its undo history, the selection,
// the generator's preview and the file it came from. Every change of the
// board goes through here as one undoable command, so the scene only shows
// the board and turns the designer's input into these calls; the board is
// plain data and can be driven and checked without a screen. The editor's
// scene keeps one board across scene changes (kept()), so a play-test comes
// back to it intact.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/table/editor/editor_document.h"
#include "game/table/editor/editor_generator.h"
#include "game/table/editor/editor_history.h"
#include "game/table/rules/cover_rule.h"

// What an open or a save did: `error` names the file and the fault when it failed.
struct EditorFileResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> warnings;  // an opened file's cover lists that were rewritten
  explicit operator bool() const { return ok; }
};

class EditorControl {
 public:
  static constexpr double _card_width = CARD_WIDTH;
  static constexpr double _card_height = CARD_HEIGHT;
  // How far the move buttons shift the preview, and what a nudge or a turn does.
  static constexpr double PREVIEW_STEP = 10;

  // The board the editor's scene works on; it lives as long as the game session.
  static EditorControl& kept();

  const EditorDocument& document() const { return doc_; }
  const EditorHistory& history() const { return history_; }
  // Why the last edit was refused (empty when it was not).
  const std::string& refusal() const { return refusal_; }

  // ----- selection: tableau keys (the first is the selected card) or one pile position
  const std::vector<int32_t>& selection() const { return selection_; }
  int32_t selected() const { return selection_.empty() ? 0 : selection_.front(); }
  bool isSelected(int32_t key) const;
  // Selects the card (1 <= key <= count); `add` (a Shift-click) adds it or
  // takes it out of the selection instead.
  bool select(int32_t key, bool add = false);
  void clearSelection();
  std::optional<int32_t> selectedDraw() const { return selectedDraw_; }
  bool selectDraw(int32_t position);

  // ----- edits: each is one undo step; false when it changed nothing or was refused
  bool addCard();
  bool setPosition(int32_t key, std::optional<float> x, std::optional<float> y);
  bool setRotation(int32_t key, float degrees);
  // Moves or turns the selected cards (locked ones do not move).
  bool nudge(float dx, float dy);
  bool turn(float degrees);
  // Sets what is given of the selected cards' suit, rank and kind; on a
  // selected pile position, the same pickers set its fixed value.
  bool setKind(std::optional<int32_t> suit, std::optional<int32_t> rank, std::optional<int32_t> code);
  bool deleteSelected();
  bool duplicateSelected();
  // The selected card swaps keys with the one above / below it.
  bool raiseSelected();
  bool lowerSelected();
  bool setLocked(bool locked);
  bool setLevel(int32_t level);
  bool setDrawCardSize(int32_t size);
  bool setDrawValue(int32_t position, std::optional<int32_t> value);
  bool undo();
  bool redo();

  // ----- a drag of the selected cards: one undo step from press to release
  void beginDrag();
  // Moves every selected, unlocked card, each kept within +-320 and +-405.
  void dragBy(float dx, float dy);
  void endDrag();
  bool dragging() const { return drag_.has_value(); }

  // ----- the generators' preview
  const GeneratorPreview& preview() const { return preview_; }
  bool createGrid(const GridParams& params);
  bool createCircle(int button, const CircleParams& params);
  void movePreview(double dx, double dy);
  void setPreviewX(double x) { preview_.x = x; }
  void setPreviewY(double y) { preview_.y = y; }
  // The preview's cards join the board at the preview's offset, keys next in
  // generation order, as one undo step; the preview is emptied.
  bool insertPreview();

  // ----- files
  // A level file from disk; on a fault the board is kept.
  EditorFileResult open(const std::string& path);
  // A level file's text, saved to `savePath`.
  EditorFileResult openText(const std::string& text, const std::string& name, const std::string& savePath);
  // The packaged level "Maps/map" + level; it is saved in the data folder as
  // "maps/map<level>.json" (the packaged files are not the editor's to write).
  EditorFileResult openPackaged(int32_t level);
  // An empty board for `level`, saved by default as "maps/map<level>.json" in the data folder.
  void newBoard(int32_t level);
  // Writes the board to its file (atomically: a killed save leaves the old
  // file whole); the parser's own refusal, naming the fault, when the board
  // is not a level yet. On failure the board and its unsaved marker stay.
  EditorFileResult save();
  EditorFileResult saveAs(const std::string& path);
  // Where save() writes: the opened file, or the data folder's "maps/map" + the
  // board's level + ".json" (a new board takes ConstValue.curLevel as its level).
  std::string savePath() const;
  const std::string& filePath() const { return filePath_; }
  // Changed since the last open or save.
  bool dirty() const { return history_.revision() != savedRevision_; }

 private:
  bool run(const std::string& name, std::function<bool(EditorDocument&)> edit);
  bool refuse(const std::string& why);
  // The board is replaced by `doc` (an open or a new board).
  void replace(EditorDocument doc, const std::string& path, bool changed);
  void dropStaleSelection();

  EditorDocument doc_;
  EditorHistory history_;
  uint64_t savedRevision_ = 0;
  std::string filePath_;
  std::vector<int32_t> selection_;
  std::optional<int32_t> selectedDraw_;
  std::optional<EditorDocument> drag_;  // the board when the drag began
  GeneratorPreview preview_;
  std::string refusal_;
};
