#pragma once
// The exact solver: decides whether a fully fixed deal (every tableau value
// and every pile card known) can be cleared without boosters. It plays the
// table's rules (the match rule, cover lists, the rank steps of arrow cards,
// the reactions of +2, coin, chained, ice and hammer cards) in a stricter
// game: no combo-meter rewards, no help card and no cards from +2 cards, so a
// deal it wins can be won in play. Depth-first search over a compact state
// with a transposition table; one solver is reused deal after deal.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct MapData;

struct SolverMove {
  enum class Kind { Play, Draw };
  Kind kind = Kind::Draw;
  int32_t key = -1;  // the tableau card tapped (a chained card's tap breaks its chain)
};

enum class SolveVerdict { Won, Lost, Unknown };

struct SolveLimits {
  uint64_t maxStates = 0;  // 0: no limit
  double seconds = 0;      // 0: no limit
};

struct SolveResult {
  SolveVerdict verdict = SolveVerdict::Unknown;
  std::vector<SolverMove> moves;  // the winning line, when won
  uint64_t states = 0;            // states entered
  std::string error;              // the deal cannot be solved as given (open cards, too many cards)

  bool won() const { return verdict == SolveVerdict::Won; }
};

const char* verdictName(SolveVerdict verdict);
// "play 12", "draw"
std::string moveText(const SolverMove& move);

// The most tableau cards the solver's state holds.
constexpr int32_t SOLVER_MAX_CARDS = 64;

class DealSolver {
 public:
  DealSolver();
  ~DealSolver();
  DealSolver(const DealSolver&) = delete;
  DealSolver& operator=(const DealSolver&) = delete;

  // The level number matters for the undo history, which a chain break falls back on.
  SolveResult solve(const MapData& fixedMap, int32_t level, const SolveLimits& limits = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
