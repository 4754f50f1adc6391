#pragma once
// The scene "EditorScene": the level editor, a developer tool for the
// desktop (only with --debug). The board sits at the game's scale on the
// left with the guides of the table (top bar, pile row, board area); the
// panels on the right set the selected card's place, tilt and kind, the
// pile, the generators, the file, and show the cover lists and the level's
// live checks. A click picks the top card there, a Shift-click adds it to the
// selection, a drag moves the selection; the keys are in the README. The
// board is EditorControl::kept(), so a play-test (F5) comes back to it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/component_ref.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "game/table/editor/card_ctrl.h"
#include "game/table/editor/editor_verdicts.h"

class EditorControl;

class EditorScene : public engine::Component {
 public:
  static constexpr const char* NAME = "EditorScene";
  static constexpr const char* LAYOUT = "EditorScene";
  // The checks run this long after the last edit.
  static constexpr float VERDICT_DELAY = 0.5f;

  static engine::SceneDefinition definition();
  // Builds the editor under the scene root; null when the layout is missing
  // or the game is not in developer mode.
  static EditorScene* build(engine::Node& sceneRoot);
  // The editor that is up, or null.
  static inline EditorScene* Instance = nullptr;

  std::string cardNormal = "Editor/cardNormal";
  engine::ComponentRef<CardCtrl> tempCard;  // the selected card
  std::vector<engine::ComponentRef<CardCtrl>> gameCardNodeList;  // by key - 1
  std::vector<engine::ComponentRef<CardCtrl>> drawCardNodeList;  // by pile position
  std::vector<engine::ComponentRef<CardCtrl>> previewCardNodeList;
  std::array<engine::NodeRef, 5> inputPreIndex;
  engine::NodeRef keyLabel, InputPositionX, InputPositionY, InputRotation;
  engine::NodeRef gameRoot, tempRoot, pileRoot, gouObj, firstDrawn;

  ~EditorScene() override;
  void onDestroy() override;
  void update(float dt) override;

  EditorControl& board() const;

  // ----- the operations of the board (the buttons and keys call them)
  void AddCardToMap();
  // A press on the card with that key (1 <= key <= count): it becomes the
  // selected card and its attributes show; with Shift it joins (or leaves) the
  // selection; a press on a card already selected keeps the selection for a drag.
  void OnSelectCard(int32_t key);
  void ShowAttribute();
  // Opens a level file; a fault is shown (the parser's, naming the file) and the board kept.
  void OpenMapData(const std::string& path);
  void OpenPackagedLevel(int32_t level);
  void OnSaveData();
  // Plays the board on the game screen (a test run), then comes back here.
  void PlayTest();
  // Asks first when the board has unsaved changes; `then` runs once it may go on.
  void whenSaved(const std::string& question, std::function<void()> then);

  // Everything the board shows, again (after every change of the board).
  void refresh();
  // The message line under the panels.
  void showStatus(const std::string& text, bool fault = false);
  const std::string& status() const { return status_; }
  // The checks' text as shown ("" until the first verdict arrives).
  std::string verdictText() const;
  VerdictWorker& verdicts() { return *verdicts_; }
  // The last verdict shown, if any.
  const std::optional<EditorVerdict>& verdict() const { return verdict_; }

 private:
  void setUp();
  void layout();
  void findParts();
  void bindBoard();
  void bindFilePanel();
  void bindCardPanel();
  void bindPickers();
  void bindPilePanel();
  void bindKeys();
  void bindPrompt();
  void button(const std::string& path, std::function<void()> handler);
  // An input field's end of editing, with its text.
  void field(const std::string& path, std::function<void(const std::string&)> handler);

  void refreshCards();
  void refreshPile();
  void refreshPreview();
  void refreshMarks();
  void refreshFilePanel();
  void refreshPickers();
  void refreshPilePanel();
  void refreshChecks();
  void scheduleVerdict();
  void showVerdict(const EditorVerdict& v);

  void onCardDragged(const engine::PointerEvent& e);
  void onCardReleased();
  void showFileResult(const struct EditorFileResult& result, const std::string& done);
  bool typing() const;

  std::unique_ptr<VerdictWorker> verdicts_ = std::make_unique<VerdictWorker>();
  std::optional<EditorVerdict> verdict_;
  uint64_t shownRevision_ = ~uint64_t{0};
  uint64_t judgedRevision_ = ~uint64_t{0};
  engine::TimerId verdictTimer_ = 0;
  std::string status_;
  bool statusFault_ = false;
  // The press that may become a drag, and whether it moved.
  int32_t pressedKey_ = 0;
  bool pressMoved_ = false;
  bool pressAdded_ = false;
  std::function<void()> afterPrompt_;
  engine::NodeRef focusedField_;
  std::pair<int32_t, size_t> loggedCovers_{0, 0};
  std::vector<engine::NodeRef> suitButtons_, rankButtons_, codeButtons_;
};
