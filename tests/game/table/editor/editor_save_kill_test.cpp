// A save that is cut short never tears the level file: the editor writes it
// atomically, so a process killed at any moment of its saves leaves the old
// file or the new one, whole.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "game/game_session.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "tools/levelgen/level_file.h"
#include "editor_save_boards.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ScratchDir;

TEST(EditorSaveKill, AKilledSaveLeavesOneOfTheTwoBoardsWhole) {
  std::string texts[2];
  {
    GameSession session;
    for (int i = 0; i < 2; ++i) {
      EditorControl board;
      fillSaveBoard(board, i);
      texts[i] = levelFileText(board.document().toMapData());
    }
  }
  ASSERT_NE(texts[0], texts[1]);
  ScratchDir dir;
  const std::string path = dir / "level.json";
  for (int saves : {1, 2, 7, 20}) {
    ChildProcess child(PG_EDITOR_SAVE_CHILD, {path}, ChildProcess::Output::StdoutOnly);
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.line(), "ready");
    // Killed while the next save is under way.
    for (int n = 1; n <= saves; ++n) ASSERT_EQ(child.line(), "saved " + std::to_string(n));
    EXPECT_EQ(child.killNow(), -SIGKILL);
    const auto text = readTextFile(path);
    ASSERT_TRUE(text) << "after " << saves << " saves";
    EXPECT_TRUE(*text == texts[0] || *text == texts[1]) << "a torn file after " << saves << " saves";
    EXPECT_TRUE(readMapDataFile(path)) << "after " << saves << " saves";
  }
}

}  // namespace
