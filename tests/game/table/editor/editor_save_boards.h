#pragma once
// The two boards the editor's save kill test writes in turn: full boards
// (many cards, so a save takes a while) that differ in every card.
#include "game/table/editor/editor_control.h"

inline void fillSaveBoard(EditorControl& board, int which) {
  board.newBoard(60 + which);
  board.createGrid({.rows = 10, .cols = 20, .a = 0.6, .b = 0.25, .r0 = static_cast<double>(which), .dr = 1});
  board.insertPreview();
}
