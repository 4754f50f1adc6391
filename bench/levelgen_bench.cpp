// The level generator's engines: the exact solver over a fixed set of deals
// of built levels and over a thousand golf deals (states per second, median
// and worst time per deal), one rating of a level, and the whole generation
// on two threads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/golf_deals.h"
#include "engine/core/random.h"
#include "game/table/rules/deal_solver.h"
#include "game/table/engine_rule_random.h"
#include "game/table/rules/fixed_deal.h"
#include "tools/levelgen/generation.h"
#include "tools/levelgen/level_file.h"
#include "tools/levelgen/level_rater.h"

namespace {

using Clock = std::chrono::steady_clock;

// Five deals of every 60th built level from 200 on: about 190 deals of 30 to 45 cards.
std::vector<std::pair<MapData, int32_t>> fixedDealSet() {
  std::vector<std::pair<MapData, int32_t>> deals;
  for (int32_t n = 200; n <= 2400; n += 60) {
    const auto map = readMapDataFile(std::string(PG_DEFAULT_ASSETS) + "/Maps/map" + std::to_string(n) + ".json");
    if (!map) continue;
    engine::Random stream(static_cast<uint64_t>(n));
    EngineRuleRandom random(stream);
    for (int k = 0; k < 5; ++k) deals.emplace_back(fixDeal(*map.value, n, random), n);
  }
  return deals;
}

// Solves every deal of a set once: states per second, the median and worst
// time per deal, the whole set's time (one thread) and the verdicts.
void solveSet(benchmark::State& state, const std::vector<std::pair<MapData, int32_t>>& deals) {
  DealSolver solver;
  for (auto _ : state) {
    std::vector<double> times;
    uint64_t states = 0;
    int won = 0, unknown = 0;
    double total = 0;
    for (const auto& [deal, level] : deals) {
      const Clock::time_point start = Clock::now();
      const SolveResult r = solver.solve(deal, level, {.maxStates = 2000000});
      const double t = std::chrono::duration<double>(Clock::now() - start).count();
      times.push_back(t);
      total += t;
      states += r.states;
      won += r.won();
      unknown += r.verdict == SolveVerdict::Unknown;
    }
    std::sort(times.begin(), times.end());
    state.counters["deals"] = static_cast<double>(deals.size());
    state.counters["won"] = won;
    state.counters["undecided"] = unknown;
    state.counters["states_per_s"] = static_cast<double>(states) / total;
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["worst_ms"] = times.back() * 1e3;
    state.counters["total_s"] = total;
  }
}

void BM_SolverOverFixedDeals(benchmark::State& state) { solveSet(state, fixedDealSet()); }
BENCHMARK(BM_SolverOverFixedDeals)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SolverOverGolfDeals(benchmark::State& state) { solveSet(state, golf::deals(1000)); }
BENCHMARK(BM_SolverOverGolfDeals)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RateOneLevel(benchmark::State& state) {
  const auto map = readMapDataFile(std::string(PG_DEFAULT_ASSETS) + "/Maps/map1200.json");
  for (auto _ : state) benchmark::DoNotOptimize(rateLevel(*map.value, 1200, {.deals = 400, .seed = 1, .threads = 1}));
}
BENCHMARK(BM_RateOneLevel)->Unit(benchmark::kMillisecond);

// What the build runs, on the two cores of the CI machine.
void BM_WholeGeneration(benchmark::State& state) {
  const std::string out = (std::filesystem::temp_directory_path() / "levelgen_bench").string();
  for (auto _ : state) {
    GenerateOptions o;
    o.outDir = out;
    o.handDir = std::string(PG_SOURCE_ASSETS) + "/levels";
    o.threads = 2;
    const GenerationResult r = generateContent(o);
    state.counters["levels"] = static_cast<double>(r.levels.size());
  }
  std::filesystem::remove_all(out);
}
BENCHMARK(BM_WholeGeneration)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
