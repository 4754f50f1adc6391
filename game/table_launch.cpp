#include "game/table_launch.h"

#include <iostream>
#include <memory>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "game/launch_options.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/autoplay_bot.h"
#include "game/table/game_control.h"
#include "game/table/game_scene.h"

namespace {

bool inRange(int level) { return level >= 1 && level <= ConstValue::MaxLevel; }

}  // namespace

std::optional<std::string> launchTable(engine::App& app, const LaunchOptions& options) {
  if (options.level && !inRange(*options.level))
    return "--level must be 1 to " + std::to_string(ConstValue::MaxLevel);
  std::optional<int> level = options.level;
  if (options.levelFile) {
    // Checked here too, so a bad file stops the program with the parser's word on it.
    const ParseResult<MapData> parsed = readMapDataFile(*options.levelFile);
    if (!parsed) return parsed.error;
    if (!level && !inRange(parsed.value->level))
      return *options.levelFile + ": level " + std::to_string(parsed.value->level) + " is not 1 to " +
             std::to_string(ConstValue::MaxLevel) + "; give one with --level";
    if (!level) level = parsed.value->level;
    GameControl::levelFile = *options.levelFile;
  }
  if (options.balloons) ConstValue::OpenDiamondGame = true;
  if (!app.scenes().has(GameScene::NAME)) app.scenes().registerScene(GameScene::definition());
  // The level is played as a test run: nothing it changes reaches the data folder.
  if (level) RunState::values.dryRun = true;
  writeStartCoins(options);
  if (level) DataManager::GetGameData().curlevel = *level;
  app.scenes().load(GameScene::NAME);
  if (!options.autoplay) return std::nullopt;

  // The bot plays through the result popup, like a player; for a screenshot
  // it stops on the popup so the picture shows it.
  const BotGoal goal = options.screenshot ? BotGoal::ReachResult : BotGoal::LeaveLevel;
  // Headless without a frame count: play to the end now, as a test tool.
  if (app.config().headless && !options.frames) {
    const AutoplaySummary summary = AutoplayBot::play(app, 900, goal, options.boosters);
    std::cout << summary.toJson() << std::endl;
    if (!summary.error.empty()) return summary.error;
    return std::nullopt;
  }
  // Otherwise the bot plays frame by frame (a demo in a window, or the first
  // frames of a headless run) and reports when it stops or the run ends.
  auto bot = std::make_shared<AutoplayBot>(goal, options.boosters);
  const int lastFrame = options.frames.value_or(0);
  engine::Scheduler::global().everyFrame(nullptr, [&app, bot, lastFrame, frame = 0](float) mutable {
    const bool done = bot->step(app, app.gameTime()) || ++frame == lastFrame;
    if (!done) return true;
    std::cout << bot->summary(app.gameTime()).toJson() << std::endl;
    return false;
  });
  return std::nullopt;
}
