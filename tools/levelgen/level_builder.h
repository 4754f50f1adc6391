#pragma once
// Makes one level: a picture from its family, the special cards of its
// schedule, then tuning until the rated win rate falls in the level's band
// (the pile size first, the special cards and the layout's depth when the
// pile alone cannot get there), and a deal the exact solver proves winnable.
#include <cstdint>
#include <string>
#include <vector>

#include "game/table/rules/deal_solver.h"
#include "game/table/rules/map_data.h"
#include "tools/levelgen/difficulty_curve.h"
#include "tools/levelgen/level_rater.h"

// One level to build: which file, under which rules, how hard, from which seed.
struct LevelOrder {
  int32_t number = 0;      // the file's level (a map level, or a challenge number)
  int32_t rulesLevel = 0;  // the main level whose rules it is played under
  bool challenge = false;
  DifficultyBand band;
  uint64_t seed = 1;
  int firstFamily = 0;  // the attempt of its group's families drawn first
};

struct BuiltLevel {
  MapData map;
  Rating rating;
  std::string family;
  int depth = 0;
  int specials = 0;        // special tableau cards
  int provenAfter = 0;     // sampled deals drawn until one was proven winnable
  std::vector<std::string> faults;  // what the tuning could not reach
};

// How the pile and rating work is sized; the defaults are the build's.
struct BuildEffort {
  int deals = 400;             // deals per rating
  int proofDeals = 60;            // sampled deals to try for a proof
  uint64_t proofStates = 40000;   // states per sampled deal: a deal that needs more is skipped
  // The pile curve only aims the ratings, which check it: half their deals do.
  int curveDeals() const { return deals > 1 ? deals / 2 : 1; }
};

BuiltLevel buildLevel(const LevelOrder& order, DealSolver& solver, const BuildEffort& effort = {});

// The proof of a level: the first sampled deal of its series the solver wins
// within the effort's budget (the checker repeats exactly this search).
struct LevelProof {
  bool proven = false;
  int tries = 0;
  uint64_t states = 0;
};
LevelProof proveLevel(const MapData& map, int32_t rulesLevel, uint64_t seed, DealSolver& solver,
                      const BuildEffort& effort = {});
// The seed a level's proof deals are drawn from.
uint64_t proofSeed(int32_t number, bool challenge);

// The family of pictures a level is drawn from; neighbours never share one.
std::string familyForLevel(int32_t number, bool challenge, int attempt);
