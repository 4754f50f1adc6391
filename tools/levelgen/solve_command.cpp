// levelgen solve FILE [--level N] [--max-states N]: decides a fully fixed level.
#include <chrono>
#include <iostream>

#include <nlohmann/json.hpp>

#include "game/table/rules/deal_solver.h"
#include "tools/levelgen/cli_args.h"
#include "tools/levelgen/commands.h"
#include "tools/levelgen/level_file.h"

int runSolve(const std::vector<std::string>& args) {
  CliArgs cli(args, {"level", "max-states"});
  const int64_t maxStates = cli.number("max-states", 0, 0, INT64_MAX);
  if (!cli.ok() || cli.positional().size() != 1) {
    std::cerr << "levelgen solve: " << (cli.ok() ? "give one level file" : cli.error()) << "\n";
    return EXIT_BAD_INPUT;
  }
  const std::string& path = cli.positional()[0];
  const auto map = readMapDataFile(path);
  if (!map) {
    std::cerr << "levelgen solve: " << map.error << "\n";
    return EXIT_BAD_INPUT;
  }
  const auto level = static_cast<int32_t>(cli.number("level", map.value->level, 1, 1000000));
  DealSolver solver;
  const auto start = std::chrono::steady_clock::now();
  const SolveResult r = solver.solve(*map.value, level, {.maxStates = static_cast<uint64_t>(maxStates)});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!r.error.empty()) {
    std::cerr << "levelgen solve: " << path << ": " << r.error << "\n";
    return EXIT_BAD_INPUT;
  }
  nlohmann::ordered_json out;
  out["file"] = path;
  out["level"] = level;
  out["verdict"] = verdictName(r.verdict);
  out["moves"] = nlohmann::ordered_json::array();
  for (const SolverMove& m : r.moves) out["moves"].push_back(moveText(m));
  out["states"] = r.states;
  out["seconds"] = seconds;
  std::cout << out.dump() << "\n";
  return 0;
}
