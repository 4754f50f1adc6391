// The process the editor's save kill test starts and kills:
//   editor_save_child PATH   makes two boards, prints "ready", then saves them
//                            to PATH in turn through the editor, printing
//                            "saved n" after the n-th save, or "refused n" and
//                            exits when a save fails
#include <unistd.h>

#include <string>

#include "engine/core/log.h"
#include "game/game_session.h"
#include "game/table/editor/editor_control.h"
#include "editor_save_boards.h"

namespace {

void say(const std::string& line) {
  const std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) ::_exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  engine::log::setQuiet(true);
  GameSession session;
  EditorControl boards[2];
  for (int i = 0; i < 2; ++i) fillSaveBoard(boards[i], i);
  say("ready");
  for (int n = 1;; ++n) {
    if (!boards[n % 2].saveAs(argv[1])) {
      say("refused " + std::to_string(n));
      return 1;
    }
    say("saved " + std::to_string(n));
  }
}
