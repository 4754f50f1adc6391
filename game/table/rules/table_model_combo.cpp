// TableModel: the streak and the combo meter. Every match adds a dot and
// pays the streak's length in coins won and score; a meter with as many
// dots as its type asks for earns that type's reward and starts over with a
// new type, chosen from the rules stream once the played card has left the
// table (level 2's tutorial counts it first). A draw empties the meter.
#include <algorithm>
#include <array>

#include "game/table/rules/rule_random.h"
#include "game/table/rules/table_model.h"

namespace {

constexpr std::array<int32_t, 3> METER_TARGETS = {6, 5, 4};
constexpr int32_t METER_COIN_REWARD = 20;
// Level 2's tutorial explains the card reward at this step and the coins after it.
constexpr int32_t GRADE_CARD_REWARD = 5;
// From this level on, a player one match short of the reward and stuck is shown the wild button.
constexpr int32_t WILD_TIP_FROM_LEVEL = 8;

}  // namespace

int32_t TableModel::meterTarget(int32_t type) {
  return METER_TARGETS[static_cast<size_t>(std::clamp(type, 0, 2))];
}

void TableModel::onHit(PlayResult& played) {
  TableCounters& m = counters;
  m.hitNums += 1;
  m.matchNums += 1;
  m.missNum = 0;
  m.totalMatchNum += m.matchNums;
  m.scoreNum += m.matchNums;
  m.matchCount += 1;
  m.longestStreak = std::max(m.longestStreak, m.matchNums);
  if (level_ == 1) return;  // the meter does not run on level 1
  MeterStep& step = played.meter;
  const int32_t target = meterTarget(m.hitType);
  if (m.hitNums < target) {
    step.dot = m.hitNums;
    step.oneShort = target == m.hitNums + 1;
    // The played card has left the table, so this asks what the player can do next.
    step.wildTip = step.oneShort && level_ >= WILD_TIP_FROM_LEVEL && !anyPlayable();
    return;
  }
  step.dot = target;
  step.reward = m.hitType;
  m.hitNums = 0;
  m.offIndex = 0;
  m.offNums = 0;
}

void TableModel::startNextMeter(int32_t* gradeStep) {
  if (level_ == 2 && gradeStep && *gradeStep >= GRADE_CARD_REWARD) {
    const bool cardRewardNext = *gradeStep == GRADE_CARD_REWARD;
    if (cardRewardNext) *gradeStep = GRADE_CARD_REWARD + 1;
    setHitType(cardRewardNext ? 1 : 2);
    return;
  }
  setRandomHitType();
}

// The streak breaks; the dots it took off the meter (none on level 1, where the meter does not run).
int32_t TableModel::offHit() {
  TableCounters& m = counters;
  m.matchNums = 0;
  if (level_ == 1) return 0;
  if (m.hitNums <= 0) {
    m.offNums += 1;
    return 0;
  }
  const int32_t taken = m.hitNums;
  m.offIndex = m.hitNums;
  m.offNums = 0;
  m.hitNums = 0;
  return taken;
}

std::optional<InsertResult> TableModel::giveMeterReward(int32_t type) {
  if (type == 0) return insertAtRandom(true);
  if (type == 1) return insertAtRandom(false);
  counters.totalMatchNum += METER_COIN_REWARD;
  return std::nullopt;
}
