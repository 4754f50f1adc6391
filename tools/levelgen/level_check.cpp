/*
 * Holds one level to its layout, schedule, unread-member and card count rules, then looks for a
 * winnable deal. Faults from each step are appended to one list, so a level with several problems
 * reports them together. The proof step chooses its search by whether the map has open cards, and
 * its verdict is returned even when it is a win. A verdict that is not a win is also turned into a
 * sentence and joins the faults.
 */
#include "tools/levelgen/level_check.h"

#include "game/table/rules/fixed_deal.h"
#include "game/table/rules/layout_rules.h"
#include "tools/levelgen/card_kind_schedule.h"
#include "tools/levelgen/level_builder.h"

namespace {

constexpr int FEWEST_CARDS = 20;
constexpr int MOST_CARDS = 46;

// The seed depends only on the number and the challenge flag and the effort is the default one, so
// repeated checks of a level draw the same series of deals.
LevelProofVerdict proofOf(const MapData& map, const LevelRules& rules, DealSolver& solver) {
  using Kind = LevelProofVerdict::Kind;
  if (!openCardsOf(map).any()) {
    const SolveResult r = solver.solve(map, rules.rulesLevel, {.maxStates = FIXED_DEAL_STATES});
    // Anything but a clear win or loss counts as undecided. The error travels along so that
    // proofText can tell a search that could not run from one that ended without an answer.
    const Kind kind = r.verdict == SolveVerdict::Won    ? Kind::FixedWon
                      : r.verdict == SolveVerdict::Lost ? Kind::FixedLost
                                                        : Kind::FixedUndecided;
    return {kind, 1, r.states, r.error};
  }
  const LevelProof p = proveLevel(map, rules.rulesLevel, proofSeed(rules.number, rules.challenge), solver);
  return {p.proven ? Kind::Proven : Kind::NotProven, p.tries, p.states, ""};
}

}  // namespace

LevelCheck checkLevel(const MapData& map, const LevelRules& rules, DealSolver& solver) {
  LevelCheck out;
  std::vector<std::string>& faults = out.faults;
  if (map.level != rules.number) faults.push_back("its level field says " + std::to_string(map.level));
  for (const std::string& f : layoutFaults(map)) faults.push_back(f);
  for (const std::string& f : scheduleFaults(map, rules.rulesLevel)) faults.push_back(f);
  for (const CardData& d : map.gameCardList)
    if (d.direction != 0 || d.group != 0 || d.position.z != 0)
      faults.push_back("card " + std::to_string(d.key) + " sets a member the game does not read");
  const auto cards = static_cast<int>(map.gameCardList.size());
  // Both ends are allowed: 20 and 46 cards pass, 19 and 47 do not. Levels not marked as generated
  // may have another count.
  if (rules.generated && (cards < FEWEST_CARDS || cards > MOST_CARDS))
    faults.push_back(std::to_string(cards) + " tableau cards, not " + std::to_string(FEWEST_CARDS) + " to " +
                     std::to_string(MOST_CARDS));
  out.proof = proofOf(map, rules, solver);
  if (!out.proof.won()) faults.push_back(proofText(out.proof));
  return out;
}

std::string proofText(const LevelProofVerdict& proof) {
  using Kind = LevelProofVerdict::Kind;
  switch (proof.kind) {
    case Kind::Proven:
      return "proven winnable (sampled deal " + std::to_string(proof.tries) + ")";
    case Kind::NotProven:
      return "no sampled deal is proven winnable";
    case Kind::FixedWon:
      return "the fixed deal is won";
    case Kind::FixedLost:
      return "the fixed deal cannot be won";
    case Kind::FixedUndecided:
      break;
  }
  // Only the undecided kind gets here. An error takes precedence, since a state count would say
  // nothing about a search that could not be made.
  if (!proof.error.empty()) return "the fixed deal cannot be searched: " + proof.error;
  return "the fixed deal is undecided after " + std::to_string(proof.states) + " states";
}
