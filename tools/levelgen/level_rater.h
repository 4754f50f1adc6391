#pragma once
// Rates a level by play: many random deals, each dealt by the game's deck
// rules on the table model and played by the visible-card player (the
// autoplay bot's own) with every rule of the model (special cards, the combo
// meter) and no boosters. The deals are spread over threads, but each deal's
// stream depends only on the seed and its number, so a rating is the same
// whatever the thread count.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "game/table/rules/map_data.h"
#include "game/table/rules/table_model.h"
#include "game/table/rules/visible_player.h"

struct DealOutcome {
  bool won = false;
  int cardsLeft = 0;  // tableau cards still on the table at the end
  int drawsLeft = 0;  // pile cards not drawn (the level's and any added in play)
  int cardsDrawn = 0; // the level's own pile cards taken, the opening card included
};

struct Rating {
  int deals = 0;
  int wins = 0;
  double winRate = 0;
  double low = 0, high = 0;  // 95 % interval of the win rate (Wilson)
  double meanCardsLeft = 0;
  double meanDrawsLeft = 0;
};

struct RatingOptions {
  int deals = 400;
  uint64_t seed = 1;
  int threads = 1;
};

// Who plays a deal: the move on the table, and (if set) what it hears after each of its moves.
struct DealPlayer {
  std::function<PlayerMove(const TableModel&)> choose;
  std::function<void(const TableModel&, const PlayerMove&)> moved;
};

// One deal of the level, number `deal` of the seed's series, played by the
// visible-card player after the map's pre-level step.
DealOutcome playDeal(const MapData& map, int32_t level, uint64_t seed, int deal);
// The same deal played by `player`; a challenge level has no pre-level step.
DealOutcome playDealWith(const MapData& map, int32_t level, uint64_t seed, int deal, bool preLevelStep,
                         const DealPlayer& player);
// The 95 % interval (Wilson) of a rate of `wins` in `deals`.
void wilsonInterval(int wins, int deals, double& low, double& high);

// Runs `job(thread, deal)` for every deal, split over the threads by deal number.
template <class Job>
void forEachDeal(int deals, int threads, Job job) {
  threads = std::max(1, std::min(threads, deals));
  if (threads == 1) {
    for (int deal = 0; deal < deals; ++deal) job(0, deal);
    return;
  }
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&job, t, threads, deals] {
      for (int deal = t; deal < deals; deal += threads) job(t, deal);
    });
  for (std::thread& th : pool) th.join();
}
Rating rateLevel(const MapData& map, int32_t level, const RatingOptions& options);
// The stream seed of one deal of a series: deal d of seed S is the game
// `patience --level N --seed S+d --autoplay` plays.
uint64_t dealSeed(uint64_t seed, int deal);

// How many pile cards each deal needs to be won, played with a pile deeper
// than any level's: a deal won with D cards is won by the same moves with
// more, so one pass gives the win rate for every pile size (exactly, as long
// as nothing adds cards to the pile during play: the meter's rewards and +2
// cards do, so the final rating checks).
struct PileCurve {
  std::vector<int> needed;  // by deal; above the pile played with when it was not won
  double winRate(int drawCardSize) const;
};
PileCurve pileCurve(const MapData& map, int32_t level, uint64_t seed, int deals, int threads);
