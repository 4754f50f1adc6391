/*
 * Plays the table's delayed events on a simulated clock. Taps and draws change the model at once
 * and queue the flips and ice breaks that follow, and settle() then runs the queue dry, jumping
 * from one due time to the next without waiting.
 */
#include "game/table/table_timeline.h"

void TableTimeline::at(int64_t delay, std::function<void()> event) {
  // The serial number keeps keys distinct, so events due at the same time all stay and run in the
  // order they were added.
  queue_.emplace(std::make_pair(now_ + delay, made_++), std::move(event));
}

void TableTimeline::settle() {
  while (!queue_.empty()) {
    auto next = queue_.begin();
    now_ = next->first.first;
    // Taken out of the queue before it runs, since an event may itself call at(); its delays then
    // count from this event's own due time.
    std::function<void()> event = std::move(next->second);
    queue_.erase(next);
    event();
  }
}

void TableTimeline::openingFlip(std::function<void()> afterDeal) {
  int64_t a = 0;
  for (CardId id : model_->slots())
    if (id != NO_CARD && !model_->card(id).covered()) at(++a * OPENING_STEP, [this, id] { flip(id); });
  // Shares the last flip's due time but is queued after it, so every opening flip comes first.
  at(a * OPENING_STEP, [this, afterDeal = std::move(afterDeal)] {
    model_->openingDraw();
    at(AFTER_OPENING, afterDeal);
  });
}

void TableTimeline::tap(CardId id) {
  switch (TableModel::tapKindOf(model_->card(id).specialType)) {
    case TapKind::Collect:
      collect(id);
      break;
    case TapKind::BreakChain:
      model_->breakChain(id);
      break;
    case TapKind::Play:
      flipLater(model_->play(id).uncovered);
      break;
  }
  model_->checkUpOrDown();
}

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
    // While the flag is set, the first Give card to turn up stays on the table and clears it; the
    // next one is collected at once.
    if (model_->card(id).specialType == CardSpecial::Give && add2WaitsForTap) {
      add2WaitsForTap = false;
      return;
    }
    collect(id);
  }
}

// The screen cuts the history when the collected card has faded; nothing
// here looks at it meanwhile.
void TableTimeline::collect(CardId id) {
  const CollectResult collected = model_->collect(id);
  model_->clearUndoListByAdd2Card();
  flipLater(collected.uncovered);
}

void TableTimeline::strike(CardId hammer) {
  const HammerResult struck = model_->hammerPick(hammer);
  flipLater(struck.uncovered);
  model_->clearUndoListByAdd2Card();
  const CardId target = model_->takeIceTarget();
  if (target != NO_CARD) at(ICE_BREAK, [this, target] { model_->breakIce(target); });
}
