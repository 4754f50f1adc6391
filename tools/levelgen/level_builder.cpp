#include "tools/levelgen/level_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "game/table/engine_rule_random.h"
#include "game/table/rules/winnable_deal.h"
#include "tools/levelgen/layout_families.h"
#include "tools/levelgen/layout_weave.h"
#include "tools/levelgen/seeds.h"
#include "tools/levelgen/card_kind_schedule.h"

namespace {

constexpr int32_t SMALLEST_PILE = 8;
constexpr int32_t LARGEST_PILE = 40;
// A level that needs more than this to reach its band gets an easier picture first.
constexpr int32_t COMFORTABLE_PILE = 32;
// A challenge level gets its easier board from the picture rather than from a
// long pile: an open picture is also one with long runs for its streak.
constexpr int32_t COMFORTABLE_CHALLENGE_PILE = 20;
constexpr int TUNING_ROUNDS = 8;

// The families by look: filled shapes, circle pictures, built structures.
std::vector<std::vector<std::string>> familyGroups() {
  std::vector<std::vector<std::string>> groups(3);
  std::vector<LayoutFamily> shapes, radial, built;
  addShapeFamilies(shapes);
  addRadialFamilies(radial);
  addStructureFamilies(built);
  for (const auto& f : shapes) groups[0].push_back(f.name);
  for (const auto& f : radial) groups[1].push_back(f.name);
  for (const auto& f : built) groups[2].push_back(f.name);
  return groups;
}

int targetCards(int32_t level, const DifficultyBand& band, Chance& chance) {
  const double grown = 22 + 10 * (1 - std::exp(-(level - 13) / 300.0));
  return std::clamp(static_cast<int>(std::lround(grown + chance.uniform(-4, 4))) + (band.hard ? 3 : 0), 20, 45);
}

int targetDepth(int32_t level, Chance& chance) {
  if (level < 60) return 1;
  if (level < 400) return chance.chance(0.75) ? 2 : 1;
  return chance.chance(0.3) ? 3 : 2;
}

MapData levelOf(const LevelOrder& order, const std::vector<CardData>& cards, const SpecialPlan& plan, int32_t pile) {
  MapData map;
  map.level = order.number;
  map.stars = {49, 73, 96};
  map.drawCardSize = pile;
  map.drawCardList = drawListFor(plan, pile);
  map.gameCardList = cards;
  return map;
}

// The pile size whose win rate comes nearest the target.
int32_t bestPile(const PileCurve& curve, double target) {
  int32_t best = SMALLEST_PILE;
  double bestMiss = 2;
  for (int32_t d = SMALLEST_PILE; d <= LARGEST_PILE; ++d) {
    const double miss = std::fabs(curve.winRate(d) - target);
    if (miss < bestMiss - 1e-9) {
      bestMiss = miss;
      best = d;
    }
  }
  return best;
}

}  // namespace

namespace {

// The group of families a level draws from: shape, circle picture,
// structure, in turn, so neighbours never share a look.
const std::vector<std::string>& groupOf(int32_t n) {
  static const std::vector<std::vector<std::string>> groups = familyGroups();
  return groups[static_cast<size_t>(n % 3)];
}

int32_t numberInTurn(int32_t number, bool challenge) { return number + (challenge ? 7919 : 0); }

}  // namespace

std::string familyForLevel(int32_t number, bool challenge, int attempt) {
  const int32_t n = numberInTurn(number, challenge);
  const int g = n % 3;
  const int32_t index = n / 3 + attempt;
  const auto& group = groupOf(n);
  const auto size = static_cast<int32_t>(group.size());
  // Each round through the group's families has an order of its own.
  std::vector<std::string> round = group;
  Chance chance(mixSeed(static_cast<uint64_t>(index / size), static_cast<uint64_t>(g) + (challenge ? 17 : 0)));
  for (size_t i = round.size(); i > 1; --i)
    std::swap(round[i - 1], round[static_cast<size_t>(chance.between(0, static_cast<int>(i) - 1))]);
  return round[static_cast<size_t>(index % size)];
}

uint64_t proofSeed(int32_t number, bool challenge) { return mixSeed(static_cast<uint64_t>(number), challenge ? 2 : 1); }

LevelProof proveLevel(const MapData& map, int32_t rulesLevel, uint64_t seed, DealSolver& solver,
                      const BuildEffort& effort) {
  engine::Random stream(seed);
  EngineRuleRandom random(stream);
  const WinnableDeal found =
      findWinnableDeal(map, rulesLevel, random, solver, {.maxDeals = effort.proofDeals, .statesPerDeal = effort.proofStates});
  return {found.deal.has_value(), found.tries, found.states};
}

namespace {

// The longest chain of covers a level's picture may have: early levels are
// shallow, so they are cleared mostly with their own pile.
int deepestChain(int32_t level, bool hard) {
  const int chain = level < 150 ? 4 : level < 400 ? 5 : 6;
  return chain + (hard ? 1 : 0);
}

// Draws the level's picture: its family's, or the next family of its group
// when that one cannot draw the count or would be too deep; the shallowest
// of the group if none fits. It never leaves its group, which no neighbour shares.
FittedLayout drawPicture(const LevelOrder& order, int cards, int depth, int& family, std::string& name) {
  FittedLayout best;
  std::string bestName;
  int bestChain = 1 << 30;
  const auto tries = static_cast<int>(groupOf(numberInTurn(order.number, order.challenge)).size());
  for (int t = 0; t < tries; ++t, ++family) {
    const std::string candidate = familyForLevel(order.number, order.challenge, family);
    FittedLayout drawn = drawLayout(*familyNamed(candidate), {cards, depth, mixSeed(order.seed, 7)});
    if (!drawn.ok()) continue;
    std::vector<std::vector<int32_t>> covers;
    for (const CardData& d : drawn.cards) covers.push_back(d.preCardList);
    const int chain = longestCoverChain(covers);
    if (chain <= deepestChain(order.rulesLevel, order.band.hard)) {
      name = candidate;
      return drawn;
    }
    if (chain < bestChain) {
      bestChain = chain;
      best = std::move(drawn);
      bestName = candidate;
    }
  }
  name = bestName;
  return best;
}

}  // namespace

BuiltLevel buildLevel(const LevelOrder& order, DealSolver& solver, const BuildEffort& effort) {
  BuiltLevel out;
  Chance chance(order.seed);
  int cards = targetCards(order.challenge ? order.rulesLevel + 40 : order.number, order.band, chance);
  int depth = targetDepth(order.rulesLevel, chance);
  int extra = 0, family = order.firstFamily;
  std::vector<CardData> layout;
  SpecialPlan plan;
  int32_t pile = SMALLEST_PILE;
  const uint64_t rateSeed = mixSeed(order.seed, 99);
  BuiltLevel best;
  double bestMiss = 2;
  for (int round = 0; round < TUNING_ROUNDS; ++round) {
    const FittedLayout drawn = drawPicture(order, cards, depth, family, out.family);
    if (!drawn.ok()) {
      out.faults = drawn.faults.empty() ? std::vector<std::string>{"no family could draw the level"} : drawn.faults;
      return out;
    }
    layout = drawn.cards;
    Chance specials(mixSeed(order.seed, 13 + static_cast<uint64_t>(round)));
    plan = planSpecials(order.rulesLevel, static_cast<int>(layout.size()), extra, specials);
    placeSpecials(layout, plan, specials);
    const PileCurve curve =
        pileCurve(levelOf(order, layout, plan, LARGEST_PILE), order.rulesLevel, rateSeed, effort.curveDeals(), 1);
    pile = bestPile(curve, order.band.target);
    out.depth = depth;
    const int32_t comfortable = order.challenge ? COMFORTABLE_CHALLENGE_PILE : COMFORTABLE_PILE;
    if (curve.winRate(comfortable) < order.band.low && round < TUNING_ROUNDS - 1) {
      // Too hard even with the largest pile: fewer special cards, then another picture, then fewer cards.
      if (!plan.tableau.empty() && extra > -6)
        extra -= 2;
      else if (depth > 1)
        --depth;
      else if (round < 3)
        ++family;
      else
        cards = std::max(20, cards - 4);
      continue;
    }
    if (curve.winRate(SMALLEST_PILE) > order.band.high && round < TUNING_ROUNDS - 1) {
      // Too easy even with the smallest pile: more special cards, then a deeper picture, then more cards.
      if (order.rulesLevel >= 15 && extra < 6)
        extra += 2;
      else if (depth < 3)
        ++depth;
      else
        cards = std::min(45, cards + 4);
      continue;
    }
    // The rating of the level as it ships, corrected when anything the curve
    // could not foresee moved it out of the band. Mostly that is the cards
    // the meter puts into the pile at a random place, which a short pile
    // brings up sooner than the curve's long one: the curve, moved by what
    // the rating showed, says how far to go (a card at least).
    BuiltLevel shipped = out;
    int32_t above = SMALLEST_PILE - 1, below = LARGEST_PILE + 1;  // the piles still worth a rating lie between
    for (int step = 0; step < 6 && pile > above && pile < below; ++step) {
      shipped.map = levelOf(order, layout, plan, pile);
      shipped.rating = rateLevel(shipped.map, order.rulesLevel, {.deals = effort.deals, .seed = rateSeed, .threads = 1});
      const double rate = shipped.rating.winRate;
      if (rate >= order.band.low && rate <= order.band.high) break;
      (rate < order.band.low ? above : below) = pile;
      if (below - above < 2) break;  // the band lies between two piles
      const int32_t guess = bestPile(curve, order.band.target - (rate - curve.winRate(pile)));
      pile = std::clamp(guess, above + 1, below - 1);
    }
    const double miss = std::fabs(shipped.rating.winRate - order.band.target);
    if (best.map.gameCardList.empty() || miss < bestMiss) {
      best = shipped;
      bestMiss = miss;
    }
    const bool inBand = shipped.rating.winRate >= order.band.low && shipped.rating.winRate <= order.band.high;
    if (inBand) break;
    // One pile card moves it across the whole band: one special card more or less, placed anew.
    extra += shipped.rating.winRate < order.band.low ? -1 : 1;
  }
  out = best;
  const LevelProof proof = proveLevel(out.map, order.rulesLevel, proofSeed(order.number, order.challenge), solver, effort);
  out.provenAfter = proof.tries;
  for (const CardData& d : out.map.gameCardList) out.specials += d.specialType != 0;
  if (!proof.proven) out.faults.push_back("no sampled deal was proven winnable");
  if (out.rating.winRate < order.band.low || out.rating.winRate > order.band.high)
    out.faults.push_back("rated " + std::to_string(out.rating.winRate) + ", outside its band");
  if (out.rating.winRate < LOWEST_WIN_RATE) out.faults.push_back("rated below the lowest win rate");
  return out;
}
