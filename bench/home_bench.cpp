// The start-up and home screens: cold start to an interactive home screen
// (the work of every frame, without the bar's fixed 100-frame fill counted as
// waiting), one frame of the level map while its strip scrolls, and the
// private memory of the process (without shared libraries) on the home and
// the game screens.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/game_session.h"
#include "game/scene_registry.h"
#include "game/screens/main_scene.h"
#include "game/screens/map_scenes.h"
#include "game/screens/start_scene.h"
#include "game/services/device_region.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

namespace fs = std::filesystem;
constexpr float FRAME = static_cast<float>(engine::App::FIXED_STEP_MICROS) / 1e6f;

// A scratch data folder and asset folder with the map lists of every scene.
struct Scratch {
  Scratch() {
    root = fs::temp_directory_path() / ("patience-bench-" + std::to_string(::getpid()));
    fs::create_directories(root / "data" / "assets" / "data");
    for (int scene = 0; scene < MapScenes::COUNT; ++scene) {
      const MapScene& s = MapScenes::all()[static_cast<size_t>(scene)];
      std::ostringstream list;
      list << "{\"list\":[";
      for (int k = 0; k < s.buttons(); ++k)
        list << (k ? "," : "") << "{\"lv\":" << s.first + k << ",\"difficulty\":" << (k % 9 == 4 ? 1 : 0)
             << ",\"rewardType\":" << (k % 4 == 1 ? 1 + k % 7 : 0) << ",\"num\":0}";
      list << "]}";
      std::ofstream(root / "data" / "assets" / (MapScenes::dataName(scene) + ".json")) << list.str();
    }
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path root;
};

Scratch& scratch() {
  static Scratch folder;
  return folder;
}

// The game session of the run being measured (one at a time).
std::optional<GameSession>& session() {
  static std::optional<GameSession> current;
  return current;
}

// A fresh process state on a fresh data folder, with the player at `level`.
std::unique_ptr<engine::App> freshApp(int level, bool render) {
  engine::log::setQuiet(true);
  session().reset();
  session().emplace();
  // Numbered, not drawn from the seeded stream: a drawn name came round again and
  // handed one run the records (today's gift taken) of another.
  static int runs = 0;
  const fs::path data = scratch().root / ("run" + std::to_string(++runs));
  fs::create_directories(data);
  engine::Files::setDataDir(data.string());
  engine::Prefs::global().load();
  engine::Random::seedAll(7);
  engine::Resources::global().setRoots({(scratch().root / "data" / "assets").string(), PG_DEFAULT_ASSETS, PG_SOURCE_ASSETS});
  DeviceRegion::setOverride("US");
  engine::AppConfig config;
  config.headless = true;
  config.silentAudio = true;
  config.windowWidth = 720;
  config.windowHeight = 1280;
  config.renderHeadless = render;
  auto app = std::make_unique<engine::App>(config);
  registerGameComponents(engine::Resources::global());
  registerGameScenes(app->scenes());
  DataManager::GetGameData().curlevel = level;
  DataManager::SetGameData();
  return app;
}

// A player back the same day, who has had the day's welcome gift and has seen
// the streak begin: the home screen opens on the map, with no popup over it.
void backTheSameDay() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.welcomeDay = TimeManger::today();
  info.winCount = 0;
  info.winStreakTime = TimeManger::nowStamp();
  TimeManger::SetTimeInfo();
}

bool homeInteractive() {
  MainScene* home = ConstValue::main;
  if (!home || !home->loadImage) return false;
  return !home->loadImage->activeInHierarchy();
}

// Start screen, the bar, the play button, the fade into the home screen.
void BM_ColdStartToInteractiveHome(benchmark::State& state) {
  double frames = 0;
  for (auto _ : state) {
    auto app = freshApp(25, false);
    app->scenes().load(StartScene::NAME);
    int n = 0;
    for (; n < 2000; ++n) {
      app->step(FRAME);
      engine::Node* play = app->root().find("Scene/Canvas/playBtn");
      if (play && play->activeInHierarchy() && play->scale().x >= 1) break;
    }
    app->tap("Scene/Canvas/playBtn");
    for (; n < 4000 && !homeInteractive(); ++n) app->step(FRAME);
    frames = n;
    app->screenshot("/dev/null");  // the first drawn home frame: its textures load
  }
  state.counters["frames"] = frames;
  state.counters["animation_s"] = frames * FRAME;
  session().reset();
}

// One frame of the home screen while the strip is dragged back and forth.
void runStripFrames(benchmark::State& state, bool render) {
  auto app = freshApp(static_cast<int>(state.range(0)), render);
  backTheSameDay();
  app->scenes().load(MainScene::NAME);
  app->advance(3);
  auto* strip = app->root().find<engine::ScrollView>("Scene/Canvas/PageView/content/mapPage/mainUi/levelScroll");
  float direction = 1;
  int step = 0;
  for (auto _ : state) {
    if (++step % 40 == 0) direction = -direction;
    strip->beginDrag();
    strip->dragBy({30 * direction, 0});
    strip->endDrag();
    app->step(FRAME);
  }
  state.counters["nodes"] = static_cast<double>(engine::Node::liveCount());
  app.reset();
  session().reset();
}

void BM_MapStripFrameUpdate(benchmark::State& state) { runStripFrames(state, false); }
void BM_MapStripFrameUpdateAndRender(benchmark::State& state) { runStripFrames(state, true); }

// Private memory of the process not counting shared libraries, in MB: the
// private pages of every mapping but the libraries' (the heap, the textures,
// stacks and the program itself). A library's pages count as private only
// while no other process maps it, so with them the figure swung by several MB
// with whatever else ran on the machine.
double privateMegabytes() {
  malloc_trim(0);  // what the allocator keeps in reserve is not the game's
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool library = false;
  double kb = 0;
  while (std::getline(smaps, line)) {
    std::istringstream fields(line);
    std::string key;
    fields >> key;
    if (key.find('-') != std::string::npos && key.back() != ':') {  // a mapping's header line
      library = line.find(".so") != std::string::npos;
    } else if (!library && (key == "Private_Clean:" || key == "Private_Dirty:")) {
      double value = 0;
      fields >> value;
      kb += value;
    }
  }
  return kb / 1024;
}

void measureScreen(benchmark::State& state, const char* scene, int level) {
  for (auto _ : state) {
    auto app = freshApp(level, true);
    backTheSameDay();
    app->advanceFrames(1);
    state.counters["empty_app_MB"] = privateMegabytes();
    app->scenes().load(scene);
    app->advance(3);
    state.counters["private_MB"] = privateMegabytes();
  }
  session().reset();
}

void BM_HomeScreenMemory(benchmark::State& state) { measureScreen(state, MainScene::NAME, static_cast<int>(state.range(0))); }
void BM_GameScreenMemory(benchmark::State& state) { measureScreen(state, "GameScene", 7); }

}  // namespace

BENCHMARK(BM_ColdStartToInteractiveHome)->Unit(benchmark::kMillisecond)->Iterations(5);
// Level 25 lies in a 31-button scene, level 650 in one of 201 buttons.
BENCHMARK(BM_MapStripFrameUpdate)->Arg(25)->Arg(650)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapStripFrameUpdateAndRender)->Arg(25)->Arg(650)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeScreenMemory)->Arg(25)->Arg(650)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GameScreenMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
