#pragma once
// The checker of built content: every map level and challenge layout is read
// with the game's parser and must keep the layout rules (cover lists equal
// to the geometry, plain overlaps, the board area), the special-card schedule
// and a deal the solver proves winnable; the level-map lists must match the
// scenes' buttons with a chest on each scene's last one; the build's manifest
// says which levels are hand-made, and no two neighbours share a family; the
// challenge track's configurations hold their format, and each challenge
// level rated with its target reaches the bar.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct CheckReport {
  std::vector<std::string> malformed;  // files that could not be read as their format says
  std::vector<std::string> faults;     // rules the content breaks, each naming the file
  int filesChecked = 0;
};

struct CheckOptions {
  std::string dir;      // holds Maps/, challenge_maps/ and data/
  std::string handDir;  // more hand-made levels than the manifest names, held to the rules of hand-made files
  std::string summary;  // the generator's summary: every level's rating is held to its band too
  int threads = 1;
  int32_t lastLevel = 2400;
  int32_t lastChallenge = 70;
  // The challenge track's configurations (ChallengeConfig0.json .., reward0.json ..); empty: not checked.
  std::string configDir;
  // With the configurations, each challenge level is rated over this many
  // deals with its target and must reach the bar (0: not rated).
  int targetDeals = 0;
};

CheckReport checkContent(const CheckOptions& options);
// The ratings of the generator's summary: none below the lowest win rate, every tuned level inside its band.
std::vector<std::string> ratingFaults(const std::string& summaryPath, const std::set<int32_t>& handMade,
                                      std::vector<std::string>& malformed);
// The challenge track's configurations and, with targetDeals, every challenge level's rate against the bar.
std::vector<std::string> challengeTrackFaults(const CheckOptions& options);
// The level-map lists alone.
std::vector<std::string> mapListFaults(const std::string& dataDir, std::vector<std::string>& malformed);
