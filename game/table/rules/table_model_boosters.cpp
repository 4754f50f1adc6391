// TableModel: what the wild and +5 boosters do to the table. Paying for
// them is the caller's (booster_price.h).
#include "game/table/rules/table_model.h"

namespace {

constexpr int32_t ADD5_CARDS = 5;

}  // namespace

WildResult TableModel::playWild() {
  WildResult r;
  r.previous = current_;
  r.card = addCard(CardGroup::Draw);
  initSpecial(r.card, CardColor::Diamond, RANK_ACE, CardSpecial::Wild);
  card(r.card).faceUp = true;
  current_ = r.card;
  r.undoListGrew = addUndoList(r.card);
  return r;
}

std::vector<CardId> TableModel::addFiveCards() {
  std::vector<CardId> added;
  for (int32_t i = 0; i < ADD5_CARDS; ++i) {
    added.push_back(addCard(CardGroup::Draw));
    pile_.push_back(added.back());
  }
  return added;
}
