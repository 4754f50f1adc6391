// AutoplayBot on the bare table model: the same moves and boosters as on
// screen, with the screen's random draws in the screen's order, so a level
// played here ends as the animated game does.
#include "game/table/autoplay_bot.h"

#include "game/table/rules/game_config.h"
#include "game/table/game_grade.h"
#include "game/table/rules/pre_level_step.h"
#include "game/table/rules/rule_random.h"
#include "game/table/rules/table_timeline.h"

namespace {

constexpr int32_t FIRST_UNDO_TIP_LEVEL = 3;
constexpr int32_t FIRST_WILD_LEVEL = 5;
constexpr int32_t FREE_WILD_LEVEL = 5;

// The bot's coins and boosters on the bare model, with the screen's free
// tutorial uses: the first +5, the level-5 wild, and the undo a draw past a
// playable card offers.
struct ModelPurse {
  ModelPurse(const BotSetup& setup, int32_t level)
      : level(level), coins(setup.coins), owned(setup.owned),
        startCost{GameConfig::getUndoByLv(level), GameConfig::getWildByLv(level), GameConfig::getAdd5ByLv(level)},
        undoTipSeen(setup.freeUndoUsed), wildFree(level == FREE_WILD_LEVEL && !setup.freeWildUsed),
        add5Free(!setup.freeAdd5Used) {}

  bool isFree(Booster kind) const {
    return (kind == Booster::Undo && undoFree) || (kind == Booster::Wild && wildFree) ||
           (kind == Booster::Add5 && add5Free);
  }

  BoosterOffers offers(const TableModel& model) const {
    BoosterOffers out;
    const bool shown[] = {model.canUndo(), level >= FIRST_WILD_LEVEL, model.pile().empty()};
    for (Booster kind : ALL_BOOSTERS) {
      const size_t i = boosterIndex(kind);
      out[i] = BoosterOffer::of(shown[i], owned[i], isFree(kind), kind, startCost[i], paidUses[i]);
    }
    return out;
  }

  void drew(const TableModel& before) {
    if (level >= FIRST_UNDO_TIP_LEVEL && !undoTipSeen && before.anyPlayable()) undoFree = true;
  }

  void pay(Booster kind) {
    const size_t i = boosterIndex(kind);
    used[i] += 1;
    if (kind == Booster::Wild && wildFree) {
      wildFree = false;
      undoTipSeen = true;  // the play after the free wild ends the tutorial mode
      return;
    }
    if (kind == Booster::Add5 && add5Free) {
      add5Free = false;
      return;
    }
    if (kind == Booster::Undo && undoFree) return;
    const int32_t price = boosterPrice(kind, startCost[i], paidUses[i]);
    if (payBooster(kind, startCost[i], owned[i], coins, paidUses[i]) == BoosterPayment::Coins) spent += price;
  }

  int32_t level;
  int32_t coins;
  std::array<int32_t, BOOSTER_KINDS> owned;
  std::array<int32_t, BOOSTER_KINDS> startCost;
  std::array<int32_t, BOOSTER_KINDS> paidUses{};
  std::array<int, BOOSTER_KINDS> used{};
  int spent = 0;
  bool undoTipSeen;
  bool undoFree = false;
  bool wildFree;
  bool add5Free;
};

}  // namespace

AutoplaySummary AutoplayBot::playOnModel(const MapData& map, int level, RuleRandom& random, const BotSetup& setup) {
  TableModel model(random, level);
  model.setFirstHitType();
  model.deal(map, false);
  TableTimeline timeline(model);
  timeline.add2WaitsForTap = level == GameGrade::ADD2_TIP_LEVEL;
  // The bot turns the video offer down, so its close action runs the
  // pre-level step either way; from level 16 the offer's box draws its roll.
  timeline.openingFlip([&timeline, level, &random, &setup] {
    if (choosePreLevelStep(level, random) == PreLevelStep::VideoOffer && giftBoxRolls(level))
      random.range(0, GIFT_BOX_ROLLS);
    timeline.preLevelStep(setup.winCount, setup.goldPass, setup.openStreakLevel);
  });
  timeline.settle();
  AutoplayBot bot(BotGoal::ClearBoard, setup.boosters);
  ModelPurse purse(setup, level);
  while (!model.boardCleared()) {
    const BotMove move = bot.nextMove(model, purse.offers(model), purse.coins);
    if (move.kind == BotMove::Kind::None) break;
    if (move.kind == BotMove::Kind::Play) {
      timeline.tap(move.card);
    } else if (move.kind == BotMove::Kind::Draw) {
      purse.drew(model);
      timeline.draw();
    } else {
      bot.usedBooster(model, move.booster);
      purse.pay(move.booster);
      if (move.booster == Booster::Undo)
        model.undo();
      else if (move.booster == Booster::Wild)
        model.playWild();
      else
        model.addFiveCards();
    }
    timeline.settle();
  }
  AutoplaySummary s = summaryOf(model);
  for (Booster kind : ALL_BOOSTERS) s.boosters[boosterIndex(kind)] = purse.used[boosterIndex(kind)];
  s.coinsSpent = purse.spent;
  return s;
}
