#pragma once
// The command line's way onto the card table: --level N opens the game scene
// on level N, --autoplay lets the greedy bot play it and prints its summary.
#include <optional>
#include <string>

struct LaunchOptions;

namespace engine {
class App;
}

// Opens the game scene for the options' level (and plays it with --autoplay:
// headless to the end at once, in a window frame by frame); an error message
// when the options cannot be served.
std::optional<std::string> launchTable(engine::App& app, const LaunchOptions& options);
