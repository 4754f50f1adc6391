#include "game/session_launch.h"

#include <iostream>
#include <memory>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "game/launch_options.h"
#include "game/session_autoplay.h"

std::optional<std::string> launchSession(engine::App& app, const LaunchOptions& options) {
  auto session = std::make_shared<SessionAutoplay>(*options.session, options.boosters, std::cout);
  if (app.config().headless && !options.frames) {
    session->run(app);
    return std::nullopt;
  }
  engine::Scheduler::global().everyFrame(nullptr, [&app, session](float) { return session->step(app); });
  return std::nullopt;
}
