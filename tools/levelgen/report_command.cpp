// levelgen report --summary FILE --out DIR [--levels DIR]: the difficulty
// table and plot, and contact sheets of the levels in the content folder.
#include <filesystem>
#include <cmath>
#include <iostream>
#include <sstream>

#include "tools/levelgen/cli_args.h"
#include "tools/levelgen/commands.h"
#include "tools/levelgen/contact_sheet.h"
#include "tools/levelgen/level_file.h"
#include "tools/levelgen/report.h"

namespace {

constexpr double THUMB_SCALE = 0.16;
constexpr int SHEET_COLUMNS = 10;

// Thumbnails of the given map levels found in the content folder.
std::vector<Thumbnail> thumbnails(const std::string& dir, const std::vector<LevelSummary>& levels,
                                  const std::vector<int32_t>& numbers) {
  std::vector<Thumbnail> out;
  for (int32_t n : numbers) {
    const auto map = readMapDataFile(dir + "/Maps/map" + std::to_string(n) + ".json");
    if (!map) continue;
    std::ostringstream label;
    label << n;
    for (const LevelSummary& s : levels)
      if (!s.challenge && s.number == n) label << ' ' << std::lround(s.rating.winRate * 100) << '%' << (s.band.hard ? " H" : "");
    out.push_back({label.str(), *map.value});
  }
  return out;
}

}  // namespace

int runReport(const std::vector<std::string>& args) {
  CliArgs cli(args, {"summary", "out", "levels"});
  const auto summary = cli.text("summary"), outDir = cli.text("out");
  if (!cli.ok() || !summary || !outDir || !cli.positional().empty()) {
    std::cerr << "levelgen report: " << (cli.ok() ? "give --summary FILE and --out DIR" : cli.error()) << "\n";
    return EXIT_BAD_INPUT;
  }
  std::string error;
  const auto levels = readSummary(*summary, error);
  if (!levels) {
    std::cerr << "levelgen report: " << error << "\n";
    return EXIT_BAD_INPUT;
  }
  std::filesystem::create_directories(*outDir);
  bool ok = writeTextFile(*outDir + "/difficulty.csv", difficultyCsv(*levels), &error) &&
            writeTextFile(*outDir + "/difficulty.md", difficultyDigest(*levels), &error) &&
            writeCurvePlot(*outDir + "/difficulty.png", *levels, &error);
  if (ok && cli.text("levels")) {
    // One sheet across the whole map, one of the first levels after the hand-made ones.
    std::vector<int32_t> across, first;
    // Every 59th level, so the three kinds of picture all show up.
    for (int32_t n = 59; n <= 2400; n += 59) across.push_back(n);
    for (int32_t n = 13; n < 13 + 40; ++n) first.push_back(n);
    ok = writeContactSheet(*outDir + "/levels_across_the_map.png", thumbnails(*cli.text("levels"), *levels, across),
                           SHEET_COLUMNS, THUMB_SCALE, &error) &&
         writeContactSheet(*outDir + "/levels_13_to_52.png", thumbnails(*cli.text("levels"), *levels, first),
                           SHEET_COLUMNS, THUMB_SCALE, &error);
  }
  if (!ok) {
    std::cerr << "levelgen report: " << error << "\n";
    return EXIT_FAULTS;
  }
  std::cout << "levelgen report: wrote " << *outDir << "/difficulty.{csv,md,png}"
            << (cli.text("levels") ? " and the contact sheets" : "") << "\n";
  return 0;
}
