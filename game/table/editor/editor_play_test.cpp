/*
 * Plays the board in the game scene and afterwards puts the run state back. start() writes the
 * document to a temporary level file, saves the run state, points the game at the file and loads
 * the scene; finish() undoes this and must come before the next start(). The saved values sit in a
 * singleton because they have to outlast the scene change.
 */
#include "game/table/editor/editor_play_test.h"

#include <SDL_keycode.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/app.h"
#include "engine/core/files.h"
#include "game/frame/base_singelton.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/editor/editor_document.h"
#include "game/table/editor/editor_scene.h"
#include "game/table/game_control.h"
#include "game/table/game_scene.h"
#include "tools/levelgen/level_file.h"

namespace {

// What a play-test keeps while the game screen is up.
struct PlayTestState : BaseSingelton<PlayTestState> {
  bool running = false;
  std::optional<GameData> gameData;
  std::optional<TimeInfo> timeInfo;
  bool cloudDirty = false;
  bool dryRun = false;
  std::string file;
  engine::NodeRef keys;  // holds the keys that come back early
};

// The process id keeps two running editors from writing the same file.
std::string playTestFile() {
  const auto dir = std::filesystem::temp_directory_path();
  return (dir / ("patience-playtest-" + std::to_string(::getpid()) + ".json")).string();
}

// Only loads the scene; the saved state comes back in finish().
void backToEditor() { engine::App::current().scenes().load(EditorScene::NAME); }

}  // namespace

std::optional<std::string> EditorPlayTest::start(const EditorDocument& doc) {
  PlayTestState& s = PlayTestState::Instance();
  if (s.running) return std::string("a play-test is running");
  const MapData map = doc.toMapData();
  const std::string path = playTestFile();
  const std::string text = levelFileText(map);
  // The text is parsed back before anything is changed, so a board that cannot be read returns its
  // error and leaves the run state as it was.
  if (const ParseResult<MapData> check = parseMapData(text, "the board"); !check) return check.error;
  if (const engine::FileResult written = engine::Files::writeAtomic(path, text); !written)
    return path + ": " + written.error;

  s.running = true;
  s.file = path;
  // These copies must be taken before the lines below change the run state and the current level.
  s.gameData = RunState::values.gameData;
  s.timeInfo = RunState::values.timeInfo;
  s.cloudDirty = RunState::values.cloudDirty;
  s.dryRun = RunState::values.dryRun;
  RunState::values.dryRun = true;
  RunState::values.testRunReturnScene = EditorScene::NAME;
  GameControl::levelFile = path;
  DataManager::GetGameData().curlevel = std::clamp(map.level, 1, ConstValue::MaxLevel);

  engine::App& app = engine::App::current();
  // The node hangs under the persistent root so that it outlives the change of scene.
  engine::Node* keys = app.persistentRoot().add<engine::Node>("editorPlayTest");
  s.keys = keys;
  app.input().onKey(SDLK_ESCAPE, keys, backToEditor);
  app.input().onKey(SDLK_F5, keys, backToEditor);
  if (!app.scenes().has(GameScene::NAME)) app.scenes().registerScene(GameScene::definition());
  app.scenes().load(GameScene::NAME);
  return std::nullopt;
}

void EditorPlayTest::finish() {
  PlayTestState& s = PlayTestState::Instance();
  if (!s.running) return;
  RunState::values.gameData = s.gameData;
  RunState::values.timeInfo = s.timeInfo;
  RunState::values.cloudDirty = s.cloudDirty;
  RunState::values.dryRun = s.dryRun;
  RunState::values.testRunReturnScene.clear();
  GameControl::levelFile.clear();
  if (s.keys) s.keys->destroy();
  // With an error code, a file that cannot be removed does not throw, and the resets below still
  // run.
  std::error_code ec;
  std::filesystem::remove(s.file, ec);
  s.running = false;
  s.gameData.reset();
  s.timeInfo.reset();
  s.file.clear();
}

bool EditorPlayTest::running() { return PlayTestState::Instance().running; }
