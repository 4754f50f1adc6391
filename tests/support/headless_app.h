#pragma once
// The game started headless for tests: a 720 x 1280 software surface, silent
// audio, a fresh temporary data folder (removed afterwards), a fixed random
// seed and a local clock that reads a start date-time plus the game time, so
// day rules and timers run on the virtual clock. Each app has its own game
// session, so every app starts from the process's start state. One at a time
// per process.
//
//   HeadlessApp app;
//   app.loadScene("StartScene");
//   app.advance(2.2f);
//   EXPECT_TRUE(app.tap("Scene/Canvas/startBtn"));
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/app.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/node.h"
#include "game/game_session.h"

struct HeadlessOptions {
  int width = 720;
  int height = 1280;
  uint64_t seed = 1;
  // The local date-time at game time 0.
  engine::DateTime start = engine::DateTime::fromDate(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Local);
  bool debug = false;
  bool renderEveryFrame = false;  // frames draw too, not only screenshots
  bool registerGameScenes = true;  // the game's scenes
  // A data folder to use and keep (a restart on the same files); empty: a
  // fresh one, removed afterwards.
  std::string dataDir = {};
};

class HeadlessApp {
 public:
  explicit HeadlessApp(HeadlessOptions options = {});
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  engine::App& app() { return *app_; }
  engine::Node& root() { return app_->root(); }
  const std::string& dataDir() const { return dataDir_; }
  // What the game reads as "now": the start date-time plus the game time.
  engine::DateTime now() const;

  // Runs whole fixed steps (1/60 s) covering `seconds` of game time / n frames.
  void advance(float seconds);
  void advanceFrames(int frames);
  // Taps the centre of the node at `path` under the app root ("Scene/Canvas/
  // popup/bg/closeBtn"); true when that node got the tap (see App::tap).
  bool tap(const std::string& path);
  void tapAt(engine::Vec2 canvasPoint);
  engine::Node* find(const std::string& path) const;
  template <class T>
  T* find(const std::string& path) const {
    return dynamic_cast<T*>(find(path));
  }
  bool screenshot(const std::string& pngPath);
  // The window takes this size, as when the player resizes it.
  void resize(int width, int height) { app_->resizeWindow(width, height); }
  // Queues the scene and runs one frame so the switch happens; false when no
  // scene has that name.
  bool loadScene(const std::string& name);

 private:
  HeadlessOptions options_;
  std::optional<GameSession> session_;
  std::string dataDir_;
  std::unique_ptr<engine::App> app_;
};

