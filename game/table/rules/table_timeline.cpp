/*
 * Runs the delayed effects of moves on a simulated clock. Calls change the model at once where the
 * rules do and queue the rest, which waits until settle() drains the queue. An event may queue
 * more: a flip can lead to a collect or a hammer strike, whose uncovered cards are queued to flip
 * in turn.
 */
#include "game/table/rules/table_timeline.h"

#include <cmath>

#include "game/table/rules/streak_tools.h"

namespace {

// Rounds rather than truncates: 0.25 s gives 3 tenths.
int64_t tenths(float seconds) { return std::lround(seconds * 10); }

constexpr int32_t GOLD_PASS_CARD_COUNT = 3;

}  // namespace

void TableTimeline::at(int64_t delay, std::function<void()> event) {
  // The running number keeps keys unique and makes events due at the same time run in the order
  // they were queued.
  queue_.emplace(std::make_pair(now_ + delay, made_++), std::move(event));
}

void TableTimeline::settle() {
  while (!queue_.empty()) {
    auto next = queue_.begin();
    // The clock jumps to the event's due time, so delays set inside the event count from there.
    now_ = next->first.first;
    std::function<void()> event = std::move(next->second);
    // Erased before it runs, because the event may itself add to the queue.
    queue_.erase(next);
    event();
  }
}

void TableTimeline::openingFlip(std::function<void()> afterDeal) {
  int64_t a = 0;
  for (CardId id : model_->slots())
    if (id != NO_CARD && !model_->card(id).covered()) at(++a * OPENING_STEP, [this, id] { flip(id); });
  // With three uncovered cards the flips fall at 1, 2 and 3; the draw is also due at 3 but was
  // queued last, so it follows them.
  at(a * OPENING_STEP, [this, afterDeal = std::move(afterDeal)] {
    model_->openingDraw();
    at(AFTER_OPENING, afterDeal);
  });
}

void TableTimeline::preLevelStep(int32_t wins, bool goldPass, int32_t openStreakLevel) {
  auto goldPassCards = [this] { model_->insertUnderPile(GOLD_PASS_CARD_COUNT); };
  if (!streakToolsApply(model_->level(), openStreakLevel, wins)) {
    if (goldPass) at(GOLD_PASS_CARDS, goldPassCards);
    return;
  }
  const StreakTools tools = streakToolsFor(wins);
  at(BRING_TOOLS, [this, tools] {
    // A single card takes a random place and so uses the rules stream; several go to the bottom
    // without it.
    if (tools.extraCards == 1)
      model_->insertAtRandom(false);
    else
      model_->insertUnderPile(tools.extraCards);
    if (tools.removed > 0) at(tenths(tools.removeAfter), [this, count = tools.removed] { removeCards(count); });
  });
  if (goldPass) at(BRING_TOOLS + BANNER_FADE + tenths(tools.closingWait) + GOLD_PASS_CARDS, goldPassCards);
}

// A removed card leaves its slot at once and covers its cards until it has faded.
void TableTimeline::removeCards(int32_t count) {
  const std::vector<CardId> taken = model_->removableCards(count);
  for (size_t i = 0; i < taken.size(); ++i) {
    model_->removeFromTableau(taken[i]);
    at(REMOVE_FADE + REMOVE_STEP * static_cast<int64_t>(i),
       [this, id = taken[i]] { flipLater(model_->releaseCovers(id)); });
  }
}

void TableTimeline::tap(CardId id) {
  const TapOutcome out = model_->tap(id);
  if (out.result == TapResult::Collected) {
    afterCollect(out.collected);
  } else if (out.result == TapResult::Played) {
    flipLater(out.played.uncovered);
    if (out.played.meter.reward >= 0) {
      // The next meter's type is drawn now, before the reward's own random insert; swapping them
      // would change both results.
      model_->startNextMeter();
      at(METER_REWARD, [this, type = out.played.meter.reward] { model_->giveMeterReward(type); });
    }
  }
}

// The tap's draw without its judgement: the caller knows the draw is legal
// and needs no list of the cards it misses.
void TableTimeline::draw() {
  model_->draw();
  model_->checkUpOrDown();
}

void TableTimeline::flipLater(const std::vector<CardId>& uncovered) {
  for (CardId id : uncovered) at(FLIP_DELAY, [this, id] { flip(id); });
}

void TableTimeline::flip(CardId id) {
  if (!model_->flip(id)) return;
  const FlipReaction reaction = model_->reactionTo(id);
  if (reaction.kind == FlipReaction::Kind::Strike) {
    strike(reaction.hammer);
  } else if (reaction.kind == FlipReaction::Kind::Collect) {
    if (model_->card(id).specialType == CardSpecial::Give && add2WaitsForTap) {
      add2WaitsForTap = false;
      return;
    }
    collect(id);
  }
}

void TableTimeline::collect(CardId id) { afterCollect(model_->collect(id)); }

// The screen cuts the history when the collected card has faded; nothing
// here looks at it meanwhile.
void TableTimeline::afterCollect(const CollectResult& collected) {
  model_->clearUndoListByAdd2Card();
  flipLater(collected.uncovered);
}

void TableTimeline::strike(CardId hammer) {
  const HammerResult struck = model_->hammerPick(hammer);
  flipLater(struck.uncovered);
  model_->clearUndoListByAdd2Card();
  // The target is marked as jumping until it breaks, so another strike meanwhile picks different
  // ice.
  const CardId target = model_->takeIceTarget();
  if (target != NO_CARD) at(ICE_BREAK, [this, target] { model_->breakIce(target); });
}
