#pragma once
// A turn's timed consequences on the bare table model: cards turning face up
// 0.2 s after their last cover left, the +2 and coin cards that pay out when
// they do, hammer strikes and the ice breaking 1.6 s later, the combo meter's
// reward 1.1 s after the match that filled it, the opening flip and the
// pre-level step's cards on the streak banner's timers. Events run as the
// game screen's timers run them (due time first, then the order they were
// set), so a solver or the autoplay bot on the model makes the same random
// draws, in the same order, as the animated game.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "game/table/rules/table_model.h"

class TableTimeline {
 public:
  // The screen's delays, in tenths of a second.
  static constexpr int64_t OPENING_STEP = 1;   // between two cards of the opening flip
  static constexpr int64_t FLIP_DELAY = 2;     // a card turns this long after its last cover left
  static constexpr int64_t AFTER_OPENING = 4;  // from the opening draw to the after-deal step
  static constexpr int64_t ICE_BREAK = 16;     // from a hammer's strike to the ice breaking
  static constexpr int64_t METER_REWARD = 11;  // from the match that filled the meter to its reward
  static constexpr int64_t BRING_TOOLS = 9;    // from the streak banner's opening to its cards
  static constexpr int64_t BANNER_FADE = 9;    // from the streak tools to the banner's end (+ its wait)
  static constexpr int64_t GOLD_PASS_CARDS = 7;  // from the season-pass banner's opening to its cards
  static constexpr int64_t REMOVE_FADE = 6;    // from a streak removal to the card's fading out
  static constexpr int64_t REMOVE_STEP = 2;    // between two removed cards

  explicit TableTimeline(TableModel& model) : model_(&model) {}

  // The first +2 card that turns face up waits for a tap instead of paying
  // out (the +2 tip of its level); later ones pay out at once.
  bool add2WaitsForTap = false;

  // The opening: the uncovered tableau cards turn one by one in key order,
  // then the pile's top card becomes current, and `afterDeal` runs 0.4 s later.
  void openingFlip(std::function<void()> afterDeal);
  // The pre-level step: with `wins` in a row above `openStreakLevel`, the
  // win streak's cards and removals, then the season pass's three cards
  // (`goldPass`) once the banner has gone.
  void preLevelStep(int32_t wins, bool goldPass, int32_t openStreakLevel);
  // A tap on a tableau card (TableModel::tap), with the flips and the meter
  // reward it sets off on their timers.
  void tap(CardId id);
  // A draw from the pile (canDraw must hold), then the arrow steps.
  void draw();
  // Runs everything queued, in order, until nothing is left.
  void settle();

 private:
  void at(int64_t delay, std::function<void()> event);
  void flipLater(const std::vector<CardId>& uncovered);
  void flip(CardId id);
  void collect(CardId id);
  void afterCollect(const CollectResult& collected);
  void strike(CardId hammer);
  void removeCards(int32_t count);

  TableModel* model_;
  int64_t now_ = 0;
  uint64_t made_ = 0;
  std::map<std::pair<int64_t, uint64_t>, std::function<void()>> queue_;
};
