/*
 * Builds a run's level files, map lists and manifest, and collects a summary of each level for the
 * report. The run is first laid out as a fixed list of jobs, which worker threads take one at a
 * time, either rating a hand-made level or building and writing a generated one. Each job stores
 * its summary and error at its own index, so results keep job order whichever thread finishes
 * first. The lists and the manifest are written only after the threads have joined, since the
 * manifest is made from the finished summaries.
 */
#include "tools/levelgen/generation.h"

#include <atomic>
#include <filesystem>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/table/rules/challenge_config.h"
#include "tools/levelgen/challenge_layout.h"
#include "tools/levelgen/level_file.h"
#include "tools/levelgen/level_manifest.h"
#include "tools/levelgen/map_lists.h"
#include "tools/levelgen/progress_bar.h"
#include "tools/levelgen/seeds.h"

namespace {

namespace fs = std::filesystem;

// Map levels and challenges are both numbered from 1, so a number identifies a job only together
// with `challenge`.
struct Job {
  int32_t number;
  bool challenge;
  bool handMade;
};

// The final 1 or 2 keeps map level 5 and challenge 5 from sharing a seed.
uint64_t levelSeed(uint64_t seed, int32_t number, bool challenge) {
  return mixSeed(mixSeed(seed, static_cast<uint64_t>(number)), challenge ? 2 : 1);
}

std::string levelPath(const GenerateOptions& o, const Job& job) {
  return o.outDir + (job.challenge ? "/challenge_maps/map" : "/Maps/map") + std::to_string(job.number) + ".json";
}

LevelSummary summaryOf(const Job& job, const BuiltLevel& built, const DifficultyBand& band) {
  LevelSummary s;
  s.number = job.number;
  s.challenge = job.challenge;
  s.handMade = job.handMade;
  s.family = built.family;
  s.cards = static_cast<int>(built.map.gameCardList.size());
  s.pile = built.map.drawCardSize;
  s.specials = built.specials;
  s.depth = built.depth;
  s.band = band;
  s.rating = built.rating;
  s.provenAfter = built.provenAfter;
  s.faults = built.faults;
  return s;
}

// A hand-made level is not tuned: only rated and proven, for the report.
LevelSummary rateHandMade(const GenerateOptions& o, const Job& job, DealSolver& solver, std::string& error) {
  BuiltLevel built;
  const auto map = readMapDataFile(o.handDir + "/map" + std::to_string(job.number) + ".json");
  if (!map) {
    error = map.error;
    return {};
  }
  built.map = *map.value;
  built.family = HAND_MADE_FAMILY;
  const uint64_t seed = levelSeed(o.seed, job.number, false);
  // One thread here, because the levels themselves already run in parallel.
  built.rating = rateLevel(built.map, job.number, {.deals = o.effort.deals, .seed = seed, .threads = 1});
  // Unlike the rating's seed, the proof's takes no part of the run's seed, so another `--seed`
  // leaves it unchanged.
  const LevelProof proof = proveLevel(built.map, job.number, proofSeed(job.number, false), solver, o.effort);
  built.provenAfter = proof.tries;
  for (const CardData& d : built.map.gameCardList) built.specials += d.specialType != 0;
  if (!proof.proven) built.faults.push_back("no sampled deal was proven winnable");
  // The band is attached for the report only: a win rate outside it adds no fault here, while a
  // missing proof does.
  return summaryOf(job, built, mapLevelBand(job.number));
}

}  // namespace

// Counts levels, not faults: a level with three faults adds one. Read and write errors are kept
// apart in `errors`.
int GenerationResult::faultyLevels() const {
  int n = 0;
  for (const LevelSummary& s : levels) n += s.faults.empty() ? 0 : 1;
  return n;
}

std::set<int32_t> handMadeLevels(const std::string& handDir) {
  std::set<int32_t> out;
  if (handDir.empty() || !fs::is_directory(handDir)) return out;
  const std::regex name("map([0-9]+)\\.json");
  for (const auto& entry : fs::directory_iterator(handDir)) {
    std::smatch m;
    const std::string file = entry.path().filename().string();
    // The whole name must match, so "map12.json.bak" is passed over.
    if (std::regex_match(file, m, name)) out.insert(std::stoi(m[1]));
  }
  return out;
}

GenerationResult generateContent(const GenerateOptions& o) {
  const std::set<int32_t> hand = handMadeLevels(o.handDir);
  std::vector<Job> jobs;
  for (int32_t n = 1; n <= o.lastLevel; ++n) jobs.push_back({n, false, hand.count(n) > 0});
  for (int32_t c = 1; c <= o.lastChallenge; ++c) jobs.push_back({c, true, false});
  GenerationResult result;
  // Both vectors get their full size before any thread starts; growing them during the run would
  // move elements that other workers are writing.
  result.levels.resize(jobs.size());
  std::vector<std::string> errors(jobs.size());
  for (const char* dir : {"/Maps", "/challenge_maps", "/data"}) fs::create_directories(o.outDir + dir);

  std::atomic<size_t> next{0}, done{0};
  auto work = [&] {
    DealSolver solver;
    // The atomic increment hands each index to exactly one worker, so the slots need no lock.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const Job& job = jobs[i];
      if (job.handMade) {
        result.levels[i] = rateHandMade(o, job, solver, errors[i]);
      } else if (job.number < 13 && !job.challenge) {
        // Levels 1 to 12 are never generated: a full run without a hand-made directory reports 12
        // such errors.
        errors[i] = "map level " + std::to_string(job.number) + " has no hand-made file";
      } else {
        LevelOrder order;
        order.number = job.number;
        order.challenge = job.challenge;
        order.rulesLevel = job.challenge ? challengeRulesLevel(job.number) : job.number;
        order.band = job.challenge ? challengeBand(job.number) : mapLevelBand(job.number);
        order.seed = levelSeed(o.seed, job.number, job.challenge);
        const BuiltLevel built = job.challenge ? buildChallengeLevel(order, solver, o.effort) : buildLevel(order, solver, o.effort);
        result.levels[i] = summaryOf(job, built, order.band);
        if (!built.map.gameCardList.empty()) writeTextFile(levelPath(o, job), levelFileText(built.map), &errors[i]);
      }
      // Counted on every branch, failed jobs included, as the progress loop below waits until
      // `done` reaches the number of jobs.
      ++done;
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, o.threads); ++t) pool.emplace_back(work);
  ProgressBar bar(o.progress, jobs.size(), "levels");
  while (done < jobs.size()) {
    bar.show(done);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  for (std::thread& t : pool) t.join();
  bar.finish();

  for (const MapListFile& f : mapListFiles()) {
    std::string error;
    if (!writeTextFile(o.outDir + "/data/" + f.name + ".json", mapListText(f.list), &error)) errors.push_back(error);
  }
  std::string manifestError;
  if (!writeTextFile(o.outDir + "/" + LEVEL_MANIFEST, manifestText(manifestOf(result.levels)), &manifestError))
    errors.push_back(manifestError);
  // Most slots are empty strings, meaning no error. The rest come out in job order, followed by
  // those of the lists and the manifest.
  for (const std::string& e : errors)
    if (!e.empty()) result.errors.push_back(e);
  return result;
}

std::string summaryText(const GenerationResult& result) {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  // Four decimals: 0.123456 becomes 0.1235.
  auto rounded = [](double v) { return std::round(v * 10000) / 10000; };
  for (const LevelSummary& s : result.levels) {
    nlohmann::ordered_json j;
    j["level"] = s.number;
    j["challenge"] = s.challenge;
    j["handMade"] = s.handMade;
    j["family"] = s.family;
    j["cards"] = s.cards;
    j["drawCardSize"] = s.pile;
    j["specials"] = s.specials;
    j["depth"] = s.depth;
    // Low, target, high: level 100, if neither hard nor easing, gives 0.69, 0.76, 0.83.
    j["band"] = {rounded(s.band.low), rounded(s.band.target), rounded(s.band.high)};
    j["hard"] = s.band.hard;
    j["easing"] = s.band.easing;
    j["winRate"] = rounded(s.rating.winRate);
    j["interval"] = {rounded(s.rating.low), rounded(s.rating.high)};
    j["meanCardsLeft"] = rounded(s.rating.meanCardsLeft);
    j["meanDrawsLeft"] = rounded(s.rating.meanDrawsLeft);
    j["provenAfter"] = s.provenAfter;
    j["faults"] = s.faults;
    levels.push_back(std::move(j));
  }
  nlohmann::ordered_json doc;
  doc["levels"] = std::move(levels);
  return doc.dump(1) + "\n";
}
