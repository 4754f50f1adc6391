#pragma once
// A headless app for the team client's tests (its session reset gives each
// a fresh identity record, no server address and the steady request clock);
// runUntil steps frames while the real network answers; useManualClock
// times the requests by a clock the test steps.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/http.h"
#include "engine/core/log.h"
#include "game/MyTeam/request_clock.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/user_manager.h"
#include "support/headless_app.h"

class TeamClientTest : public ::testing::Test {
 protected:
  engine::log::ScopedQuiet quiet;
  std::unique_ptr<HeadlessApp> app = std::make_unique<HeadlessApp>();

  // The game started again on a fresh data folder (one app at a time).
  void restartApp() {
    app.reset();
    app = std::make_unique<HeadlessApp>();
  }

  // The client, talking to `baseUrl` (made on first use in this app).
  TeamManager& client(const std::string& baseUrl) {
    TeamManager::setServerAddress(baseUrl);
    return *TeamManager::Instance();
  }
  TeamRequestClock::Time clockNow = TeamRequestClock::Time{} + std::chrono::hours(1);
  void useManualClock() {
    TeamRequestClock::set([this] { return clockNow; });
  }

  // Steps frames until `done` holds; false after 10 s of real time.
  bool runUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::Http::global().waitForActivity(5);
      app->advanceFrames(1);
    }
    return true;
  }
};
