/*
 * Shows the level editor's kept board as card nodes and turns clicks, drags and buttons into
 * changes of it. The board lives in EditorControl::kept(), while the scene holds views of it, the
 * press under way and the status line, so a handler changes the board first and then calls
 * refresh() to bring the views back into line. A press arrives as a SELECT_CARD event, moves reach
 * the board through the drag callback, and the release ends the drag or narrows the selection.
 * setUp() needs its order: parts found, handlers bound, then the first refresh. Checks come back
 * later, and update() shows them only if the board has not changed since.
 */
#include "game/table/editor/editor_scene.h"

#include <SDL_keycode.h>

#include <algorithm>

#include "engine/app.h"
#include "engine/core/files.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/frame/event_manager.h"
#include "game/frame/frame_components.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/editor/editor_control.h"
#include "game/table/editor/editor_create_panel_control.h"
#include "game/table/editor/editor_play_test.h"
#include "game/table/pile_layout.h"

namespace {

// The board's left edge keeps this margin; the panels start this far right of the board.
constexpr float BOARD_MARGIN = 20;
constexpr float PANEL_GAP = 20;
// The panels' width before scaling; layout() shrinks them from this to the room right of the
// board.
constexpr float PANEL_WIDTH = 1400;
// The pile row's height on the board (the game's current-card row).
constexpr float PILE_Y = -470;
constexpr float FIRST_DRAWN_ABOVE = 90;

// build() runs this before it instantiates the layout, so the create panel's component is known by
// name when the nodes are made; setUp() then looks for it on panel/createPanel and leaves that
// panel unbound if it is not there.
void registerEditorComponents(engine::Resources& resources) {
  registerPlainComponent<EditorCreatePanelControl>(resources, "EditorCreatePanelControl");
}

}  // namespace

engine::SceneDefinition EditorScene::definition() {
  engine::SceneDefinition def;
  def.name = NAME;
  // The result is dropped here: when build() refuses, nothing has been added and the scene root
  // stays as it was.
  def.build = [](engine::Node& root) { build(root); };
  def.preloadResources = {LAYOUT, "Editor/cardNormal", "Editor/pickerButton"};
  return def;
}

EditorScene* EditorScene::build(engine::Node& sceneRoot) {
  // A player's build never opens the editor: it is a developer's tool.
  if (!ConstValue::isDebug) {
    DebugMgr::LogError("EditorScene: the level editor needs --debug");
    return nullptr;
  }
  registerEditorComponents(engine::Resources::global());
  std::unique_ptr<engine::Node> layout = engine::Resources::global().instantiate(LAYOUT);
  if (!layout) {
    DebugMgr::LogError("EditorScene: the layout \"EditorScene\" is missing");
    return nullptr;
  }
  layout->setName("Canvas");
  layout->setSize(engine::App::current().canvasSize());
  engine::Node* canvas = sceneRoot.addChild(std::move(layout));
  auto* scene = canvas->addComponent<EditorScene>();
  // Must follow addComponent: the lookups and bindings in setUp() go through node(), which needs
  // the component to sit on the canvas.
  scene->setUp();
  return scene;
}

// Clears Instance only while it still points here. An editor built before this one is destroyed
// has already put itself there and must keep its place.
EditorScene::~EditorScene() {
  if (Instance == this) Instance = nullptr;
}

// Takes back what setUp() registered outside the scene's own nodes. The listener and the close
// guard both capture this, so either one left behind would call into a destroyed component. The
// guard is skipped when the app itself is already gone.
void EditorScene::onDestroy() {
  if (Instance == this) Instance = nullptr;
  EventManager::Instance().RemoveEventListener(EventManager::SELECT_CARD, {node(), "OnSelectCard"});
  if (engine::App::exists()) engine::App::current().setCloseGuard(nullptr);
  verdicts_->cancel();
}

EditorControl& EditorScene::board() const { return EditorControl::kept(); }

void EditorScene::setUp() {
  Instance = this;
  // Comes first so that what follows works on the restored records, such as the card back that
  // refreshCards() reads from the game data and gives a card only at its creation.
  EditorPlayTest::finish();
  findParts();
  layout();
  // The pair of node and name identifies the listener; onDestroy() removes it with the same pair,
  // so the two must change together.
  EventManager::Instance().AddEventListener(EventManager::SELECT_CARD, {node(), "OnSelectCard"},
                                            [this](const EventPayload& payload) {
                                              // A payload that holds no int32_t is ignored.
                                              if (const auto* key = std::get_if<int32_t>(&payload)) OnSelectCard(*key);
                                            });
  bindBoard();
  bindFilePanel();
  bindCardPanel();
  bindPickers();
  bindPilePanel();
  bindKeys();
  bindPrompt();
  if (auto* create = node()->find("panel/createPanel")) {
    if (auto* panel = create->getComponent<EditorCreatePanelControl>()) panel->setUp(*this);
  }
  // True lets the app close. With unsaved changes the answer is false and the question goes up
  // instead; quit() is then called from the prompt once the user has saved or chosen to discard.
  // Cancel leaves the editor open.
  engine::App::current().setCloseGuard([self = engine::NodeRef(node()), this] {
    if (!self || !board().dirty()) return true;
    whenSaved("Quit the editor without saving?", [] { engine::App::current().quit(); });
    return false;
  });
  refresh();
}

// A part the layout lacks leaves its reference null, and the refresh methods test for that before
// use. The cover fields are named inputPreIndex0 to inputPreIndex4, one for each place in the
// array.
void EditorScene::findParts() {
  engine::Node* root = node();
  gameRoot = root->find("board/gameRoot");
  tempRoot = root->find("board/tempRoot");
  pileRoot = root->find("board/pileRoot");
  gouObj = root->find("board/gouObj");
  firstDrawn = root->find("board/firstDrawn");
  keyLabel = root->find("panel/cardPanel/keyLabel");
  InputPositionX = root->find("panel/cardPanel/InputPositionX");
  InputPositionY = root->find("panel/cardPanel/InputPositionY");
  InputRotation = root->find("panel/cardPanel/InputRotation");
  for (size_t i = 0; i < inputPreIndex.size(); ++i)
    inputPreIndex[i] = root->find("panel/cardPanel/inputPreIndex" + std::to_string(i));
}

// Places the board at the left and fits the panels into what remains, with x = 0 at the canvas
// centre and 720 as the board's width. On a canvas 1920 wide the board's centre is at -960 + 20 +
// 360 = -580, the room is 1920 - 720 - 40 - 20 = 1140, the scale 1140 / 1400 = 0.81, and the
// panels run from -200 to 940, which leaves the same margin of 20 on the right.
void EditorScene::layout() {
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  const float left = -canvas.x / 2;
  if (engine::Node* bg = node()->find("bg")) bg->setSize(canvas);
  if (engine::Node* boardNode = node()->find("board")) boardNode->setPosition(left + BOARD_MARGIN + 360, 0);
  if (engine::Node* panel = node()->find("panel")) {
    const float room = canvas.x - 720 - BOARD_MARGIN * 2 - PANEL_GAP;
    // The scale reaches 1 at a canvas width of 2180. Below a width of 1200 it stops at 0.3 and the
    // panels run past the right margin, which keeps them from shrinking further.
    const float scale = std::clamp(room / PANEL_WIDTH, 0.3f, 1.0f);
    panel->setScale(scale);
    panel->setPosition(left + 720 + BOARD_MARGIN + PANEL_GAP + PANEL_WIDTH * scale / 2, 0);
  }
}

// A button missing from the layout is logged and skipped, so the rest of the editor still comes
// up.
void EditorScene::button(const std::string& path, std::function<void()> handler) {
  auto* b = node()->find<engine::Button>(path);
  if (!b) {
    DebugMgr::LogError("EditorScene: the layout has no button \"" + path + "\"");
    return;
  }
  b->addClickListener(std::move(handler));
}

void EditorScene::field(const std::string& path, std::function<void(const std::string&)> handler) {
  auto* f = node()->find<engine::InputField>(path);
  if (!f) {
    DebugMgr::LogError("EditorScene: the layout has no field \"" + path + "\"");
    return;
  }
  // The handlers passed in capture the scene, so the call is dropped once the editor's node is
  // gone.
  f->onEndEdit = [self = engine::NodeRef(node()), handler = std::move(handler)](const std::string& text) {
    if (self) handler(text);
  };
}

bool EditorScene::typing() const { return engine::App::current().input().focused() != nullptr; }

void EditorScene::bindBoard() {
  // A click on the table itself (no card there) lets go of the selection.
  if (engine::Node* table = node()->find("board/table")) {
    table->setTakesTaps(true);
    table->onClick = [self = engine::NodeRef(node()), this](const engine::PointerEvent&) {
      if (!self) return;
      board().clearSelection();
      refresh();
    };
  }
}

// ----- the board's operations

void EditorScene::AddCardToMap() {
  if (!board().addCard()) showStatus(board().refusal(), true);
  refresh();
}

void EditorScene::OnSelectCard(int32_t key) {
  if (!board().document().hasKey(key)) return;
  // Shift is read at the press and remembered in pressAdded_. Letting go of the key midway
  // therefore neither starts a drag nor makes the release pick the card alone.
  const bool add = (engine::App::current().input().modifiers() & KMOD_SHIFT) != 0;
  pressedKey_ = key;
  pressMoved_ = false;
  pressAdded_ = add;
  // A press on a card of the selection keeps the selection, so a drag moves all of it.
  if (add || !board().isSelected(key))
    board().select(key, add);
  refresh();
}

void EditorScene::onCardDragged(const engine::PointerEvent& e) {
  if (pressedKey_ == 0 || pressAdded_) return;
  // The drag begins with the first movement, not with the press, so a plain click opens no drag on
  // the board.
  if (!board().dragging()) board().beginDrag();
  pressMoved_ = true;
  const engine::Vec2 scale = gameRoot ? gameRoot->worldScale() : engine::Vec2{1, 1};
  // The pointer's movement is divided by the board's world scale to keep the cards under the
  // pointer: at a scale of 0.5, a move of 10 becomes 20 board units.
  board().dragBy(e.delta.x / scale.x, e.delta.y / scale.y);
  // Only the views that follow the cards are redrawn during a drag. The full refresh(), which also
  // restarts the checks, waits for the release.
  refreshCards();
  refreshMarks();
  ShowAttribute();
}

void EditorScene::onCardReleased() {
  // Ends the drag before the refresh below, so the views and checks see the finished move. With
  // cards 2 and 5 selected, a click on 5 that did not move leaves 5 alone selected, while a drag
  // from 5 keeps both.
  if (board().dragging()) board().endDrag();
  // A click (no drag) on a card of a larger selection picks that card alone.
  if (!pressMoved_ && !pressAdded_ && pressedKey_ != 0) board().select(pressedKey_);
  // Keys start at 1, so 0 stands for no press; onCardDragged() ignores movement until the next
  // press.
  pressedKey_ = 0;
  refresh();
}

void EditorScene::OpenMapData(const std::string& path) {
  // The path is captured by value because the action may run long after this call returns, when
  // the question is answered.
  whenSaved("Open another level without saving this one?", [this, path] {
    const EditorFileResult result = board().open(path);
    showFileResult(result, "Opened " + path);
  });
}

void EditorScene::OpenPackagedLevel(int32_t level) {
  whenSaved("Open another level without saving this one?", [this, level] {
    showFileResult(board().openPackaged(level), "Opened Maps/map" + std::to_string(level));
  });
}

// Reports the three outcomes of opening a file: refused, opened with warnings, opened. Warnings
// use the fault colour although the level did open; each goes to the log, while the status line
// has room for their number and the first one.
void EditorScene::showFileResult(const EditorFileResult& result, const std::string& done) {
  if (!result) {
    showStatus(result.error, true);
  } else if (!result.warnings.empty()) {
    for (const std::string& w : result.warnings) DebugMgr::LogWarning("EditorScene: " + w);
    showStatus(done + ": " + std::to_string(result.warnings.size()) + " cover lists did not match the places (" +
                   result.warnings.front() + ")",
               true);
  } else {
    showStatus(done);
  }
  refresh();
}

// Returns nothing: the prompt's save button calls this and then reads dirty() to learn whether the
// save went through.
void EditorScene::OnSaveData() {
  const EditorFileResult result = board().save();
  if (!result) {
    DebugMgr::LogError("EditorScene: " + result.error);
    showStatus("Not saved: " + result.error, true);
  } else {
    showStatus("Saved " + board().filePath());
  }
  refresh();
}

void EditorScene::PlayTest() {
  if (const auto refused = EditorPlayTest::start(board().document())) showStatus("Cannot play: " + *refused, true);
}

// ----- showing the board

void EditorScene::refresh() {
  // Must run before refreshMarks(), which indexes the node list by key and places the tick on
  // tempCard; both are brought up to date here.
  refreshCards();
  refreshPile();
  refreshPreview();
  refreshMarks();
  ShowAttribute();
  refreshFilePanel();
  refreshPickers();
  refreshPilePanel();
  refreshChecks();
}

void EditorScene::refreshCards() {
  if (!gameRoot) return;
  const EditorDocument& doc = board().document();
  const auto count = static_cast<size_t>(doc.count());
  // The node at index i shows key i + 1, and nodes are reused rather than tied to a card. After
  // two of 12 cards are deleted, the last two nodes go and the first ten are shown again with the
  // new data, whichever cards were removed.
  while (gameCardNodeList.size() > count) {
    if (CardCtrl* c = gameCardNodeList.back().get()) c->node()->destroy();
    gameCardNodeList.pop_back();
  }
  const int32_t back = DataManager::GetGameData().cardBgId;
  while (gameCardNodeList.size() < count) {
    CardCtrl* card = CardCtrl::create(gameRoot.get(), cardNormal);
    if (!card) {
      DebugMgr::LogError("EditorScene: the card template \"" + cardNormal + "\" is missing");
      return;
    }
    card->cardBack = back;
    card->onDragged = [this](const engine::PointerEvent& e) { onCardDragged(e); };
    card->onReleased = [this] { onCardReleased(); };
    gameCardNodeList.push_back(card);
  }
  for (size_t i = 0; i < count; ++i) {
    CardCtrl* card = gameCardNodeList[i].get();
    if (!card) continue;
    card->show(doc.cards[i].data, doc.cards[i].canTouch);
    // Siblings follow the key order, so the drawing order of the nodes changes along with the keys
    // when a card is raised or lowered.
    card->node()->setSiblingIndex(static_cast<int>(i));
  }
  const auto selected = static_cast<size_t>(board().selected());
  // Key 1 is index 0, and 0 means nothing selected. The upper bound also matters when the loop
  // above gave up early and the list is shorter than the board.
  tempCard = selected >= 1 && selected <= gameCardNodeList.size() ? gameCardNodeList[selected - 1] : nullptr;
}

void EditorScene::refreshPile() {
  if (!pileRoot) return;
  const EditorDocument& doc = board().document();
  const auto n = static_cast<size_t>(doc.drawCardSize);
  while (drawCardNodeList.size() > n) {
    if (CardCtrl* c = drawCardNodeList.back().get()) c->node()->destroy();
    drawCardNodeList.pop_back();
  }
  while (drawCardNodeList.size() < n) {
    CardCtrl* card = CardCtrl::create(pileRoot.get(), cardNormal);
    if (!card) return;
    card->cardBack = DataManager::GetGameData().cardBgId;
    const auto position = static_cast<int32_t>(drawCardNodeList.size());
    // The position can be fixed at creation because nodes are added and removed only at the end of
    // the list, so a node keeps its place for life.
    card->onPressed = [this, position] {
      board().selectDraw(position);
      refresh();
    };
    drawCardNodeList.push_back(card);
  }
  const PileLayout pile = pileLayout(doc.drawCardSize);
  const std::optional<int32_t> picked = board().selectedDraw();
  for (size_t p = 0; p < n; ++p) {
    CardCtrl* card = drawCardNodeList[p].get();
    if (!card) continue;
    const auto position = static_cast<int32_t>(p);
    // A position without a fixed value is passed as 0, which stands for a random card.
    card->showDrawValue(doc.drawValue(position).value_or(0));
    // The selected position is lifted out of the row, so it can be told apart.
    card->node()->setPosition(pile.x(position), PILE_Y + (picked == position ? 30.0f : 0.0f));
    card->node()->setRotation(0);
    card->node()->setSiblingIndex(position);
    card->setMark(picked == position ? CardCtrl::Mark::Covers : CardCtrl::Mark::None);
  }
  if (firstDrawn) {
    firstDrawn->setActive(n > 0);
    // The label belongs above the last position, since the pile is drawn from its end: in a pile
    // of 20 that is position 19.
    firstDrawn->setPosition(pile.x(doc.drawCardSize - 1), PILE_Y + FIRST_DRAWN_ABOVE);
  }
}

void EditorScene::refreshPreview() {
  if (!tempRoot) return;
  const GeneratorPreview& preview = board().preview();
  // The slots are relative to the preview's origin, so moving the preview moves this one node and
  // the cards under it follow.
  tempRoot->setPosition(static_cast<float>(preview.x), static_cast<float>(preview.y));
  while (previewCardNodeList.size() > preview.slots.size()) {
    if (CardCtrl* c = previewCardNodeList.back().get()) c->node()->destroy();
    previewCardNodeList.pop_back();
  }
  while (previewCardNodeList.size() < preview.slots.size()) {
    CardCtrl* card = CardCtrl::create(tempRoot.get(), cardNormal, false);
    if (!card) return;
    card->cardBack = DataManager::GetGameData().cardBgId;
    previewCardNodeList.push_back(card);
  }
  for (size_t i = 0; i < preview.slots.size(); ++i) {
    CardCtrl* card = previewCardNodeList[i].get();
    if (!card) continue;
    const Slot& s = preview.slots[i];
    CardData d = newEditorCard(boardValue(s.x), boardValue(s.y), boardValue(s.rot));
    // Preview keys continue after the board's: with 10 cards on the board the first slot shows 11.
    d.key = board().document().count() + static_cast<int32_t>(i) + 1;
    card->show(d, true);
    // Not on the board yet: drawn grey until inserted.
    card->SetGray(true);
  }
}

void EditorScene::refreshMarks() {
  const EditorDocument& doc = board().document();
  const int32_t selected = board().selected();
  std::vector<int32_t> above, below;
  if (doc.hasKey(selected)) {
    // The selected card's preCardList holds the cards lying on it, and coveredBy() gives those it
    // lies on. Without a valid selection both lists stay empty, and the loop below then clears the
    // marks left from before.
    above = doc.card(selected).data.preCardList;
    below = doc.coveredBy(selected);
  }
  auto contains = [](const std::vector<int32_t>& keys, int32_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  for (size_t i = 0; i < gameCardNodeList.size(); ++i) {
    CardCtrl* card = gameCardNodeList[i].get();
    if (!card) continue;
    const auto key = static_cast<int32_t>(i) + 1;
    card->setMark(contains(above, key)   ? CardCtrl::Mark::Covers
                  : contains(below, key) ? CardCtrl::Mark::Covered
                                         : CardCtrl::Mark::None);
  }
  if (!gouObj) return;
  CardCtrl* card = tempCard.get();
  gouObj->setActive(card != nullptr);
  if (!card) return;
  // The tick sits on the selected card's top-right corner, turned with it.
  const engine::Vec2 corner = card->node()->toWorld({CARD_WIDTH / 2 - 12, CARD_HEIGHT / 2 - 12});
  gouObj->setWorldPosition(corner);
  gouObj->setRotation(card->node()->rotation());
  // Last among the board's children, so the tick is not hidden behind the cards.
  gouObj->setAsLastSibling();
}

void EditorScene::showStatus(const std::string& text, bool fault) {
  status_ = text;
  statusFault_ = fault;
  if (auto* label = node()->find<engine::Text>("panel/status")) {
    label->setText(text);
    label->setColor(fault ? engine::Color{1.0f, 0.72f, 0.62f} : engine::Color{1.0f, 0.965f, 0.9f});
  }
}

void EditorScene::update(float /*dt*/) {
  // A verdict can arrive after the board has changed again. One judged at revision 7 is dropped if
  // the board is at 8 by now, because its text would describe a board no longer shown.
  if (auto v = verdicts_->take(); v && v->revision == board().history().revision()) showVerdict(*v);
  // The field that has the keyboard shows it.
  engine::Node* focused = engine::App::current().input().focused();
  if (focusedField_.get() == focused) return;
  // Visits the field that lost the keyboard and the one that gained it; either may be null. The
  // sprites are touched only on a change of focus, not at each frame.
  for (engine::Node* f : {focusedField_.get(), focused})
    if (auto* frame = f ? f->find<engine::Image>("frame") : nullptr)
      frame->setSprite(f == focused ? "editor/field_focus" : "editor/field");
  focusedField_ = focused;
}
