/*
 * Opens the level editor and saves its board. Both functions work on the one EditorControl
 * returned by kept(), so launchEditor has to fill the board before saveEditorBoard writes it.
 * Refusals and file errors return as text before any scene is loaded.
 */
#include "game/editor_launch.h"

#include <iostream>

#include "engine/app.h"
#include "game/launch_options.h"
#include "game/state/const_value.h"
#include "game/table/editor/editor_control.h"
#include "game/table/editor/editor_scene.h"

std::optional<std::string> launchEditor(engine::App& app, const LaunchOptions& options) {
  if (!ConstValue::isDebug) return "the level editor is a developer's tool: add --debug";
  if (options.autoplay || options.session) return "the level editor is not played by the bot";
  EditorControl& board = EditorControl::kept();
  // A level file wins over a level number when both are given.
  if (options.levelFile) {
    if (const EditorFileResult opened = board.open(*options.levelFile); !opened) return opened.error;
  } else if (options.level) {
    if (const EditorFileResult opened = board.openPackaged(*options.level); !opened) return opened.error;
  } else {
    board.newBoard(ConstValue::curLevel);
  }
  // Registering only when absent lets the editor be launched again in the same app.
  if (!app.scenes().has(EditorScene::NAME)) app.scenes().registerScene(EditorScene::definition());
  app.scenes().load(EditorScene::NAME);
  return std::nullopt;
}

int saveEditorBoard(const std::string& path) {
  const EditorFileResult saved = EditorControl::kept().saveAs(path);
  if (!saved) {
    std::cerr << "patience: not saved: " << saved.error << "\n";
    return 1;
  }
  std::cout << "saved: " << path << "\n";
  return 0;
}
