/*
 * Runs a GameSession around each test and ends it before the data folder is deleted. Time stands
 * still until advance or setNow moves it, so tests can compare times exactly.
 */
#pragma once
// Each state test gets a fresh temporary data folder, a fake local clock and
// no loaded records.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/game_session.h"

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pg-state-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the string's own writable buffer.
    dir_ = mkdtemp(pattern.data());
    session_.emplace();
    engine::Files::setDataDir(dir_);
    engine::LocalClock::setSource([this] { return now_; });
    engine::log::setQuiet(true);
  }

  void TearDown() override {
    session_.reset();
    engine::log::setQuiet(false);
    std::filesystem::remove_all(dir_);
  }

  void advance(int seconds) { now_ = now_.addSeconds(seconds); }
  void setNow(engine::DateTime now) { now_ = now; }
  engine::DateTime now() const { return now_; }
  // No separator is added, so fileName starts with a slash, as in "/game_data.fun".
  std::string path(const std::string& fileName) const { return dir_ + fileName; }
  const std::string& dir() const { return dir_; }

 private:
  std::optional<GameSession> session_;
  std::string dir_;
  engine::DateTime now_ = engine::DateTime::fromDate(2026, 3, 14, 10, 0, 0);
};
