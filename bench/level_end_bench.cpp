// The busiest frames of a level's end: the level-complete show with both
// fireworks bursting over the ribbons' confetti, after a pile of 23 cards
// burned; and the frame that opens the win popup, which pays and saves.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/table_bench_app.h"
#include "engine/app.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/autoplay_bot.h"
#include "game/table/game_control.h"
#include "game/table/game_scene.h"

namespace {

constexpr int LEVEL = 40;
constexpr double FRAME = 1.0 / 60;

// One 6 on the opening 7, and 23 more cards in the pile to burn.
MapData bigPile() {
  MapData map;
  map.drawCardSize = 24;
  map.drawCardList = {"23#33"};  // the seven of hearts
  CardData six;
  six.key = 0;
  six.point = 6;
  six.color = 4;
  map.gameCardList.push_back(six);
  return map;
}

std::unique_ptr<engine::App> makeApp(bool render) {
  auto app = makeTableBenchApp("pg-level-end-bench", LEVEL, bigPile(), render);
  RunState::values.dryRun = true;  // a benchmark never writes the save file
  return app;
}

// Plays the level to the cleared board; the time the win sequence starts.
double clearTheBoard(engine::App& app) {
  DataManager::GetGameData().curlevel = LEVEL;
  app.scenes().load(GameScene::NAME);
  app.advanceFrames(1);
  AutoplayBot::play(app, 30);
  return ConstValue::gameControl->endTime + 0.8;
}

// state.range(0): 1 = the frame is drawn too (software renderer, 720 x 1280).
void BM_FrameDuringTheLevelCompleteShow(benchmark::State& state) {
  auto app = makeApp(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    const double win = clearTheBoard(*app);
    // The show starts after the pile's burn; the second firework bursts 0.9 s into it.
    const double show = win + 22 * 0.15 + 0.8;
    app->advance(static_cast<float>(show + 0.92 - app->gameTime()));
    state.ResumeTiming();
    app->advanceFrames(1);
  }
}
// Each iteration replays the level to the show (drawing every frame with Arg 1): a few dozen do.
BENCHMARK(BM_FrameDuringTheLevelCompleteShow)->Arg(0)->Arg(1)->Iterations(40)->Unit(benchmark::kMicrosecond);

// The frame in which the win popup is built, pays, advances and saves (to memory: a test run).
void BM_FrameThatOpensTheWinPopup(benchmark::State& state) {
  auto app = makeApp(false);
  for (auto _ : state) {
    state.PauseTiming();
    const double win = clearTheBoard(*app);
    const double popup = win + 22 * 0.15 + 0.8 + 3.0;
    app->advance(static_cast<float>(popup - FRAME - app->gameTime()));
    state.ResumeTiming();
    app->advanceFrames(1);
  }
}
BENCHMARK(BM_FrameThatOpensTheWinPopup)->Iterations(40)->Unit(benchmark::kMicrosecond);

}  // namespace
