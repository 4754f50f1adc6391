/*
 * Builds an engine App on process-wide state that it sets first, in this order: game session, data
 * folder, preferences, random seeds and asset roots. The App then comes up headless and silent,
 * and the remaining methods pass through to it. Teardown runs the other way, with the App gone
 * before the session and the data folder last.
 */
#include "support/headless_app.h"

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/resources.h"
#include "game/game_session.h"
#include "game/scene_registry.h"
#include "game/services/ads_manager.h"

namespace {

// The process id separates test processes running side by side, and the counter separates the apps
// within one process.
std::string makeDataDir() {
  static std::atomic<int> counter{0};
  namespace fs = std::filesystem;
  fs::path base = fs::temp_directory_path();
  for (;;) {
    fs::path dir = base / ("patience-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    // False without an error means the folder already exists, so the loop tries the next number; a
    // real error ends it.
    if (fs::create_directory(dir, ec)) return dir.string();
    if (ec) return (base / "patience-test-fallback").string();
  }
}

}  // namespace

HeadlessApp::HeadlessApp(HeadlessOptions options)
    : options_(options), dataDir_(options.dataDir.empty() ? makeDataDir() : options.dataDir) {
  session_.emplace(GameSession::Options{.clockStart = options_.start});
  engine::Files::setDataDir(dataDir_);
  engine::Prefs::global().load();
  engine::Random::seedAll(options_.seed);
  AdsManager::seed = options_.seed;
  engine::Resources::global().setRoots({PG_DEFAULT_ASSETS, PG_SOURCE_ASSETS});

  engine::AppConfig config;
  config.headless = true;
  config.silentAudio = true;
  config.windowWidth = options_.width;
  config.windowHeight = options_.height;
  config.debug = options_.debug;
  config.renderHeadless = options_.renderEveryFrame;
  app_ = std::make_unique<engine::App>(config);

  if (options_.registerGameScenes) {
    // As the program does: the game's scenes and the behaviours their templates name.
    registerGameComponents(engine::Resources::global());
    registerGameScenes(app_->scenes());
  }
}

HeadlessApp::~HeadlessApp() {
  app_.reset();
  // The session's end waits for the last file syncs before the folder goes.
  session_.reset();
  if (!options_.dataDir.empty()) return;
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(dataDir_, ec);
}

engine::DateTime HeadlessApp::now() const { return engine::LocalClock::now(); }

void HeadlessApp::advance(float seconds) { app_->advance(seconds); }

void HeadlessApp::advanceFrames(int frames) { app_->advanceFrames(frames); }

bool HeadlessApp::tap(const std::string& path) { return app_->tap(path); }

void HeadlessApp::tapAt(engine::Vec2 canvasPoint) { app_->tap(canvasPoint); }

engine::Node* HeadlessApp::find(const std::string& path) const { return app_->root().find(path); }

bool HeadlessApp::screenshot(const std::string& pngPath) { return app_->screenshot(pngPath); }

bool HeadlessApp::loadScene(const std::string& name) {
  // An unknown name returns before a frame runs, so game time stays where it was.
  if (!app_->scenes().has(name)) return false;
  app_->scenes().load(name);
  app_->advanceFrames(1);
  // Compared after the frame, so the result tells which scene is really current.
  return app_->scenes().currentName() == name;
}

