#pragma once
// The command line's whole-loop session (--autoplay --session N): headless it
// plays to the end at once; in a window (or for the --frames of a headless
// run) it plays frame by frame.
#include <optional>
#include <string>

struct LaunchOptions;

namespace engine {
class App;
}

std::optional<std::string> launchSession(engine::App& app, const LaunchOptions& options);
