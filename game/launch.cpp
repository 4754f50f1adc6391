#include "game/launch.h"

#include "engine/app.h"
#include "game/table/game_scene.h"
#include "game/table_launch.h"

std::optional<std::string> launch(engine::App& app, const LaunchOptions& options) {
  if (options.level || options.levelFile || options.autoplay || options.scene == GameScene::NAME)
    return launchTable(app, options);
  if (!app.scenes().has(options.scene)) return "no scene named \"" + options.scene + "\"";
  app.scenes().load(options.scene);
  return std::nullopt;
}
