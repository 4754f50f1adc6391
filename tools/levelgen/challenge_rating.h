#pragma once
// The challenge track as the level designer rates and checks it: the seven
// pages' configurations read from their folder (each fault named by file and
// field), and a challenge level rated by play with its target: the visible
// player's plain win rate, and the target player's board, target and
// challenge rates (the board cleared and the target met in one game).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/table/rules/challenge_config.h"
#include "game/table/rules/map_data.h"
#include "tools/levelgen/level_rater.h"

// Every challenge level's challenge rate must reach this at the low end of its 95 % interval.
inline constexpr double CHALLENGE_RATE_BAR = 0.30;

struct ChallengeConfigs {
  std::array<ChallengeConfig, CHALLENGE_PAGES> pages;
  std::array<RewardConfig, CHALLENGE_PAGES> gifts;
};

// Reads "ChallengeConfig0.json".."6" and "reward0.json".."6" from `dir`;
// nullopt when any is missing or faulty, with one line per file in `faults`.
std::optional<ChallengeConfigs> readChallengeConfigs(const std::string& dir, std::vector<std::string>& faults);

struct RateShare {
  int wins = 0;
  double rate = 0;
  double low = 0, high = 0;  // its 95 % interval
};

struct TargetRating {
  int deals = 0;
  RateShare plain;      // the visible-card player's board, no target in mind
  RateShare board;      // the target player's board
  RateShare target;     // the target player met the target
  RateShare challenge;  // both in one game
};

// Challenge levels are played without a pre-level step, from the same deals as rateLevel.
TargetRating rateChallenge(const MapData& map, int32_t level, const std::vector<TargetData>& target,
                           const RatingOptions& options);
