#pragma once
// The one place that opens what the command line asks for: the card table
// (table_launch.h), the whole-loop session (session_launch.h) or a scene.
#include <optional>
#include <string>

#include "game/launch_options.h"

namespace engine {
class App;
}

// Queues the start scene; an error message (and nothing queued) when it cannot.
std::optional<std::string> launch(engine::App& app, const LaunchOptions& options);
