/*
 * Builds a challenge level once per family, plays each non-empty result against the shared streak,
 * and returns the best-scoring one.
 */
#include "tools/levelgen/challenge_layout.h"

#include "tools/levelgen/challenge_rating.h"
#include "tools/levelgen/seeds.h"

namespace {

// How many builds, each from the next family of the level's group.
constexpr int LAYOUT_CHOICES = 12;

}  // namespace

const std::vector<TargetData>& layoutStreak() {
  static const std::vector<TargetData> streak = {
      {ColorType::Red, 0}, {ColorType::Red, 0}, {ColorType::Black, 0}, {ColorType::Black, 0}, {ColorType::Red, 0}};
  return streak;
}

BuiltLevel buildChallengeLevel(LevelOrder order, DealSolver& solver, const BuildEffort& effort) {
  BuiltLevel best;
  int bestWins = -1;
  for (int choice = 0; choice < LAYOUT_CHOICES; ++choice) {
    order.firstFamily = choice;
    BuiltLevel built = buildLevel(order, solver, effort);
    // If every build comes out empty, the default-constructed level is returned.
    if (built.map.gameCardList.empty()) continue;
    const bool sound = built.faults.empty();
    const TargetRating r = rateChallenge(built.map, order.rulesLevel, layoutStreak(),
                                         {.deals = effort.deals, .seed = mixSeed(order.seed, 77), .threads = 1});
    // A layout without faults always beats one with them.
    const int wins = r.challenge.wins + (sound ? effort.deals + 1 : 0);
    // With 100 deals, a faultless build without a win scores 101 and still beats a faulty one that
    // won all 100. On a tie the earlier family stays.
    if (wins > bestWins) {
      bestWins = wins;
      best = std::move(built);
    }
  }
  return best;
}
