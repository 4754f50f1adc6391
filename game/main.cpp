// patience: builds the app from the command line, opens the start scene and
// runs it in a window, or headless for a number of frames.
#include <SDL_keycode.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/core/file_sync.h"
#include "engine/core/files.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/http.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "game/command_line.h"
#include "game/editor_launch.h"
#include "game/game_session.h"
#include "game/launch.h"
#include "game/window_prefs.h"
#include "game/scene_registry.h"
#include "game/services/debug_mgr.h"
#include "game/services/ads_manager.h"
#include "game/services/device_region.h"
#include "game/services/info_text.h"
#include "game/services/server_address.h"
#include "game/state/const_value.h"
#include "game/state/save_dump.h"
#include "game/table/editor/editor_scene.h"

namespace {

constexpr int DEFAULT_HEADLESS_FRAMES = 120;

std::vector<std::string> assetRoots(const CommandLine& options) {
  // A folder given on the command line goes ahead of the two built-in roots, which stay in the
  // list behind it.
  if (options.assetsDir) return {*options.assetsDir, PG_DEFAULT_ASSETS, PG_SOURCE_ASSETS};
  return {PG_DEFAULT_ASSETS, PG_SOURCE_ASSETS};
}

uint64_t freshSeed() {
  std::random_device device;
  // Two draws are joined because one fills only 32 bits: the first is shifted into the upper half,
  // the second fills the lower.
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

void toggleDebugOverlay() {
  if (InfoText::Instance())
    InfoText::Destroy();
  else
    InfoText::Show();
}

// Stops the window loop after `frames` frames.
void quitAfter(engine::App& app, int frames) {
  // The count lives in the lambda's own copy, hence mutable. With 3 frames the first two calls
  // return true to stay scheduled, and the third quits and returns false; 0 or 1 quits on the
  // first call. The app is held by reference, so it must outlive the loop.
  engine::Scheduler::global().everyFrame(nullptr, [&app, left = frames](float) mutable {
    if (--left > 0) return true;
    app.quit();
    return false;
  });
}

}  // namespace

// Exits with 2 when the command line or launch is refused, 1 when the screenshot cannot be written
// and 0 after a normal run; a save dump or an editor save returns its own status.
int main(int argc, char** argv) {
  CommandLineResult parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "patience: " << parsed.error << "\n" << commandLineUsage();
    return 2;
  }
  const CommandLine& options = *parsed.options;
  if (options.help) {
    std::cout << commandLineUsage();
    return 0;
  }
  if (auto problem = commandLinePathProblem(options)) {
    std::cerr << "patience: " << *problem << "\n" << commandLineUsage();
    return 2;
  }
  // Opened before the settings below because its constructor resets process-wide state, which
  // would undo them. Being declared before the app, it is also destroyed after it, so the closing
  // reset runs once the app is gone.
  GameSession session({.clockStart = options.clock});
  if (options.dataDir) engine::Files::setDataDir(*options.dataDir);
  // Comes after the data folder is set and returns before any window or app is made.
  if (options.dumpSave) return dumpSaveFile(*options.dumpSave, std::cout, std::cerr);

  engine::Prefs::global().load();
  engine::Resources::global().setRoots(assetRoots(options));
  // One seed drives both the engine's random numbers and the ads. The headless report prints it,
  // so a run can be repeated with the same seed.
  uint64_t seed = options.seed.value_or(freshSeed());
  engine::Random::seedAll(seed);
  AdsManager::seed = seed;
  AdsManager::fillOverride = options.adFill;
  DebugMgr::isDebugMode = options.debug;
  ConstValue::isDebug = options.debug;
  setServerAddress(options.serverAddress);

  engine::AppConfig config;
  config.headless = options.headless;
  const WindowSize window = WindowPrefs::choose(options);
  config.windowWidth = window.width;
  config.windowHeight = window.height;
  config.debug = options.debug;
  config.renderer = options.renderer;
  engine::App app(config);
  // Behaviours and scenes must be registered before launch, which looks scenes up by name and
  // refuses unknown ones.
  registerGameComponents(engine::Resources::global());
  registerGameScenes(app.scenes());
  if (options.debug) app.input().onKey(SDLK_F12, toggleDebugOverlay);

  LaunchOptions launchOptions;
  launchOptions.scene = options.scene;
  launchOptions.level = options.level;
  launchOptions.levelFile = options.levelFile;
  launchOptions.balloons = options.balloons;
  launchOptions.autoplay = options.autoplay;
  launchOptions.boosters = options.boosters;
  launchOptions.coins = options.coins;
  launchOptions.frames = options.frames;
  launchOptions.session = options.session;
  launchOptions.challenge = options.challenge;
  if (options.region) DeviceRegion::setOverride(*options.region);
  launchOptions.screenshot = options.screenshot.has_value();
  if (auto error = launch(app, launchOptions)) {
    std::cerr << "patience: " << *error << "\n";
    return 2;
  }
  if (options.editorSave) {
    // An unset scene compares unequal too, so the editor has to be named explicitly.
    if (launchOptions.scene != EditorScene::NAME) {
      std::cerr << "patience: --editor-save is the level editor's: add --scene EditorScene\n" << commandLineUsage();
      return 2;
    }
    const int status = saveEditorBoard(*options.editorSave);
    engine::FileSync::stop();
    return status;
  }

  if (app.config().headless) {
    int frames = options.frames.value_or(DEFAULT_HEADLESS_FRAMES);
    // Requests time out on game time: while one is in flight a frame waits up
    // to 1 ms for its answer, so the game's clock never outruns the network.
    for (int i = 0; i < frames; ++i) {
      // The wait comes before each frame and is capped, so the default 120 frames spend at most
      // about 120 ms waiting in all.
      engine::Http::global().waitForActivity(1);
      app.advanceFrames(1);
    }
    std::cerr << "patience: ran " << frames << " frames headless (seed " << seed << ")\n";
  } else {
    if (options.frames) quitAfter(app, *options.frames);
    app.run();
    // An editor run leaves the remembered window alone.
    if (launchOptions.scene != EditorScene::NAME) WindowPrefs::remember(app);
  }
  // The last saves reach the disk before the process ends (nothing is saved at quit itself).
  engine::FileSync::stop();
  // Taken after the loop while the app is still alive, so it shows the state the run ended in.
  if (options.screenshot) {
    if (!app.screenshot(*options.screenshot)) {
      std::cerr << "patience: cannot write the screenshot " << *options.screenshot << "\n";
      return 1;
    }
    std::cout << "screenshot: " << *options.screenshot << "\n";
  }
  return 0;
}
