#pragma once
// The command line's way into the level editor (--scene EditorScene, only
// with --debug): the board starts with the --level-file (a bad file stops the
// program with the parser's error), or the packaged level --level N, or
// empty; --editor-save OUT writes that board to OUT and ends the program.
#include <optional>
#include <string>

struct LaunchOptions;

namespace engine {
class App;
}

// Opens the editor's board and queues its scene; an error message when it cannot.
std::optional<std::string> launchEditor(engine::App& app, const LaunchOptions& options);
// Saves the board the editor opened to `path`: the program's exit status
// (0 saved, 1 refused or not written, with the reason on standard error).
int saveEditorBoard(const std::string& path);
