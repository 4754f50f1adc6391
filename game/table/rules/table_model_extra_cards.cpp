// TableModel: cards that reach the pile from outside the draws (rewards,
// pre-level tools, offers, +2 cards) and tableau cards taken off by the
// win streak's tools. Inserted cards are undealt unless they are wild, so
// they get their value when drawn.
#include "game/table/rules/rule_random.h"
#include "game/table/rules/table_model.h"

InsertResult TableModel::insertAtRandom(bool wild) {
  InsertResult r;
  r.pileWasEmpty = pile_.empty();
  r.index = r.pileWasEmpty ? 0 : random_->range(0, static_cast<int32_t>(pile_.size()));
  r.card = addCard(CardGroup::Draw);
  if (wild) initSpecial(r.card, CardColor::Diamond, RANK_ACE, CardSpecial::Wild);
  pile_.insert(pile_.begin() + r.index, r.card);
  return r;
}

std::vector<CardId> TableModel::insertUnderPile(int32_t k) {
  std::vector<CardId> added;
  for (int32_t i = 0; i < k; ++i) {
    added.push_back(addCard(CardGroup::Draw));
    pile_.insert(pile_.begin(), added.back());
  }
  return added;
}

std::vector<CardId> TableModel::removableCards(int32_t count) const {
  std::vector<CardId> taken;
  for (CardId id : slots_) {
    if (static_cast<int32_t>(taken.size()) >= count) break;
    if (id == NO_CARD) continue;
    const TableCard& c = card(id);
    if (c.faceUp && c.specialType == CardSpecial::Normal) taken.push_back(id);
  }
  return taken;
}

RemoveResult TableModel::removeFromTableau(CardId id) {
  RemoveResult r;
  r.card = id;
  r.clearedOrdinary = card(id).specialType == CardSpecial::Normal;
  r.collectedBalloon = leaveSlot(id);
  r.boardCleared = boardCleared();
  return r;
}
