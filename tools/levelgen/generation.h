#pragma once
// The whole content in one run: map levels 1..2400 ("Maps/mapN.json", the
// hand-made ones left to the build's copies and only rated here), the 70
// challenge layouts ("challenge_maps/mapN.json"), the 16 level-map lists
// ("data/lv_da_....json") and the manifest of what each level is, over threads. Every level has its own seed from
// the run's seed and its number, so the bytes never depend on the threads.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/levelgen/difficulty_curve.h"
#include "tools/levelgen/level_builder.h"

struct GenerateOptions {
  std::string outDir;        // gets Maps/, challenge_maps/ and data/
  std::string handDir;       // hand-made levels "mapN.json"; empty: none
  std::string summaryPath;   // the per-level summary the report reads; empty: none
  uint64_t seed = 1;
  int threads = 1;
  bool progress = false;     // a progress bar on standard error
  int32_t lastLevel = 2400;  // fewer levels for quick runs and tests
  int32_t lastChallenge = 70;
  BuildEffort effort;
};

struct LevelSummary {
  int32_t number = 0;
  bool challenge = false;
  bool handMade = false;
  std::string family;
  int cards = 0;
  int pile = 0;
  int specials = 0;
  int depth = 0;
  DifficultyBand band;
  Rating rating;
  int provenAfter = 0;
  std::vector<std::string> faults;
};

struct GenerationResult {
  std::vector<LevelSummary> levels;  // map levels, then challenge levels
  std::vector<std::string> errors;   // files that could not be read or written
  int faultyLevels() const;
};

// The numbers of the hand-made levels in `handDir` ("map12.json" -> 12).
std::set<int32_t> handMadeLevels(const std::string& handDir);
GenerationResult generateContent(const GenerateOptions& options);
// The summary as JSON text (what the report and the tests read).
std::string summaryText(const GenerationResult& result);
