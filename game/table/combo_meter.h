#pragma once
// The combo meter above the pile and the coins of a match: what a match and
// a broken streak show and sound like, the meter's dots and its rewards, and
// the coins won dropping into the balance or flying over the board. The
// counters themselves are the table model's.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/node.h"
#include "game/table/rules/table_model.h"

class GameControl;

class ComboMeter {
 public:
  explicit ComboMeter(GameControl& screen) : gc_(screen) {}

  // Finds the meter and the balance's falling coin under the screen.
  void bind();

  // A match: its cues, coins and score, then the meter's dot, glow, wild
  // hint and reward (the model's meter step says which).
  void showMatch(const PlayResult& played);
  // A draw broke the streak: the dots it took go.
  void showStreakBroken(const DrawResult& drawn);
  // An undone draw gave back `restored` dots; an undone play took one off.
  void undoHit(int32_t restored);
  void subOneHit();
  void addGold(int32_t streak);
  void getHitCoin(engine::Vec2 at, int32_t count);
  void addCoin();
  // A coin card's payout at its place: the cue and 20 flying coins (the
  // model counted its 40 coins won as it was collected).
  void addCoinCard(engine::Vec2 at);
  void ShowWildTip(int32_t index);
  void setHitType(std::optional<int32_t> type = std::nullopt);
  // The meter's background, reward icon and icon place for its type.
  void showHitType();

  engine::NodeRef comboBar, dotBg, hitReward, hitRewardBg, hitGuang, coinAddObj;
  std::vector<engine::NodeRef> hitDotList;
  // Meter rewards earned but not given yet (they follow the match by 1.1 s).
  int32_t comboRewardsPending = 0;

 private:
  void addHitDot(const TableCard& played, int32_t index);
  void giveComboReward(int32_t type);

  GameControl& gc_;
};
