// levelgen solve FILE... | DIR [--level N] [--max-states N] [--threads T]:
// decides fully fixed levels, one JSON line per file in order. A thousand
// small deals solve in one process, where starting one process per file
// would cost more than the solving.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/table/rules/deal_solver.h"
#include "tools/levelgen/cli_args.h"
#include "tools/levelgen/commands.h"
#include "tools/levelgen/level_file.h"

namespace {

namespace fs = std::filesystem;

struct Answer {
  std::string line;   // the JSON line, when the file could be solved
  std::string error;  // why it could not
};

Answer solveFile(const std::string& path, std::optional<int32_t> levelOverride, uint64_t maxStates,
                 DealSolver& solver) {
  const auto map = readMapDataFile(path);
  if (!map) return {"", map.error};
  const int32_t level = levelOverride.value_or(map.value->level);
  const auto start = std::chrono::steady_clock::now();
  const SolveResult r = solver.solve(*map.value, level, {.maxStates = maxStates});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!r.error.empty()) return {"", path + ": " + r.error};
  nlohmann::ordered_json out;
  out["file"] = path;
  out["level"] = level;
  out["verdict"] = verdictName(r.verdict);
  out["moves"] = nlohmann::ordered_json::array();
  for (const SolverMove& m : r.moves) out["moves"].push_back(moveText(m));
  out["states"] = r.states;
  out["seconds"] = seconds;
  return {out.dump(), ""};
}

// The level files of a folder, "map2.json" before "map10.json".
std::vector<std::string> levelFilesIn(const std::string& dir) {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().string());
  auto numbered = [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  std::sort(files.begin(), files.end(), numbered);
  return files;
}

}  // namespace

int runSolve(const std::vector<std::string>& args) {
  CliArgs cli(args, {"level", "max-states", "threads"});
  const auto maxStates = static_cast<uint64_t>(cli.number("max-states", 0, 0, INT64_MAX));
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const auto threads = static_cast<int>(cli.number("threads", cores, 1, 256));
  std::optional<int32_t> level;
  if (cli.text("level")) level = static_cast<int32_t>(cli.number("level", 1, 1, 1000000));
  if (!cli.ok() || cli.positional().empty()) {
    std::cerr << "levelgen solve: " << (cli.ok() ? "give level files or a folder" : cli.error()) << "\n";
    return EXIT_BAD_INPUT;
  }
  std::vector<std::string> files;
  for (const std::string& p : cli.positional()) {
    std::error_code ec;
    if (!fs::is_directory(p, ec)) {
      files.push_back(p);
      continue;
    }
    const std::vector<std::string> inside = levelFilesIn(p);
    files.insert(files.end(), inside.begin(), inside.end());
  }

  // Workers take files in turn; the lines go out in the files' order as soon as each is ready.
  std::vector<std::optional<Answer>> answers(files.size());
  std::mutex lock;
  std::condition_variable ready;
  std::atomic<size_t> next{0};
  auto work = [&] {
    DealSolver solver;
    for (size_t i = next++; i < files.size(); i = next++) {
      Answer a = solveFile(files[i], level, maxStates, solver);
      std::lock_guard<std::mutex> hold(lock);
      answers[i] = std::move(a);
      ready.notify_all();
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::min<int>(threads, static_cast<int>(files.size())); ++t) pool.emplace_back(work);
  int status = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    std::unique_lock<std::mutex> hold(lock);
    ready.wait(hold, [&] { return answers[i].has_value(); });
    const Answer& a = *answers[i];
    if (a.error.empty()) {
      std::cout << a.line << "\n";
    } else {
      std::cerr << "levelgen solve: " << a.error << "\n";
      status = EXIT_BAD_INPUT;
    }
    answers[i].reset();
  }
  for (std::thread& t : pool) t.join();
  std::cout.flush();
  return status;
}
