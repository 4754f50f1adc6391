#pragma once
// What the command line asks the game to open, and the one place that opens
// it. Areas that start their own screens from the command line (the game
// scene with --level / --autoplay) extend LaunchOptions and launch().
#include <optional>
#include <string>

namespace engine {
class App;
}

struct LaunchOptions {
  std::string scene = "GameScene";  // the player's level until the start-up screens exist
  std::optional<int> level;
  std::optional<std::string> levelFile;  // a level file to play instead of "Maps/map" + level
  bool balloons = false;                 // balloons on the table, as during the treasure event
  bool autoplay = false;
  // The frames a headless run lasts (--frames); with --autoplay the bot then
  // plays only that long and reports where it got to.
  std::optional<int> frames;
};

// Queues the start scene; an error message (and nothing queued) when it cannot.
std::optional<std::string> launch(engine::App& app, const LaunchOptions& options);
