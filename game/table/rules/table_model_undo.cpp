// TableModel: taking the last move back. A drawn card goes back on top of
// the pile face down and the meter gets back the dots the draw took; a played
// card goes back to its slot, covers its cards again and takes one dot off.
// The arrow cards step back first. Score, coins won, the streak and the
// misses are not given back.
#include "game/table/rules/table_model.h"

UndoResult TableModel::undo() {
  UndoResult r;
  r.arrowsStepped = backUpOrDown();
  r.card = undo_.back();
  TableCard& c = card(r.card);
  TableCounters& m = counters;
  if (c.group == CardGroup::Draw) {
    r.wasDrawn = true;
    if (m.offNums > 0 || m.offIndex <= 0) {
      m.offNums -= 1;  // that draw broke no streak
    } else {
      r.dotsRestored = m.offIndex;
      m.hitNums = m.offIndex;
      m.offIndex = 0;
      m.offNums = 0;
    }
    r.belowTop = pile_.empty() ? NO_CARD : pile_.back();
    pile_.push_back(r.card);
    flipBack(r.card);
  } else {
    slots_[static_cast<size_t>(c.key)] = r.card;
    if (m.hitNums > 0) {
      m.hitNums -= 1;
      r.dotRemoved = true;
    }
    for (CardId below : c.below) {
      TableCard& b = card(below);
      b.aboveCount += 1;
      if (!b.faceUp) continue;
      flipBack(below);
      r.coveredAgain.push_back(below);
    }
  }
  undo_.pop_back();
  current_ = undo_.back();
  r.current = current_;
  return r;
}

bool TableModel::clearUndoListByAdd2Card() {
  if (undo_.size() < 2) return false;
  undo_.erase(undo_.begin(), undo_.end() - 1);
  return true;
}
