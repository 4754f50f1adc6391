#include "game/session_launch.h"

#include <iostream>
#include <memory>

#include "engine/app.h"
#include "engine/http.h"
#include "engine/scheduler.h"
#include "game/MyTeam/team_manager.h"
#include "game/launch_options.h"
#include "game/session_autoplay.h"

std::optional<std::string> launchSession(engine::App& app, const LaunchOptions& options) {
  auto session = std::make_shared<SessionAutoplay>(*options.session, options.boosters, std::cout);
  if (app.config().headless && !options.frames) {
    session->run(app);
    // What the session told the team server (the last level won) reaches it
    // before the program ends; every request ends within its time limit.
    if (TeamManager* team = TeamManager::Existing())
      while (team->requestsInFlight() > 0) {
        engine::Http::global().waitForActivity(5);
        app.advanceFrames(1);
      }
    return std::nullopt;
  }
  engine::Scheduler::global().everyFrame(nullptr, [&app, session](float) { return session->step(app); });
  return std::nullopt;
}
