// levelgen generate --out DIR [--hand DIR] [--seed S] [--threads T] [--summary FILE] [--quiet]
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "tools/levelgen/cli_args.h"
#include "tools/levelgen/commands.h"
#include "tools/levelgen/generation.h"
#include "tools/levelgen/level_file.h"

int runGenerate(const std::vector<std::string>& args) {
  CliArgs cli(args, {"out", "hand", "seed", "threads", "summary", "levels", "challenges"}, {"quiet"});
  GenerateOptions o;
  o.outDir = cli.text("out").value_or("");
  o.handDir = cli.text("hand").value_or("");
  o.summaryPath = cli.text("summary").value_or("");
  o.seed = static_cast<uint64_t>(cli.number("seed", 1, 0, INT64_MAX));
  // The build shares the machine: at most eight threads unless asked.
  const int cores = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  o.threads = static_cast<int>(cli.number("threads", cores, 1, 256));
  o.lastLevel = static_cast<int32_t>(cli.number("levels", 2400, 1, 2400));
  o.lastChallenge = static_cast<int32_t>(cli.number("challenges", 70, 0, 70));
  o.progress = !cli.flag("quiet");
  if (!cli.ok() || o.outDir.empty() || !cli.positional().empty()) {
    std::cerr << "levelgen generate: " << (cli.ok() ? "give --out DIR" : cli.error()) << "\n";
    return EXIT_BAD_INPUT;
  }
  const auto start = std::chrono::steady_clock::now();
  const GenerationResult result = generateContent(o);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& e : result.errors) std::cerr << "levelgen generate: " << e << "\n";
  for (const LevelSummary& s : result.levels)
    for (const std::string& f : s.faults)
      std::cerr << "levelgen generate: " << (s.challenge ? "challenge " : "level ") << s.number << ": " << f << "\n";
  if (!o.summaryPath.empty()) {
    std::string error;
    std::filesystem::create_directories(std::filesystem::path(o.summaryPath).parent_path());
    if (!writeTextFile(o.summaryPath, summaryText(result), &error)) {
      std::cerr << "levelgen generate: " << error << "\n";
      return EXIT_FAULTS;
    }
  }
  std::cout << "levelgen: " << result.levels.size() << " levels in " << seconds << " s on " << o.threads
            << " threads, " << result.faultyLevels() << " with faults\n";
  // A level that missed its band is reported here and refused by `check`;
  // only files that could not be written stop the build.
  return result.errors.empty() ? 0 : EXIT_FAULTS;
}
