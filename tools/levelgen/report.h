#pragma once
// The difficulty report: the generator's summary read back, the curve as a
// table (CSV of every level, a Markdown digest by level ranges with the bands
// written out) and as a PNG plot (rated win rate by level over its band, hard
// levels marked), and contact sheets of level thumbnails.
#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/generation.h"

// The summary file as the generator wrote it, or the reason it cannot be read.
std::optional<std::vector<LevelSummary>> readSummary(const std::string& path, std::string& error);

std::string difficultyCsv(const std::vector<LevelSummary>& levels);
std::string difficultyDigest(const std::vector<LevelSummary>& levels);
bool writeCurvePlot(const std::string& path, const std::vector<LevelSummary>& levels, std::string* error = nullptr);
