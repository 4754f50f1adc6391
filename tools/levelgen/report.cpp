/*
 * Reads the generator's JSON summary back into LevelSummary records and renders them as CSV, as a
 * Markdown digest and as a PNG plot. The three renderers share no state and only read the vector,
 * so they can run in any order once readSummary has succeeded. The digest and the plot also call
 * baseWinRate, so both show the tuning curve as the program computes it now, beside bands and
 * ratings taken from the summary. Challenge levels have their own numbering: the CSV flags them,
 * the digest gives them a separate table and the plot leaves them out.
 */
#include "tools/levelgen/report.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/levelgen/level_file.h"
#include "tools/levelgen/map_lists.h"
#include "game/screens/map_scenes.h"
#include "tools/levelgen/raster.h"

namespace {

// Takes a fraction, not a percentage: 0.4736 gives "47.4 %".
std::string percent(double v) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << v * 100 << " %";
  return out.str();
}

// Running totals for one table row. The extremes start at the opposite ends of 0..1, so the first
// level added replaces both. Means are left to the caller, which must check that levels, or hard
// for hardSum, is not zero before dividing.
struct RangeStats {
  int levels = 0, hard = 0;
  double sum = 0, lowest = 1, highest = 0, hardSum = 0, bandSum = 0;
  int inBand = 0;
  void add(const LevelSummary& s) {
    ++levels;
    sum += s.rating.winRate;
    bandSum += s.band.target;
    lowest = std::min(lowest, s.rating.winRate);
    highest = std::max(highest, s.rating.winRate);
    // The comparison adds 1 or 0; a rate exactly on either edge counts as in the band.
    inBand += s.rating.winRate >= s.band.low && s.rating.winRate <= s.band.high;
    if (s.band.hard) {
      ++hard;
      hardSum += s.rating.winRate;
    }
  }
};

}  // namespace

// All or nothing: one bad record rejects the whole file, and no partial list is returned. error is
// written only on failure.
std::optional<std::vector<LevelSummary>> readSummary(const std::string& path, std::string& error) {
  const auto text = readTextFile(path);
  if (!text) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  // With exceptions turned off, malformed text yields a discarded value, which the next test
  // catches.
  const auto doc = nlohmann::json::parse(*text, nullptr, false);
  // The order matters: indexing a const document by a key it lacks is undefined, so contains has
  // to come first. It is also false for a document that is not an object.
  if (doc.is_discarded() || !doc.contains("levels") || !doc["levels"].is_array()) {
    error = path + ": not a summary written by levelgen generate";
    return std::nullopt;
  }
  std::vector<LevelSummary> out;
  // at() throws on a missing key or a short array and get() on a wrong type, so both end in the
  // single catch below.
  try {
    for (const auto& j : doc["levels"]) {
      LevelSummary s;
      s.number = j.at("level").get<int32_t>();
      s.challenge = j.at("challenge").get<bool>();
      s.handMade = j.at("handMade").get<bool>();
      s.family = j.at("family").get<std::string>();
      s.cards = j.at("cards").get<int>();
      s.pile = j.at("drawCardSize").get<int>();
      s.specials = j.at("specials").get<int>();
      s.depth = j.at("depth").get<int>();
      // The band array is ordered low, target, high.
      s.band.low = j.at("band").at(0).get<double>();
      s.band.target = j.at("band").at(1).get<double>();
      s.band.high = j.at("band").at(2).get<double>();
      s.band.hard = j.at("hard").get<bool>();
      s.band.easing = j.at("easing").get<bool>();
      s.rating.winRate = j.at("winRate").get<double>();
      s.rating.low = j.at("interval").at(0).get<double>();
      s.rating.high = j.at("interval").at(1).get<double>();
      s.provenAfter = j.at("provenAfter").get<int>();
      s.faults = j.at("faults").get<std::vector<std::string>>();
      out.push_back(std::move(s));
    }
  } catch (const nlohmann::json::exception& e) {
    error = path + ": " + e.what();
    return std::nullopt;
  }
  return out;
}

// The header and the row below must list the same columns in the same order. Rates are written as
// fractions and flags as 1 or 0.
std::string difficultyCsv(const std::vector<LevelSummary>& levels) {
  std::ostringstream out;
  out << "level,challenge,handMade,family,cards,drawCardSize,specials,bandLow,target,bandHigh,hard,easing,winRate,"
         "intervalLow,intervalHigh\n";
  for (const LevelSummary& s : levels)
    out << s.number << ',' << (s.challenge ? 1 : 0) << ',' << (s.handMade ? 1 : 0) << ',' << s.family << ','
        << s.cards << ',' << s.pile << ',' << s.specials << ',' << s.band.low << ',' << s.band.target << ','
        << s.band.high << ',' << (s.band.hard ? 1 : 0) << ',' << (s.band.easing ? 1 : 0) << ',' << s.rating.winRate
        << ',' << s.rating.low << ',' << s.rating.high << '\n';
  return out.str();
}

std::string difficultyDigest(const std::vector<LevelSummary>& levels) {
  std::ostringstream out;
  // The figures in this paragraph are literal text and do not follow changes to the tuning code,
  // unlike the table under it, which is computed.
  out << "# Difficulty of the generated levels\n\n"
         "Rated win rate: the visible-card player over the level's rating deals, with every rule of the table "
         "model and no boosters. Each generated level is tuned into its band: the curve below, less 17 points on "
         "hard buttons (at least 22 %), plus 7 points on the level after a hard one; the band is the target "
         "+/- 7 points and never below 12 %.\n\n"
         "| from level | curve |\n|---|---|\n";
  for (int32_t l : {13, 40, 100, 200, 400, 600, 1000, 1500, 2000, 2400})
    out << "| " << l << " | " << percent(baseWinRate(l)) << " |\n";
  out << "\n| levels | count | target (mean) | rated (mean) | lowest | highest | in band | hard | hard rated (mean) |\n"
         "|---|---|---|---|---|---|---|---|---|\n";
  // Both ends are inclusive and the ranges join without gaps: level 50 counts in the second row,
  // level 51 in the third.
  const std::vector<std::pair<int32_t, int32_t>> ranges = {
      {1, 12}, {13, 50}, {51, 100}, {101, 200}, {201, 400}, {401, 600}, {601, 1000}, {1001, 1500}, {1501, 2000},
      {2001, 2400}};
  for (const auto& [a, b] : ranges) {
    RangeStats r;
    for (const LevelSummary& s : levels)
      if (!s.challenge && s.number >= a && s.number <= b) r.add(s);
    // An empty range gets no row; its means would divide by zero.
    if (r.levels == 0) continue;
    out << "| " << a << "-" << b << " | " << r.levels << " | " << percent(r.bandSum / r.levels) << " | "
        << percent(r.sum / r.levels) << " | " << percent(r.lowest) << " | " << percent(r.highest) << " | " << r.inBand
        << " | " << r.hard << " | " << (r.hard ? percent(r.hardSum / r.hard) : "-") << " |\n";
  }
  out << "\n| challenge page | levels | target (mean) | rated (mean) | lowest | highest |\n|---|---|---|---|---|---|\n";
  // Ten challenge levels to a page, counted from 1: numbers 1 to 10 give page 0, 11 gives page 1
  // and 70 gives page 6, the last one listed.
  for (int page = 0; page < 7; ++page) {
    RangeStats r;
    for (const LevelSummary& s : levels)
      if (s.challenge && (s.number - 1) / 10 == page) r.add(s);
    if (r.levels == 0) continue;
    out << "| " << page << " | " << r.levels << " | " << percent(r.bandSum / r.levels) << " | "
        << percent(r.sum / r.levels) << " | " << percent(r.lowest) << " | " << percent(r.highest) << " |\n";
  }
  out << "\nThe level-map lists: each file's hard buttons and rewards follow one pattern, so a file read by "
         "several scenes is right for all of them; its `lv` numbers are those of its first scene.\n\n"
         "| file | buttons | scenes | hard buttons |\n|---|---|---|---|\n";
  for (const MapListFile& f : mapListFiles()) {
    int hard = 0;
    // Summing gives the number of hard buttons as long as difficulty is 0 or 1.
    for (const LvData& d : f.list.list) hard += d.difficulty;
    out << "| " << f.name << " | " << f.buttons << " | " << f.scenes.front();
    if (f.scenes.size() > 1) out << "-" << f.scenes.back() << " (tuned for all)";
    out << " | " << hard << " |\n";
  }
  return out.str();
}

// Later drawing covers earlier drawing, so the order is grid, bands, curve, level dots, then axes
// and legend. Saving is the only step whose failure is returned.
bool writeCurvePlot(const std::string& path, const std::vector<LevelSummary>& levels, std::string* error) {
  constexpr int W = 1600, H = 720, LEFT = 70, RIGHT = 30, TOP = 50, BOTTOM = 60;
  Raster plot(W, H, {252, 252, 248});
  const double plotW = W - LEFT - RIGHT, plotH = H - TOP - BOTTOM;
  // Level 1 lands on the left margin and MAP_LEVEL_COUNT on the right one. level is a double,
  // which keeps the division from truncating to whole numbers.
  auto px = [&](double level) { return LEFT + (level - 1) / (MAP_LEVEL_COUNT - 1) * plotW; };
  // Flipped because y grows downwards: with 610 pixels of plot height, rate 1 is at y 50, 0.5 at
  // 355 and 0 at 660.
  auto py = [&](double rate) { return TOP + (1 - rate) * plotH; };
  const Rgb grid{225, 225, 218}, ink{50, 50, 50}, band{190, 225, 190}, curve{40, 120, 50}, dot{50, 90, 200},
      hard{210, 50, 50};
  for (int r = 0; r <= 10; ++r) {
    plot.line(LEFT, py(r / 10.0), W - RIGHT, py(r / 10.0), grid);
    const std::string label = std::to_string(r * 10) + "%";
    // Right-aligned 8 pixels left of the axis. At scale 2 the font is 14 pixels high, so moving up
    // 7 centres the label on its grid line.
    plot.text(LEFT - 8 - Raster::textWidth(label, 2), static_cast<int>(py(r / 10.0)) - 7, label, ink, 2);
  }
  // Levels start at 1, so the first mark, 0, is drawn and labelled as 1; the next are 200, 400 and
  // so on.
  for (int l = 0; l <= MAP_LEVEL_COUNT; l += 200) {
    const double x = px(std::max(1, l));
    plot.line(x, TOP, x, H - BOTTOM, grid);
    const std::string label = std::to_string(std::max(1, l));
    plot.text(static_cast<int>(x) - Raster::textWidth(label, 2) / 2, H - BOTTOM + 10, label, ink, 2);
  }
  // Bands get their own pass, so that no band can paint over a neighbouring level's dot.
  for (const LevelSummary& s : levels) {
    if (s.challenge) continue;
    const double x = px(s.number);
    plot.line(x, py(s.band.high), x, py(s.band.low), band);
  }
  for (int32_t l = 13; l < MAP_LEVEL_COUNT; l += 2) plot.line(px(l), py(baseWinRate(l)), px(l + 2), py(baseWinRate(l + 2)), curve, 2);
  for (const LevelSummary& s : levels) {
    if (s.challenge) continue;
    const int x = static_cast<int>(px(s.number)), y = static_cast<int>(py(s.rating.winRate));
    // The square is 2r + 1 wide: 5 pixels for a hard level, 3 for the others.
    const int r = s.band.hard ? 2 : 1;
    plot.fillRect(x - r, y - r, x + r + 1, y + r + 1, s.band.hard ? hard : dot);
  }
  plot.line(LEFT, TOP, LEFT, H - BOTTOM, ink);
  plot.line(LEFT, H - BOTTOM, W - RIGHT, H - BOTTOM, ink);
  plot.text(LEFT, 14, "RATED WIN RATE BY LEVEL", ink, 3);
  // The legend runs left to right from x = 950. text returns the width it drew, so each step
  // leaves x at the end of the last label, and the next swatch starts 20 pixels further on.
  int x = W - RIGHT - 620;
  plot.fillRect(x, 18, x + 16, 30, band);
  x += 22 + plot.text(x + 22, 18, "BAND", ink, 2);
  plot.fillRect(x + 20, 23, x + 36, 26, curve);
  x += 42 + plot.text(x + 42, 18, "CURVE", ink, 2);
  plot.fillRect(x + 20, 21, x + 26, 27, dot);
  x += 32 + plot.text(x + 32, 18, "LEVEL", ink, 2);
  plot.fillRect(x + 20, 20, x + 28, 28, hard);
  plot.text(x + 34, 18, "HARD LEVEL", ink, 2);
  plot.text(W / 2 - 40, H - 26, "LEVEL", ink, 2);
  return plot.savePng(path, error);
}
