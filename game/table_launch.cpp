#include "game/table_launch.h"

#include <iostream>
#include <memory>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "game/launch.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/autoplay_bot.h"
#include "game/table/game_control.h"
#include "game/table/game_scene.h"

std::optional<std::string> launchTable(engine::App& app, const LaunchOptions& options) {
  if (options.level && (*options.level < 1 || *options.level > ConstValue::MaxLevel))
    return "--level must be 1 to " + std::to_string(ConstValue::MaxLevel);
  if (!app.scenes().has(GameScene::NAME)) app.scenes().registerScene(GameScene::definition());
  // The level is played as a test run: it is not written to the save file.
  if (options.level) {
    DataManager::GetGameData().curlevel = *options.level;
    GameControl::isTestRun = true;
  }
  app.scenes().load(GameScene::NAME);
  if (!options.autoplay) return std::nullopt;

  // Headless without a frame count: play to the end now, as a test tool.
  if (app.config().headless && !options.frames) {
    const AutoplaySummary summary = AutoplayBot::play(app);
    std::cout << summary.toJson() << std::endl;
    if (!summary.error.empty()) return summary.error;
    return std::nullopt;
  }
  // Otherwise the bot plays frame by frame (a demo in a window, or the first
  // frames of a headless run) and reports when it stops or the run ends.
  auto bot = std::make_shared<AutoplayBot>();
  const int lastFrame = options.frames.value_or(0);
  engine::Scheduler::global().everyFrame(nullptr, [&app, bot, lastFrame, frame = 0](float) mutable {
    const bool done = bot->step(app, app.gameTime()) || ++frame == lastFrame;
    if (!done) return true;
    std::cout << bot->summary(app.gameTime()).toJson() << std::endl;
    return false;
  });
  return std::nullopt;
}
