// levelgen rate FILE --deals N --seed S [--threads T] [--level N]: win rate by play.
// levelgen rate --target CONFIGS DIR [--deals N] [--seed S] [--threads T] [--challenges N]:
// every challenge level of DIR/challenge_maps rated with its target from CONFIGS.
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/levelgen/challenge_rating.h"
#include "tools/levelgen/cli_args.h"
#include "tools/levelgen/commands.h"
#include "tools/levelgen/level_file.h"
#include "tools/levelgen/level_rater.h"

namespace {

// nlohmann reads a braced list of pairs that each start with a string as an object, and {low,
// high} as an array. The ordered type keeps the keys as written.
nlohmann::ordered_json shareJson(const RateShare& s) { return {{"rate", s.rate}, {"interval", {s.low, s.high}}}; }

// Takes over from runRate once the shared options are parsed, and prints one JSON line per
// challenge from 1 to `last`. An unreadable map ends the run with EXIT_BAD_INPUT, but the lines of
// the challenges before it are already written.
int rateTargets(CliArgs& cli, const std::string& configDir, const RatingOptions& options) {
  const auto last = static_cast<int32_t>(cli.number("challenges", CHALLENGE_COUNT, 1, CHALLENGE_COUNT));
  // Asked after "challenges" is read, so a bad value there is reported too. When the options are
  // fine, the fault is the number of folders given.
  if (!cli.ok() || cli.positional().size() != 1) {
    std::cerr << "levelgen rate: " << (cli.ok() ? "give the content folder that holds challenge_maps/" : cli.error())
              << "\n";
    return EXIT_BAD_INPUT;
  }
  std::vector<std::string> faults;
  const auto configs = readChallengeConfigs(configDir, faults);
  if (!configs) {
    for (const std::string& f : faults) std::cerr << "levelgen rate: " << f << "\n";
    return EXIT_BAD_INPUT;
  }
  for (int32_t c = 1; c <= last; ++c) {
    const std::string path = cli.positional()[0] + "/challenge_maps/map" + std::to_string(c) + ".json";
    const auto map = readMapDataFile(path);
    if (!map) {
      std::cerr << "levelgen rate: " << map.error << "\n";
      return EXIT_BAD_INPUT;
    }
    // Challenges count from 1, pages and places from 0, hence c - 1: challenge CHALLENGE_PAGE_SIZE
    // is the last of page 0, and the next one opens page 1.
    const ChallengeData& level = configs->pages[static_cast<size_t>((c - 1) / CHALLENGE_PAGE_SIZE)]
                                     .data[static_cast<size_t>((c - 1) % CHALLENGE_PAGE_SIZE)];
    const TargetRating r = rateChallenge(*map.value, challengeRulesLevel(c), level.target, options);
    nlohmann::ordered_json out;
    out["challenge"] = c;
    out["label"] = level.level;
    out["txt"] = level.txt;
    out["cost"] = level.cost;
    out["deals"] = r.deals;
    out["seed"] = options.seed;
    out["plain"] = shareJson(r.plain);
    out["board"] = shareJson(r.board);
    out["target"] = shareJson(r.target);
    out["challengeRate"] = shareJson(r.challenge);
    std::cout << out.dump() << "\n";
  }
  return 0;
}

}  // namespace

int runRate(const std::vector<std::string>& args) {
  CliArgs cli(args, {"deals", "seed", "threads", "level", "target", "challenges"});
  RatingOptions options;
  options.deals = static_cast<int>(cli.number("deals", 1000, 1, 10000000));
  // The lower bound of 0 keeps the cast to unsigned from wrapping.
  options.seed = static_cast<uint64_t>(cli.number("seed", 1, 0, INT64_MAX));
  // hardware_concurrency may return 0 when the count is unknown; one thread is the least.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  options.threads = static_cast<int>(cli.number("threads", cores, 1, 256));
  // Comes before the one-file check because the positional argument is a folder in this mode.
  // After a bad option it is skipped, and the check below prints the error.
  if (const auto configs = cli.text("target"); configs && cli.ok()) return rateTargets(cli, *configs, options);
  if (!cli.ok() || cli.positional().size() != 1) {
    std::cerr << "levelgen rate: " << (cli.ok() ? "give one level file" : cli.error()) << "\n";
    return EXIT_BAD_INPUT;
  }
  const std::string& path = cli.positional()[0];
  const auto map = readMapDataFile(path);
  if (!map) {
    std::cerr << "levelgen rate: " << map.error << "\n";
    return EXIT_BAD_INPUT;
  }
  // The default is the level stored in the file, so this option can be read only once the map is
  // loaded, and ok() has to be asked a second time.
  const auto level = static_cast<int32_t>(cli.number("level", map.value->level, 1, 1000000));
  if (!cli.ok()) {
    std::cerr << "levelgen rate: " << cli.error() << "\n";
    return EXIT_BAD_INPUT;
  }
  const Rating r = rateLevel(*map.value, level, options);
  nlohmann::ordered_json out;
  out["file"] = path;
  out["level"] = level;
  out["deals"] = r.deals;
  out["seed"] = options.seed;
  out["winRate"] = r.winRate;
  out["interval"] = {r.low, r.high};
  out["meanCardsLeft"] = r.meanCardsLeft;
  out["meanDrawsLeft"] = r.meanDrawsLeft;
  std::cout << out.dump() << "\n";
  return 0;
}
