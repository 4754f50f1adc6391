#pragma once
// A headless app for the team client's tests, with a fresh identity record
// each time; runUntil steps frames while the real network answers.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/http.h"
#include "engine/log.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/user_manager.h"
#include "support/headless_app.h"

class TeamClientTest : public ::testing::Test {
 protected:
  engine::log::ScopedQuiet quiet;
  std::unique_ptr<HeadlessApp> app = startApp();

  ~TeamClientTest() override {
    app.reset();
    TeamManager::setServerAddress(std::nullopt);
    UserManager::Instance().forget();
  }

  static std::unique_ptr<HeadlessApp> startApp() {
    UserManager::Instance().forget();
    return std::make_unique<HeadlessApp>();
  }
  // The game started again on a fresh data folder (one app at a time).
  void restartApp() {
    app.reset();
    app = startApp();
  }

  // The client, talking to `baseUrl` (made on first use in this app).
  TeamManager& client(const std::string& baseUrl) {
    TeamManager::setServerAddress(baseUrl);
    return *TeamManager::Instance();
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
