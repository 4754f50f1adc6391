#include "tools/levelgen/level_rater.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "game/table/engine_rule_random.h"
#include "game/table/rules/pre_level_step.h"
#include "game/table/rules/table_model.h"
#include "game/table/rules/table_timeline.h"
#include "game/table/rules/visible_player.h"

namespace {

struct Totals {
  int wins = 0;
  long cardsLeft = 0;
  long drawsLeft = 0;
};

}  // namespace

uint64_t dealSeed(uint64_t seed, int deal) { return seed + static_cast<uint64_t>(deal); }

DealOutcome playDealWith(const MapData& map, int32_t level, uint64_t seed, int deal, bool preLevelStep,
                         const DealPlayer& player) {
  engine::Random stream(dealSeed(seed, deal));
  EngineRuleRandom random(stream);
  TableModel model(random, level);
  model.setFirstHitType();
  model.deal(map, false);
  // The table's own timeline turns the cards and runs every reaction, as the
  // screen does, and the pre-level step rolls as the screen's does (a player
  // without a win streak gets no tools; a challenge level has no such step),
  // so the deal is the very game the bot plays with that seed.
  TableTimeline timeline(model);
  timeline.openingFlip([level, preLevelStep, &random] {
    if (preLevelStep) choosePreLevelStep(level, random);
  });
  timeline.settle();
  while (!model.boardCleared()) {
    const PlayerMove move = player.choose(model);
    if (move.kind == PlayerMove::Kind::None) break;
    if (move.kind == PlayerMove::Kind::Play)
      timeline.tap(move.card);
    else
      timeline.draw();
    timeline.settle();
    if (player.moved) player.moved(model, move);
  }
  // The level's own pile cards taken however they went: draws, the opening
  // card and the cards a broken chain brings in. Cards the meter's rewards and
  // +2 cards put into the pile during play are not the level's (they are
  // numbered after the tableau and the level's pile).
  const std::vector<CardId>& pile = model.pile();
  const auto firstAdded = static_cast<CardId>(map.gameCardList.size()) + map.drawCardSize;
  const auto ownLeft = static_cast<int>(std::count_if(pile.begin(), pile.end(), [firstAdded](CardId id) { return id < firstAdded; }));
  return {model.boardCleared(), model.cardsLeft(), static_cast<int>(pile.size()), map.drawCardSize - ownLeft};
}

DealOutcome playDeal(const MapData& map, int32_t level, uint64_t seed, int deal) {
  return playDealWith(map, level, seed, deal, true, {[](const TableModel& model) { return chooseVisibleMove(model); }, nullptr});
}

void wilsonInterval(int wins, int deals, double& low, double& high) {
  low = high = 0;
  if (deals <= 0) return;
  const double n = deals, p = wins / n, z = 1.96;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  low = std::max(0.0, centre - half);
  high = std::min(1.0, centre + half);
}


Rating rateLevel(const MapData& map, int32_t level, const RatingOptions& options) {
  std::vector<Totals> totals(static_cast<size_t>(std::max(1, options.threads)));
  forEachDeal(options.deals, options.threads, [&](int t, int deal) {
    Totals& sum = totals[static_cast<size_t>(t)];
    const DealOutcome o = playDeal(map, level, options.seed, deal);
    sum.wins += o.won ? 1 : 0;
    sum.cardsLeft += o.cardsLeft;
    sum.drawsLeft += o.drawsLeft;
  });
  Totals all;
  for (const Totals& t : totals) {
    all.wins += t.wins;
    all.cardsLeft += t.cardsLeft;
    all.drawsLeft += t.drawsLeft;
  }
  Rating r;
  r.deals = options.deals;
  r.wins = all.wins;
  if (r.deals == 0) return r;
  const double n = r.deals;
  r.winRate = all.wins / n;
  wilsonInterval(all.wins, r.deals, r.low, r.high);
  r.meanCardsLeft = static_cast<double>(all.cardsLeft) / n;
  r.meanDrawsLeft = static_cast<double>(all.drawsLeft) / n;
  return r;
}

PileCurve pileCurve(const MapData& map, int32_t level, uint64_t seed, int deals, int threads) {
  PileCurve curve;
  curve.needed.assign(static_cast<size_t>(deals), 0);
  forEachDeal(deals, threads, [&](int, int deal) {
    const DealOutcome o = playDeal(map, level, seed, deal);
    curve.needed[static_cast<size_t>(deal)] = o.won ? o.cardsDrawn : map.drawCardSize + 1;
  });
  return curve;
}

double PileCurve::winRate(int drawCardSize) const {
  if (needed.empty()) return 0;
  const auto won = std::count_if(needed.begin(), needed.end(), [drawCardSize](int n) { return n <= drawCardSize; });
  return static_cast<double>(won) / static_cast<double>(needed.size());
}
