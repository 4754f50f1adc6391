// The editor's board: keys from 1, cover lists that always follow the
// places, and every edit an undo step.
#include <gtest/gtest.h>

#include <functional>

#include "game/game_session.h"
#include "game/table/editor/editor_control.h"
#include "game/table/rules/card_kinds.h"

namespace {

// A board with one card per place, keys in order.
void place(EditorControl& board, const std::vector<std::pair<float, float>>& places) {
  // A card is added first and then moved, so count() is the key of the card just added and keys
  // run from 1 in the order of the places. This holds only for a board that starts empty.
  for (const auto& [x, y] : places) {
    board.addCard();
    board.setPosition(board.document().count(), x, y);
  }
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  ASSERT_EQ(board.document().count(), static_cast<int32_t>(places.size()));
}

// Returns a copy, so a list taken before an edit does not change with the board.
std::vector<int32_t> listOf(const EditorControl& board, int32_t key) { return board.document().card(key).data.preCardList; }

// Each test gets its own session and board. The session is declared first, so it exists before the
// board and outlives it.
class EditorBoard : public testing::Test {
 protected:
  GameSession session;
  EditorControl board;
};

TEST_F(EditorBoard, OfTwoOverlappingCardsOnlyTheSmallerKeyListsTheOther) {
  place(board, {{0, 0}, {30, 40}});
  // The larger key lies on top, and a card lists the keys that cover it. Card 1 therefore lists 2,
  // card 2 lists nothing, and coveredBy(2) asks the other way round.
  EXPECT_EQ(listOf(board, 1), (std::vector<int32_t>{2}));
  EXPECT_TRUE(listOf(board, 2).empty());
  EXPECT_EQ(board.document().coveredBy(2), (std::vector<int32_t>{1}));
  // The file counts from 0.
  const MapData map = board.document().toMapData();
  // Both the keys and the list entries shift by one: card 1 with list {2} is written as key 0 with
  // list {1}.
  EXPECT_EQ(map.gameCardList[0].key, 0);
  EXPECT_EQ(map.gameCardList[0].preCardList, (std::vector<int32_t>{1}));
}

TEST_F(EditorBoard, ATurnAloneChangesTheLists) {
  // Side by side with a 20-unit gap: apart until the right one is turned into the left one.
  place(board, {{-57, 0}, {57, 0}});
  // Centres 114 apart with a gap of 20 mean cards 94 wide. The turn moves no centre, only the
  // corners, so the lists have to be worked out again after a rotation as well as after a move.
  EXPECT_TRUE(listOf(board, 1).empty());
  ASSERT_TRUE(board.setRotation(2, 40));
  EXPECT_EQ(listOf(board, 1), (std::vector<int32_t>{2}));
}

TEST_F(EditorBoard, DeletingAKeyRenumbersTheRestAndTheirLists) {
  place(board, {{0, 0}, {200, 0}, {20, 20}, {40, 40}});
  // Cards 1, 3 and 4 overlap each other, while card 2 lies apart at x 200 and is in no list.
  // Deleting it must change numbers only, not who covers whom.
  EXPECT_EQ(listOf(board, 1), (std::vector<int32_t>{3, 4}));
  ASSERT_TRUE(board.select(2));
  ASSERT_TRUE(board.deleteSelected());
  ASSERT_EQ(board.document().count(), 3);
  for (int32_t key = 1; key <= 3; ++key) EXPECT_EQ(board.document().card(key).data.key, key);
  // Old keys 3 and 4 became 2 and 3, so the list {3, 4} now reads {2, 3}. The x of 20 below proves
  // that key 2 is the former card 3.
  EXPECT_EQ(listOf(board, 1), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(listOf(board, 2), (std::vector<int32_t>{3}));
  EXPECT_EQ(board.document().card(2).data.position.x, 20);
}

TEST_F(EditorBoard, RaiseAndLowerSwapKeysAndTheSelectionFollowsTheCard) {
  place(board, {{0, 0}, {20, 20}});
  ASSERT_TRUE(board.select(1));
  ASSERT_TRUE(board.raiseSelected());
  // The selection holds a key, so it has to change along with the swap. Otherwise the next raise
  // or lower would act on the other card.
  EXPECT_EQ(board.selected(), 2);
  EXPECT_EQ(board.document().card(2).data.position.x, 0);
  EXPECT_EQ(listOf(board, 1), (std::vector<int32_t>{2})) << "the card that was on top now lies under";
  EXPECT_FALSE(board.raiseSelected()) << "already on top";
  ASSERT_TRUE(board.lowerSelected());
  EXPECT_EQ(board.selected(), 1);
  EXPECT_FALSE(board.lowerSelected());
}

TEST_F(EditorBoard, ADragIsClampedToTheBoardAndLockedCardsStay) {
  place(board, {{0, 0}, {100, 100}});
  ASSERT_TRUE(board.select(1));
  ASSERT_TRUE(board.select(2, true));
  // A plain select replaces the selection, so the lock below reaches card 2 alone. Adding card 1
  // afterwards makes the drag start with both cards selected, one locked and one free.
  ASSERT_TRUE(board.select(2));
  ASSERT_TRUE(board.setLocked(true));
  ASSERT_TRUE(board.select(1, true));
  board.beginDrag();
  // The two moves add up to (500, -600), which is past the limit on both axes, so card 1 stops at
  // the edge in x and in y.
  board.dragBy(500, -300);
  board.dragBy(0, -300);
  board.endDrag();
  EXPECT_EQ(board.document().card(1).data.position.x, EDITOR_DRAG_X);
  EXPECT_EQ(board.document().card(1).data.position.y, -EDITOR_DRAG_Y);
  EXPECT_EQ(board.document().card(2).data.position.x, 100) << "locked";
  ASSERT_TRUE(board.undo());
  EXPECT_EQ(board.document().card(1).data.position.x, 0) << "the whole drag is one step";
}

TEST_F(EditorBoard, ShiftSelectionAddsAndRemovesAndKeysOutsideTheBoardAreIgnored) {
  place(board, {{0, 0}, {200, 0}, {-200, 0}});
  // Keys 0 and 4 are the nearest ones outside the range 1 to 3.
  EXPECT_FALSE(board.select(0));
  EXPECT_FALSE(board.select(4));
  ASSERT_TRUE(board.select(2));
  ASSERT_TRUE(board.select(3, true));
  EXPECT_EQ(board.selection(), (std::vector<int32_t>{2, 3}));
  // Selecting with the flag toggles: key 2 is already selected, so it is taken out and 3 remains
  // as the single selected card.
  ASSERT_TRUE(board.select(2, true));
  EXPECT_EQ(board.selection(), (std::vector<int32_t>{3}));
  EXPECT_EQ(board.selected(), 3);
}

// One edit of the table below, from the same three-card start.
struct Edit {
  // Added to every assertion, so that a failure names its row.
  const char* name;
  // Returns whether the edit took effect. Rows that select first join the calls with &&, so a
  // refused selection fails the row too.
  std::function<bool(EditorControl&)> apply;
};

TEST_F(EditorBoard, EveryEditIsUndoneAndRedoneAndANewEditDropsTheRedo) {
  const Edit edits[] = {
      {"add", [](EditorControl& b) { return b.addCard(); }},
      {"move", [](EditorControl& b) { return b.setPosition(2, 15.5f, -30); }},
      {"turn", [](EditorControl& b) { return b.setRotation(1, -10); }},
      {"kind", [](EditorControl& b) { return b.select(3) && b.setKind(3, 12, 9); }},
      {"delete", [](EditorControl& b) { return b.select(1) && b.deleteSelected(); }},
      {"duplicate", [](EditorControl& b) { return b.select(2) && b.duplicateSelected(); }},
      {"raise", [](EditorControl& b) { return b.select(1) && b.raiseSelected(); }},
      {"nudge", [](EditorControl& b) { return b.select(1) && b.nudge(-10, 1); }},
      {"lock", [](EditorControl& b) { return b.select(2) && b.setLocked(true); }},
      {"pile size", [](EditorControl& b) { return b.setDrawCardSize(24); }},
      {"pile card", [](EditorControl& b) { return b.setDrawValue(0, 100); }},
      {"level", [](EditorControl& b) { return b.setLevel(77); }},
      {"insert", [](EditorControl& b) { return b.createCircle(3, {100, 0, 60, 6}) && b.insertPreview(); }},
  };
  for (const Edit& edit : edits) {
    // A board of its own for each row, so no row can undo into the steps of the one before.
    EditorControl b;
    b.newBoard(60);
    place(b, {{0, 0}, {60, 0}, {-80, 40}});
    // Both states are kept as copies, because the board's document changes with each undo and
    // redo.
    const EditorDocument before = b.document();
    ASSERT_TRUE(edit.apply(b)) << edit.name;
    const EditorDocument after = b.document();
    EXPECT_FALSE(after == before) << edit.name;
    EXPECT_TRUE(b.dirty()) << edit.name;
    // One undo must restore the start even in the rows that first select a card or build a
    // preview, so neither of those may be a step of its own.
    ASSERT_TRUE(b.undo()) << edit.name;
    EXPECT_TRUE(b.document() == before) << edit.name;
    ASSERT_TRUE(b.redo()) << edit.name;
    EXPECT_TRUE(b.document() == after) << edit.name;
    // Undone once more so that a redo is waiting when the next edit comes. That edit moves card 1
    // from (0, 0) to (5, 5), a real change, since an edit that changes nothing makes no step.
    ASSERT_TRUE(b.undo()) << edit.name;
    ASSERT_TRUE(b.setPosition(1, 5, 5)) << edit.name;
    EXPECT_FALSE(b.redo()) << edit.name << ": a new edit drops the redo";
  }
}

TEST_F(EditorBoard, AnEditThatChangesNothingIsNoStep) {
  place(board, {{0, 0}});
  // Taken after the card is placed, so that only the refused edits that follow could alter it.
  const uint64_t revision = board.history().revision();
  EXPECT_FALSE(board.setPosition(1, 0, 0));
  board.clearSelection();
  EXPECT_FALSE(board.turn(5)) << "nothing selected";
  EXPECT_EQ(board.history().revision(), revision);
  EXPECT_FALSE(board.setDrawCardSize(0));
  EXPECT_FALSE(board.setDrawCardSize(MAX_DRAW_CARD_SIZE + 1));
  EXPECT_FALSE(board.setDrawValue(0, 53));
  EXPECT_FALSE(board.setLevel(2401));
}

TEST_F(EditorBoard, ThePickersSetAPileCardsValue) {
  ASSERT_TRUE(board.setDrawCardSize(24));
  // Pile positions count from 0, so 23 is the last of 24 cards.
  ASSERT_TRUE(board.selectDraw(23));
  // An empty optional leaves that part of the choice alone; here only the special kind is given.
  ASSERT_TRUE(board.setKind(std::nullopt, std::nullopt, CardSpecial::Wild));
  EXPECT_EQ(board.document().drawValue(23), DrawValue::Wild);
  ASSERT_TRUE(board.setKind(CardColor::Spade, 13, CardSpecial::Normal));
  // A pile card is one number holding suit and rank together: the spade of rank 13 is 52.
  EXPECT_EQ(board.document().drawValue(23), 52);
  ASSERT_TRUE(board.setKind(std::nullopt, 0, std::nullopt));
  EXPECT_FALSE(board.document().drawValue(23).has_value()) << "no rank: drawn at random";
  EXPECT_FALSE(board.setKind(std::nullopt, std::nullopt, CardCode::Ice));
  // Ten cards leave positions 0 to 9, so the selected 23 has to be dropped.
  ASSERT_TRUE(board.setDrawCardSize(10));
  EXPECT_FALSE(board.selectedDraw().has_value()) << "the position left the pile";
}

}  // namespace
