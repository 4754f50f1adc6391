/*
 * Turns checked options into an opened scene. Conflicting flags are refused first, then the editor
 * and the card table go to their own launchers. For other scenes the coins and level are saved
 * before the scene is queued, and a session or challenge bot is started on top of it.
 */
#include "game/launch.h"

#include "engine/app.h"
#include "game/challenge_autoplay.h"
#include "game/editor_launch.h"
#include "game/features/challenge/challenge_level.h"
#include "game/screens/start_scene.h"
#include "game/session_launch.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/editor/editor_scene.h"
#include "game/table/game_scene.h"
#include "game/table_launch.h"

std::optional<std::string> launch(engine::App& app, const LaunchOptions& options) {
  if (options.session && !options.autoplay) return "--session needs --autoplay";
  if (options.challenge && !options.autoplay) return "--challenge needs --autoplay";
  if (options.challenge && options.session) return "--challenge and --session are two different runs: give one";
  if (options.boosters && !options.autoplay) return "--boosters is for the bot: add --autoplay";
  if (options.scene == EditorScene::NAME) return launchEditor(app, options);
  // A level file means the table whatever the scene. Otherwise a named scene decides alone, and
  // without one a level or autoplay does: --level 5 opens the table, but with --session it only
  // places the player.
  const bool table = options.levelFile || (options.scene ? *options.scene == GameScene::NAME
                                                         : !options.session && !options.challenge &&
                                                               (options.level || options.autoplay));
  if (table) return launchTable(app, options);
  const std::string scene = options.scene.value_or(options.challenge ? ChallengeLevel::NAME : StartScene::NAME);
  if (!app.scenes().has(scene)) return "no scene named \"" + scene + "\"";
  // Checked before anything is written, so a refused level leaves the save as it was.
  if (options.level && (*options.level < 1 || *options.level > ConstValue::MaxLevel))
    return "--level must be 1 to " + std::to_string(ConstValue::MaxLevel);
  writeStartCoins(options);
  // Another screen at a chosen level: the player is put there (in this data folder).
  if (options.level) {
    DataManager::GetGameData().curlevel = *options.level;
    DataManager::SetGameData();
    StartScene::ReSetMapIndex();
  }
  app.scenes().load(scene);
  if (options.session) return launchSession(app, options);
  if (options.challenge) return launchChallenge(app, options);
  return std::nullopt;
}
