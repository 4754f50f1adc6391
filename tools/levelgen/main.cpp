// levelgen: the level designer's tool. Generates the packaged levels, the
// challenge layouts and the level-map lists, and solves, rates, checks and
// reports on level files. `levelgen help` lists the commands.
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelgen/commands.h"

namespace {

// Adjacent literals join into one string, so each line needs its own newline. The text is kept by
// hand: a new command needs an entry here as well as a branch in main.
const char* const USAGE =
    "usage: levelgen COMMAND ...\n"
    "  generate --out DIR [--hand DIR] [--seed S] [--threads T] [--summary FILE] [--quiet]\n"
    "           [--levels N] [--challenges N]\n"
    "                                  write Maps/, challenge_maps/ and data/ under DIR\n"
    "  solve FILE [--level N] [--max-states N]\n"
    "                                  decide a fully fixed level exactly (JSON)\n"
    "  rate FILE [--deals N] [--seed S] [--threads T] [--level N]\n"
    "                                  win rate by play over random deals (JSON)\n"
    "  rate --target CONFIGS DIR [--deals N] [--seed S] [--threads T] [--challenges N]\n"
    "                                  each challenge level's plain, board, target and\n"
    "                                  challenge rates with its target (JSON lines)\n"
    "  check DIR [--hand DIR] [--summary FILE] [--threads T] [--levels N] [--challenges N]\n"
    "            [--configs DIR] [--target-deals N]\n"
    "                                  validate built content; status 1 on faults\n"
    "  check --file FILE [--level N]\n"
    "                                  one level file under the rules of hand-made level N\n"
    "  report --summary FILE --out DIR [--levels DIR]\n"
    "                                  difficulty table, curve plot and contact sheet\n";

}  // namespace

// Picks the command by its exact first argument and hands the remaining ones to its runner, whose
// return value becomes the exit status.
int main(int argc, char** argv) {
  // Must come before argv[1] is made into a string, since that pointer is null when no command is
  // given.
  if (argc < 2) {
    std::cerr << USAGE;
    return EXIT_BAD_INPUT;
  }
  const std::string command = argv[1];
  // The program name and the command are left out: "levelgen check --file a.json" passes "--file"
  // and "a.json". With a command alone the list is empty.
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "generate") return runGenerate(args);
  if (command == "solve") return runSolve(args);
  if (command == "rate") return runRate(args);
  if (command == "check") return runCheck(args);
  if (command == "report") return runReport(args);
  // Help that was asked for is a success and goes to standard output. A missing or unknown command
  // prints the same text to standard error with a failing status, which keeps it out of piped
  // results.
  if (command == "help" || command == "--help") {
    std::cout << USAGE;
    return 0;
  }
  std::cerr << "levelgen: unknown command " << command << "\n" << USAGE;
  return EXIT_BAD_INPUT;
}
