// TableModel: one tap, judged and carried out in one call. A tableau card
// the rules allow is played, collected (+2 card) or thrown at (chained card);
// the pile's top card is drawn unless a wild current card blocks the pile or
// the tutorial wants a play first; every move ends with the arrow cards'
// step. The outcome holds all the screen shows of it.
#include "game/table/rules/table_model.h"

TapOutcome TableModel::tap(CardId id, bool tutorial) {
  TapOutcome out;
  out.card = id;
  if (id < 0 || static_cast<size_t>(id) >= cards_.size()) return out;
  if (card(id).group == CardGroup::Draw) {
    if (pile_.empty() || pile_.back() != id) return out;
    if (!canDraw()) {
      out.result = TapResult::DrawRefused;
      return out;
    }
    out.playable = playableCards();
    if (tutorial && !out.playable.empty()) {
      out.result = TapResult::DrawHeld;
      return out;
    }
    out.result = TapResult::Drawn;
    out.drawn = draw();
  } else {
    const TableCard& c = card(id);
    if (c.key < 0 || slots_[static_cast<size_t>(c.key)] != id) return out;
    if (!canPlay(id)) {
      out.result = TapResult::Refused;
      out.playable = playableCards();
      return out;
    }
    switch (tapKindOf(c.specialType)) {
      case TapKind::Collect:
        out.result = TapResult::Collected;
        out.collected = collect(id);
        break;
      case TapKind::BreakChain:
        out.result = TapResult::ChainBroken;
        out.chain = breakChain(id);
        break;
      case TapKind::Play:
        out.result = TapResult::Played;
        out.played = play(id);
        break;
    }
  }
  out.arrowsStepped = checkUpOrDown();
  return out;
}
