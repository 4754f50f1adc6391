// The editor's generators draw the designer's grid and circles into a
// preview that the move buttons shift and "insert" puts on the board.
#include <gtest/gtest.h>

#include "game/game_session.h"
#include "game/table/editor/editor_control.h"
#include "game/table/editor/editor_generator.h"

namespace {

TEST(EditorGenerator, AGridLaysRowsAlongXAndColumnsAlongYWithTheTiltSteppedPerRow) {
  const std::vector<Slot> cards = gridCards({.rows = 2, .cols = 3, .a = 1, .b = 0.5, .r0 = 10, .dr = 5, .e = 0, .f = 0});
  ASSERT_EQ(cards.size(), 6u);
  // Cards come row by row. With a = 1 the two rows stand 94 apart at x -47 and 47; with b = 0.5
  // the columns stand 71 apart at y -71, 0 and 71. Both are centred on zero, and the tilt is 10 +
  // 5 * row.
  const double xs[] = {-47, -47, -47, 47, 47, 47}, ys[] = {-71, 0, 71, -71, 0, 71}, tilts[] = {10, 10, 10, 15, 15, 15};
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_DOUBLE_EQ(cards[i].x, xs[i]) << i;
    EXPECT_DOUBLE_EQ(cards[i].y, ys[i]) << i;
    EXPECT_DOUBLE_EQ(cards[i].rot, tilts[i]) << i;
  }
  EXPECT_TRUE(gridCards({.rows = 0, .cols = 3}).empty()) << "fewer than one row: nothing more";
}

TEST(EditorGenerator, EachCircleButtonTiltsItsCardsItsOwnWay) {
  // Angles start at the top and run clockwise: 0 is (0, 200) and 90 is (200, 0).
  const CircleParams ring{.radius = 200, .start = 0, .step = 90, .count = 4};
  const float xs[] = {0, 200, 0, -200}, ys[] = {200, 0, -200, 0};
  const struct {
    int button;
    float tiltAt90;
  } buttons[] = {{1, -90}, {2, -180}, {3, 90}, {4, 180}};
  for (const auto& b : buttons) {
    const std::vector<Slot> cards = circleCards(b.button, ring);
    ASSERT_EQ(cards.size(), 4u);
    for (size_t i = 0; i < cards.size(); ++i) {
      // Sines and cosines seldom come out as exact zeros, so places are compared after boardValue,
      // which yields the number that is stored.
      EXPECT_EQ(boardValue(cards[i].x), xs[i]) << "button " << b.button << " card " << i;
      EXPECT_EQ(boardValue(cards[i].y), ys[i]) << "button " << b.button << " card " << i;
    }
    EXPECT_EQ(boardValue(cards[1].rot), b.tiltAt90) << "theta 90, button " << b.button;
  }
  // -0.0 equals 0 in a comparison, so only the sign bit can show the difference.
  EXPECT_FALSE(std::signbit(boardValue(-0.0))) << "no negative zero reaches a file";
}

TEST(EditorGenerator, InsertAddsThePreviewAtItsOffsetAsTheNextKeysInOneUndoStep) {
  GameSession session;
  EditorControl board;
  board.newBoard(60);
  ASSERT_TRUE(board.addCard());
  ASSERT_TRUE(board.createGrid({.rows = 2, .cols = 3, .a = 1, .b = 0.5, .r0 = -10, .dr = 5}));
  // Two steps move the preview by 20 in all, the amount added to each x below.
  board.movePreview(EditorControl::PREVIEW_STEP, 0);
  board.movePreview(EditorControl::PREVIEW_STEP, 0);
  ASSERT_TRUE(board.insertPreview());
  const EditorDocument& doc = board.document();
  ASSERT_EQ(doc.count(), 7);
  EXPECT_TRUE(board.preview().slots.empty());
  // Key 1 is the card already there, so the first slot, (-47, -71), becomes key 2 and the last
  // becomes key 7.
  EXPECT_EQ(doc.card(2).data.position.x, -47 + 20);
  EXPECT_EQ(doc.card(2).data.position.y, -71);
  EXPECT_EQ(doc.card(7).data.position.x, 47 + 20);
  EXPECT_EQ(doc.card(7).data.position.y, 71);
  EXPECT_EQ(doc.card(2).data.rotate, -10) << "a tilt keeps its sign";
  EXPECT_EQ(board.selection(), (std::vector<int32_t>{2, 3, 4, 5, 6, 7}));
  // The inserted cards are saved with the rest.
  EXPECT_EQ(doc.toMapData().gameCardList.size(), 7u);
  ASSERT_TRUE(board.undo());
  EXPECT_EQ(board.document().count(), 1) << "one undo takes the whole insert back";
}

TEST(EditorGenerator, MoreCardsThanABoardHoldsAreRefused) {
  GameSession session;
  EditorControl board;
  // 15 * 14 is 210, over the limit of 200.
  EXPECT_FALSE(board.createGrid({.rows = 15, .cols = 14}));
  EXPECT_NE(board.refusal().find("at most 200"), std::string::npos) << board.refusal();
  EXPECT_TRUE(board.preview().slots.empty());
  // The product, 4 * 10^18, does not fit in 32 bits, so the limit must hold for counts whose
  // product would wrap.
  EXPECT_FALSE(board.createGrid({.rows = 2000000000, .cols = 2000000000}));
  // Exactly 200 is still allowed.
  ASSERT_TRUE(board.createGrid({.rows = 10, .cols = 20}));
  ASSERT_TRUE(board.insertPreview());
  ASSERT_TRUE(board.createCircle(1, {.radius = 100, .step = 10, .count = 3}));
  // Three cards are fine as a preview; the total is checked on insert, and none of them is added.
  EXPECT_FALSE(board.insertPreview()) << "200 + 3 cards";
  EXPECT_EQ(board.document().count(), 200);
  EXPECT_FALSE(board.addCard());
}

}  // namespace
