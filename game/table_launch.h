#pragma once
// The command line's way onto the card table: --level N opens the game scene
// on level N, --level-file PATH on a level file of its own, --balloons deals
// balloons, --autoplay lets the greedy bot play it and prints its summary
// (with --boosters it may buy boosters when stuck), --coins N sets the save's coins first.
#include <optional>
#include <string>

struct LaunchOptions;

namespace engine {
class App;
}

// Opens the game scene for the options' level and, with --autoplay, lets the
// bot play it: headless to the end at once, or frame by frame in a window or
// for the --frames of a headless run. An error message when the options
// cannot be served.
std::optional<std::string> launchTable(engine::App& app, const LaunchOptions& options);
