// TableModel: what the end of a won level adds to the counters.
#include "game/table/rules/level_score.h"
#include "game/table/rules/table_model.h"

void TableModel::addWinBonus() {
  counters.totalMatchNum += WIN_COINS;
  counters.scoreNum += winScore(level_);
}

void TableModel::burnPileCard(int32_t index) {
  counters.totalMatchNum += pileCardCoins(index);
  counters.scoreNum += PILE_CARD_SCORE;
}
