// The card table's start: reading the built level files, reading and
// dealing a 60-card level (the whole scene build: layout, level file,
// tableau and pile), and the frames in the middle of the deal with 60 cards
// and the pile in flight.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/table_bench_app.h"
#include "engine/app.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"
#include "game/table/game_scene.h"

namespace {

constexpr int LEVEL = 60;

// Five rows of twelve overlapping cards, each row covering the one below.
MapData sixtyCards() {
  MapData map;
  map.drawCardSize = 24;
  map.drawCardList = {"23#5", "10#100"};
  for (int i = 0; i < 60; ++i) {
    CardData d;
    d.key = i;
    const int row = i / 12, col = i % 12;
    d.position = {-275.0f + 50.0f * static_cast<float>(col), -250.0f + 110.0f * static_cast<float>(row), 0};
    d.rotate = static_cast<float>((col % 3) - 1) * 4.0f;
    d.point = i % 4 == 0 ? i % 13 + 1 : 0;
    d.color = i % 4 + 1;
    if (row < 4) {
      d.preCardList.push_back(i + 12);
      if (col < 11) d.preCardList.push_back(i + 13);
    }
    map.gameCardList.push_back(d);
  }
  return map;
}

std::unique_ptr<engine::App> makeApp(bool render) {
  auto app = makeTableBenchApp("pg-table-bench", LEVEL, sixtyCards(), render);
  DataManager::GetGameData().curlevel = LEVEL;
  return app;
}

// The level file alone: text to a checked MapData.
void BM_ParseMapData(benchmark::State& state) {
  const std::string text = mapDataToJson(sixtyCards()).dump();
  for (auto _ : state) benchmark::DoNotOptimize(parseMapData(text, "Maps/map60").value->gameCardList.size());
}
BENCHMARK(BM_ParseMapData)->Unit(benchmark::kMicrosecond);

// The built level files as the game reads them: every tenth of the 2400,
// from the file to a checked MapData (the time is per level).
void BM_ReadBuiltLevelFiles(benchmark::State& state) {
  size_t cards = 0;
  for (auto _ : state) {
    for (int n = 1; n <= 2400; n += 10) {
      const auto map = readMapDataFile(std::string(PG_DEFAULT_ASSETS) + "/Maps/map" + std::to_string(n) + ".json");
      if (map.value) cards += map.value->gameCardList.size();
    }
  }
  benchmark::DoNotOptimize(cards);
  state.SetItemsProcessed(state.iterations() * 240);
}
BENCHMARK(BM_ReadBuiltLevelFiles)->Unit(benchmark::kMillisecond);

// Leaving the previous deal is part of the frame that builds the next one.
void BM_LoadMapAndDeal(benchmark::State& state) {
  auto app = makeApp(false);
  for (auto _ : state) {
    app->scenes().load(GameScene::NAME);
    app->scenes().endOfFrame(app->root());
    benchmark::DoNotOptimize(ConstValue::gameControl->model().pile().size());
  }
}
BENCHMARK(BM_LoadMapAndDeal)->Unit(benchmark::kMicrosecond);

// The frames from 1 s into the deal, while the tableau lands and the pile is
// in flight. The deal is set up (untimed) once for every DEAL_WINDOW frames
// timed, not once per frame: 60 frames of set-up per timed frame made the
// run last minutes. state.range(0): 1 = the frame is drawn too (software
// renderer, 720 x 1280).
void BM_FrameDuringTheDeal(benchmark::State& state) {
  constexpr int DEAL_WINDOW = 15;
  auto app = makeApp(state.range(0) != 0);
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      app->scenes().load(GameScene::NAME);
      app->advanceFrames(60);
      left = DEAL_WINDOW;
      state.ResumeTiming();
    }
    app->advanceFrames(1);
    --left;
  }
}
BENCHMARK(BM_FrameDuringTheDeal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
