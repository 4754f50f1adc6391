#pragma once
// A play-test of the editor's board: the board is played on the game screen
// as a test run (its level written to a temporary file, the dry-run store
// on, so nothing reaches the data folder) and comes back to the editor when
// the level ends, or at once on Escape or F5. The player's records are put
// back as they were before: a test run changes them in memory (coins,
// boosters, tips seen), and a later save of the editor's session would
// otherwise write them.
#include <optional>
#include <string>

class EditorDocument;

class EditorPlayTest {
 public:
  // Leaves for the game screen; the reason (the parser's, naming the fault)
  // when the board is not a level the game can play.
  static std::optional<std::string> start(const EditorDocument& doc);
  // Back in the editor: the records restored, the test run's state cleared,
  // the temporary file removed. Nothing when no play-test ran.
  static void finish();
  static bool running();
};
