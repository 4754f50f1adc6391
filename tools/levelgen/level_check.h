#pragma once
// The rules one level file keeps, in one place: `levelgen check` holds every
// built level to them, `levelgen check --file` a single hand-made one, and the
// level editor shows them live. A level keeps the layout rules, the special
// card schedule of the level it is played as, sets no member the game does
// not read, and has a deal the exact solver wins: its own deal when every
// card is fixed, else one of the sampled deals of its proof.
#include <cstdint>
#include <string>
#include <vector>

#include "game/table/rules/deal_solver.h"
#include "game/table/rules/map_data.h"

struct LevelRules {
  int32_t number = 1;      // what the file's level field must say
  int32_t rulesLevel = 1;  // the map level whose rules it is played under
  bool challenge = false;
  bool generated = false;  // held to the generator's own promises too (its card count)
};

// How the level's winnable deal was looked for and what came of it.
struct LevelProofVerdict {
  enum class Kind { Proven, NotProven, FixedWon, FixedLost, FixedUndecided };
  Kind kind = Kind::NotProven;
  int tries = 0;        // sampled deals drawn (a fixed deal: 1)
  uint64_t states = 0;  // solver states searched
  std::string error;    // why the fixed deal could not be searched at all
  bool won() const { return kind == Kind::Proven || kind == Kind::FixedWon; }
};

struct LevelCheck {
  std::vector<std::string> faults;  // each a sentence naming the cards or members
  LevelProofVerdict proof;
};

// A fully fixed deal is solved once within this many states.
constexpr uint64_t FIXED_DEAL_STATES = 2'000'000;

LevelCheck checkLevel(const MapData& map, const LevelRules& rules, DealSolver& solver);
// "proven winnable (deal 3 of the proof)", "the fixed deal is won", ...
std::string proofText(const LevelProofVerdict& proof);
