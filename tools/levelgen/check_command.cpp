// levelgen check DIR [--hand DIR] [--threads T] [--configs DIR [--target-deals N]]:
// validates built content, and with --configs the challenge track's
// configurations and every challenge level's rate with its target.
// levelgen check --file FILE [--level N]: one level file under the rules of a
// hand-made level (played as map level N, by default its own level field).
#include <iostream>
#include <thread>

#include "tools/levelgen/cli_args.h"
#include "tools/levelgen/commands.h"
#include "tools/levelgen/content_check.h"
#include "tools/levelgen/level_check.h"

namespace {

// The challenge levels' ratings against their bar, with --configs.
constexpr int TARGET_DEALS = 2000;

int checkOneFile(CliArgs& cli, const std::string& path) {
  if (!cli.positional().empty()) {
    std::cerr << "levelgen check: give either a content folder or --file\n";
    return EXIT_BAD_INPUT;
  }
  const auto map = readMapDataFile(path);
  if (!map) {
    std::cerr << "levelgen check: " << map.error << "\n";
    return EXIT_BAD_INPUT;
  }
  const auto level = static_cast<int32_t>(cli.number("level", map.value->level, 1, 2400));
  if (!cli.ok()) {
    std::cerr << "levelgen check: " << cli.error() << "\n";
    return EXIT_BAD_INPUT;
  }
  DealSolver solver;
  const LevelCheck check = checkLevel(*map.value, {level, level, false, false}, solver);
  for (const std::string& f : check.faults) std::cerr << "levelgen check: " << path << ": " << f << "\n";
  std::cout << "levelgen check: " << path << " as level " << level << ", " << check.faults.size() << " faults; "
            << proofText(check.proof) << "\n";
  return check.faults.empty() ? 0 : EXIT_FAULTS;
}

}  // namespace

int runCheck(const std::vector<std::string>& args) {
  CliArgs cli(args, {"hand", "summary", "threads", "levels", "challenges", "file", "level", "configs", "target-deals"});
  if (const auto file = cli.text("file"); file && cli.ok()) return checkOneFile(cli, *file);
  CheckOptions o;
  o.handDir = cli.text("hand").value_or("");
  o.summary = cli.text("summary").value_or("");
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  o.threads = static_cast<int>(cli.number("threads", cores, 1, 256));
  o.lastLevel = static_cast<int32_t>(cli.number("levels", 2400, 1, 2400));
  o.lastChallenge = static_cast<int32_t>(cli.number("challenges", 70, 0, 70));
  o.configDir = cli.text("configs").value_or("");
  o.targetDeals = static_cast<int>(cli.number("target-deals", TARGET_DEALS, 0, 1000000));
  if (!cli.ok() || cli.positional().size() != 1) {
    std::cerr << "levelgen check: " << (cli.ok() ? "give the content folder" : cli.error()) << "\n";
    return EXIT_BAD_INPUT;
  }
  o.dir = cli.positional()[0];
  const CheckReport report = checkContent(o);
  for (const std::string& m : report.malformed) std::cerr << "levelgen check: " << m << "\n";
  for (const std::string& f : report.faults) std::cerr << "levelgen check: " << f << "\n";
  std::cout << "levelgen check: " << report.filesChecked << " files, " << report.malformed.size() << " malformed, "
            << report.faults.size() << " faults\n";
  if (!report.malformed.empty()) return EXIT_BAD_INPUT;
  return report.faults.empty() ? 0 : EXIT_FAULTS;
}
