// The level editor as a designer uses it: through its buttons, fields, cards
// and keys, on the game's own scale, with the checks a moment after each edit.
#include <gtest/gtest.h>

#include <fstream>

#include "game/frame/event_manager.h"
#include "game/table/game_scene.h"
#include "game/table/rules/card_kinds.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "editor_fixture.h"

namespace {

using editor_test::EditorFixture;
using testing_support::ChildProcess;
using testing_support::ScratchDir;

constexpr const char* CARD_PANEL = "panel/cardPanel/";

// In the test's own app the load may fail or leave no canvas; either passes, as long as no
// EditorScene instance exists. The second half starts the real game as a child process, reads all
// it prints, then expects exit code 2 and a message that names the missing switch.
TEST(EditorSceneAccess, TheEditorIsADevelopersToolOnly) {
  {
    HeadlessApp app;
    EXPECT_FALSE(app.loadScene(EditorScene::NAME) && app.find("Scene/Canvas"));
    EXPECT_FALSE(EditorScene::Instance);
  }
  ScratchDir data;
  ChildProcess game(PG_PATIENCE, {"--headless", "--scene", "EditorScene", "--data-dir", data.path()});
  const std::string said = game.rest();
  EXPECT_EQ(game.wait(), 2);
  EXPECT_NE(said.find("add --debug"), std::string::npos) << said;
}

// Each test starts with the editor open on an empty board for level 60. Card keys count from 1 in
// stacking order, bottom first, while gameCardNodeList counts from 0, so card 2 is shown by entry
// 1. A key is a place and not an identity: after a reorder or a delete the same key can name
// another card.
class EditorScreen : public EditorFixture {
 protected:
  void SetUp() override {
    board().newBoard(60);
    open();
  }
  // Adds a card through the panel and places it with the X and Y fields.
  void addAt(float x, float y) {
    // ASSERT needs a function that returns void, and a failure here leaves only this helper. The
    // new card becomes the selected one, which is why the two fields place that card and no other.
    ASSERT_TRUE(press(std::string(CARD_PANEL) + "addBtn"));
    type(std::string(CARD_PANEL) + "InputPositionX", fieldText(x));
    type(std::string(CARD_PANEL) + "InputPositionY", fieldText(y));
  }
  // The fraction is cut off, so this suits whole coordinates only: 30 and 30.5 both become "30".
  static std::string fieldText(float v) { return std::to_string(static_cast<int>(v)); }
  const CardData& card(int32_t key) { return board().document().card(key).data; }
};

TEST_F(EditorScreen, AClickPicksTheTopCardThereAndShiftClickAddsIt) {
  addAt(0, 0);
  addAt(30, 30);
  EXPECT_EQ(card(2).position.x, 30);
  // The point is 40 by 60 from card 1's position but 70 by 90 from card 2's, outside its face. The
  // later click at (10, 10) is only 20 by 20 from card 2, so there both cards are under the
  // pointer.
  click(onBoard(-40, -60));  // card 1 alone lies there
  EXPECT_EQ(board().selection(), (std::vector<int32_t>{1}));
  EXPECT_EQ(text(std::string(CARD_PANEL) + "keyLabel"), "Card 1 of 2");
  EXPECT_EQ(app.find<engine::InputField>("Scene/Canvas/panel/cardPanel/inputPreIndex0")->text(), "2");
  EXPECT_TRUE(editor().gameCardNodeList[1]->node()->find("cover")->active()) << "card 2 lies on it: marked";
  click(onBoard(10, 10));  // both lie there: the top one is picked
  EXPECT_EQ(board().selection(), (std::vector<int32_t>{2}));
  EXPECT_EQ(text(std::string(CARD_PANEL) + "liesOn"), "Lies on 1");
  click(onBoard(-40, -60), KMOD_SHIFT);
  // The selection keeps the order of the clicks, so it reads 2, 1 and is not sorted by key.
  EXPECT_EQ(board().selection(), (std::vector<int32_t>{2, 1}));
  click(onBoard(-300, 300));  // the table: nothing selected
  EXPECT_TRUE(board().selection().empty());
}

TEST_F(EditorScreen, ADragMovesTheCardWithinTheBoardAsOneUndoStep) {
  addAt(0, 0);
  // x stops at EDITOR_DRAG_X, which the field shows as 320, while y reaches 50 unhindered. One
  // undo must land on 0: if the moves within the drag were steps of their own, it would stop
  // somewhere on the way.
  drag(onBoard(0, 0), {700, 50});
  EXPECT_EQ(card(1).position.x, EDITOR_DRAG_X);
  EXPECT_EQ(card(1).position.y, 50);
  EXPECT_EQ(app.find<engine::InputField>("Scene/Canvas/panel/cardPanel/InputPositionX")->text(), "320");
  key(SDLK_z, KMOD_CTRL);
  EXPECT_EQ(card(1).position.x, 0);
  key(SDLK_y, KMOD_CTRL);
  EXPECT_EQ(card(1).position.x, EDITOR_DRAG_X);
}

TEST_F(EditorScreen, TheKeysNudgeTurnDuplicateRaiseAndDelete) {
  addAt(0, 0);
  // An arrow key moves the card by 1, and by 10 with Shift, so it ends at (-1, 10).
  key(SDLK_LEFT);
  key(SDLK_UP, KMOD_SHIFT);
  EXPECT_EQ(card(1).position.x, -1);
  EXPECT_EQ(card(1).position.y, 10);
  // Q turns by +5 and Shift+E by -1, which gives 4. Two plain E then take off 10, and 4 - 10 = -6
  // is kept as it is, not wrapped to 354.
  key(SDLK_q);
  key(SDLK_e, KMOD_SHIFT);
  EXPECT_EQ(card(1).rotate, 4);
  key(SDLK_e);
  key(SDLK_e);
  EXPECT_EQ(card(1).rotate, -6) << "a tilt keeps its sign";
  // The copy lands 20 to the right of its original, -1 + 20 = 19, on top as key 2 and as the only
  // selected card.
  key(SDLK_d, KMOD_CTRL);
  ASSERT_EQ(board().document().count(), 2);
  EXPECT_EQ(board().selection(), (std::vector<int32_t>{2}));
  EXPECT_EQ(card(2).position.x, 19);
  // Lowering the copy swaps the two keys, and the selection follows the card, not the number.
  // Delete therefore removes the copy and leaves the original.
  key(SDLK_PAGEDOWN);
  EXPECT_EQ(board().selected(), 1);
  EXPECT_EQ(card(1).position.x, 19) << "the copy now lies under the original";
  key(SDLK_DELETE);
  EXPECT_EQ(board().document().count(), 1);
  key(SDLK_INSERT);
  EXPECT_EQ(board().document().count(), 2);
  // Typing in a field is not a shortcut.
  ASSERT_TRUE(press(std::string(CARD_PANEL) + "InputRotation"));
  key(SDLK_DELETE);
  EXPECT_EQ(board().document().count(), 2);
}

TEST_F(EditorScreen, ThePickersSetTheKindAndGreyWhatTheKindIgnores) {
  addAt(0, 0);
  ASSERT_TRUE(press("panel/pickers/suitRow/suit3"));
  ASSERT_TRUE(press("panel/pickers/rankRow/rank12"));
  EXPECT_EQ(card(1).color, CardColor::Heart);
  EXPECT_EQ(card(1).point, 12);
  EXPECT_EQ(editor().gameCardNodeList[0]->imageSrc, "card/ai_12");
  // Ice keeps the rank but not the suit: the chosen Heart gives way to the Diamond face of rank
  // 12, and the suit picker goes grey. A hammer has a picture of its own, so with it the rank
  // picker goes grey as well.
  ASSERT_TRUE(press("panel/pickers/codeGrid/code9"));
  EXPECT_EQ(card(1).specialType, CardCode::Ice);
  EXPECT_EQ(editor().gameCardNodeList[0]->imageSrc, "card/fang_12") << "special cards are dealt as Diamonds";
  EXPECT_TRUE(editor().gameCardNodeList[0]->node()->find("body/ice")->active());
  EXPECT_FALSE(app.find<engine::Button>("Scene/Canvas/panel/pickers/suitRow/suit1")->interactable());
  ASSERT_TRUE(press("panel/pickers/codeGrid/code10"));
  EXPECT_EQ(editor().gameCardNodeList[0]->imageSrc, "card/gongneng_hammer");
  EXPECT_FALSE(app.find<engine::Button>("Scene/Canvas/panel/pickers/rankRow/rank5")->interactable());
  // Code 0 makes the card an ordinary one first, since the rank picker is grey while it is a
  // hammer.
  ASSERT_TRUE(press("panel/pickers/codeGrid/code0"));
  ASSERT_TRUE(press("panel/pickers/rankRow/rank0"));
  EXPECT_EQ(editor().gameCardNodeList[0]->imageSrc, "card/pai_bg0") << "no rank: the back";
}

TEST_F(EditorScreen, TheChecksFollowHalfASecondAfterTheLastEdit) {
  board().openPackaged(393);
  // The board was changed directly, not through the editor's input, so the scene has to be told.
  editor().refresh();
  EXPECT_EQ(text("panel/checkPanel/verdict"), "Checking...");
  app.advance(0.3f);
  key(SDLK_INSERT);  // an edit before the checks began puts them off
  // By the end of this step 0.6 s have passed since the level opened but only 0.3 s since the key,
  // so nothing has started. The 0.25 s that follow make it 0.55 s, past the half second.
  app.advance(0.3f);
  EXPECT_FALSE(editor().verdicts().busy());
  EXPECT_FALSE(editor().verdict());
  app.advance(0.25f);
  // The checks run on a worker, so the test waits for them to end, and the frame after that lets
  // the editor pick up the result. The revision compared below ties the verdict to the board as it
  // stands after the key.
  editor().verdicts().waitIdle();
  app.advanceFrames(1);
  ASSERT_TRUE(editor().verdict());
  EXPECT_EQ(editor().verdict()->revision, board().history().revision());
  EXPECT_NE(text("panel/checkPanel/verdict").find("over 1000 deals"), std::string::npos);
  EXPECT_EQ(board().document().count(), 36) << "the card added by the key is judged too";
  EXPECT_FALSE(text("panel/checkPanel/faults").empty());
}

TEST_F(EditorScreen, AnUnsavedBoardAsksBeforeAnotherLevelOpens) {
  addAt(0, 0);
  ASSERT_TRUE(board().dirty());
  EXPECT_TRUE(app.find("Scene/Canvas/panel/filePanel/unsaved")->active());
  const std::string level = std::string(PG_SOURCE_ASSETS) + "/levels/map30.json";
  type("panel/filePanel/pathMask/pathField", level);
  ASSERT_TRUE(press("panel/filePanel/openBtn"));
  ASSERT_TRUE(app.find("Scene/Canvas/prompt")->active());
  ASSERT_TRUE(press("prompt/box/cancelBtn"));
  EXPECT_EQ(board().document().count(), 1);
  // Cancel leaves the path in its field, so a second press asks about the same level without
  // typing it again.
  ASSERT_TRUE(press("panel/filePanel/openBtn"));
  ASSERT_TRUE(press("prompt/box/discardBtn"));
  EXPECT_EQ(board().document().count(), 28);
  EXPECT_EQ(board().filePath(), level);
  EXPECT_FALSE(app.find("Scene/Canvas/panel/filePanel/unsaved")->active());
  EXPECT_EQ(editor().gameCardNodeList.size(), 28u);
}

TEST_F(EditorScreen, AMalformedFileLeavesTheBoardAndSaysWhy) {
  ScratchDir dir;
  const std::string path = dir / "broken.json";
  { std::ofstream(path) << "{\"level\": 5, \"stars\": [], \"drawCardSize\": 0}"; }
  addAt(10, 10);
  // Saved first, so that Open is not held up by the prompt for unsaved boards and gets as far as
  // reading the file.
  ASSERT_TRUE(board().save());
  type("panel/filePanel/pathMask/pathField", path);
  ASSERT_TRUE(press("panel/filePanel/openBtn"));
  EXPECT_EQ(editor().status(), path + ": drawCardSize is 0, at least 1 is needed");
  EXPECT_EQ(board().document().count(), 1);
}

TEST_F(EditorScreen, TheWindowsCloseAsksFirstWhileTheBoardIsUnsaved) {
  addAt(0, 0);
  // The app asks the editor's guard; a dirty board holds the window open.
  engine::App& a = app.app();
  EXPECT_EQ(a.scenes().currentName(), EditorScene::NAME);
  ASSERT_TRUE(board().dirty());
  // The guard is called directly with an action that does nothing: what is checked is that a dirty
  // board brings up the prompt, and that its Save button saves the board and takes the prompt
  // down.
  editor().whenSaved("Quit?", [] {});
  EXPECT_TRUE(app.find("Scene/Canvas/prompt")->active());
  ASSERT_TRUE(press("prompt/box/saveBtn"));
  EXPECT_FALSE(board().dirty());
  EXPECT_FALSE(app.find("Scene/Canvas/prompt")->active());
}

}  // namespace

namespace {

TEST_F(EditorScreen, TheEditorsInstanceAndItsListenerEndWithTheScene) {
  EXPECT_EQ(EventManager::Instance().ListenerCount(EventManager::SELECT_CARD), 1u);
  addAt(0, 0);
  EventManager::Instance().TriggerEvent(EventManager::SELECT_CARD, 1);
  EXPECT_EQ(board().selected(), 1);
  ASSERT_TRUE(app.loadScene(GameScene::NAME));
  EXPECT_FALSE(EditorScene::Instance);
  // A listener left behind would be called by the next SELECT_CARD on behalf of a scene that is
  // gone.
  EXPECT_EQ(EventManager::Instance().ListenerCount(EventManager::SELECT_CARD), 0u);
  EXPECT_EQ(board().document().count(), 1) << "the board outlives its scene";
}

TEST_F(EditorScreen, AnEditorCardKnowsItsKeyFaceAndCovers) {
  addAt(0, 0);
  addAt(20, 20);
  CardCtrl* view = editor().gameCardNodeList[0].get();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->keyText->text(), "1");
  // GetIndex looks a key up among the cards that lie on this one: card 2 is the first of them, and
  // -1 means that card 3 is not there.
  EXPECT_EQ(view->GetIndex(2), 0);
  EXPECT_EQ(view->GetIndex(3), -1);
  view->InitCard(CardColor::Club, 13, CardSpecial::Normal);
  EXPECT_EQ(view->imageSrc, "card/mei_13");
  EXPECT_EQ(view->image->sprite(), "card/pai_bg0") << "InitCard picks the face, InitSpecial shows it";
  view->InitSpecial(CardColor::Club, 13, CardSpecial::Black);
  EXPECT_EQ(view->image->sprite(), "card/black_13");
  view->SetGray(true);
  EXPECT_FLOAT_EQ(view->image->color().r, 0.7f);
  // The lock goes to the selected card, straight on the board, so refresh() must bring canTouch up
  // to date. The drag starts low on card 1 because card 2, which is not locked, lies over its
  // middle.
  ASSERT_TRUE(board().select(1));
  ASSERT_TRUE(board().setLocked(true));
  editor().refresh();
  EXPECT_FALSE(editor().gameCardNodeList[0]->canTouch);
  drag(onBoard(-40, -60), {100, 0});
  EXPECT_EQ(card(1).position.x, 0) << "a locked card stays";
}

}  // namespace
