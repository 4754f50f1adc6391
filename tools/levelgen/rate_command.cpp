// levelgen rate FILE --deals N --seed S [--threads T] [--level N]: win rate by play.
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/levelgen/cli_args.h"
#include "tools/levelgen/commands.h"
#include "tools/levelgen/level_file.h"
#include "tools/levelgen/level_rater.h"

// Bad arguments and an unreadable file return EXIT_BAD_INPUT with the reason on stderr, so stdout
// carries nothing but the result.
int runRate(const std::vector<std::string>& args) {
  CliArgs cli(args, {"deals", "seed", "threads", "level"});
  RatingOptions options;
  options.deals = static_cast<int>(cli.number("deals", 1000, 1, 10000000));
  options.seed = static_cast<uint64_t>(cli.number("seed", 1, 0, INT64_MAX));
  // hardware_concurrency may return 0 when the count is unknown; the default is then one thread.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  options.threads = static_cast<int>(cli.number("threads", cores, 1, 256));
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
  // Read only now because its default is the level stored in the file, which is why cli.ok() is
  // tested a second time below.
  const auto level = static_cast<int32_t>(cli.number("level", map.value->level, 1, 1000000));
  if (!cli.ok()) {
    std::cerr << "levelgen rate: " << cli.error() << "\n";
    return EXIT_BAD_INPUT;
  }
  const Rating r = rateLevel(*map.value, level, options);
  // The ordered JSON type keeps the keys in the order they are assigned here.
  nlohmann::ordered_json out;
  out["file"] = path;
  out["level"] = level;
  out["deals"] = r.deals;
  out["seed"] = options.seed;
  out["winRate"] = r.winRate;
  // Two doubles in braces become a JSON array, low end first.
  out["interval"] = {r.low, r.high};
  out["meanCardsLeft"] = r.meanCardsLeft;
  out["meanDrawsLeft"] = r.meanDrawsLeft;
  std::cout << out.dump() << "\n";
  return 0;
}
