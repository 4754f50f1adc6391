// TableModel: what the special cards do to the rules. +2 and coin cards
// leave the table and pay out when they turn face up, hammers break ice, a
// chain costs the current card, arrow cards step their rank after every move.
// Cards that an effect is moving (`jumping`) are skipped by every search
// here, so two effects running at once never pick the same hammer or the
// same ice.
#include <algorithm>

#include "game/table/rules/table_model.h"

namespace {

constexpr int32_t ADD2_CARDS = 2;
constexpr int32_t COIN_CARD_PAYOUT = 40;

bool isWaiting(const TableCard& c) { return c.faceUp && !c.jumping; }

}  // namespace

TapKind TableModel::tapKindOf(int32_t code) {
  if (code == CardSpecial::Give) return TapKind::Collect;
  if (code == CardSpecial::Cane || code == CardCode::ChainFile) return TapKind::BreakChain;
  return TapKind::Play;
}

FlipReaction TableModel::reactionTo(CardId flipped) const {
  const TableCard& c = card(flipped);
  if (c.group != CardGroup::Game || !c.faceUp) return {};
  switch (c.specialType) {
    case CardSpecial::Give:
    case CardSpecial::Coin:
      return {FlipReaction::Kind::Collect, NO_CARD};
    case CardCode::Ice:
    case CardCode::DoubleIce: {
      const CardId hammer = findHumerCard();
      if (hammer == NO_CARD) return {};
      return {FlipReaction::Kind::Strike, hammer};
    }
    case CardCode::Hammer:
      if (!findIceCard()) return {};
      return {FlipReaction::Kind::Strike, flipped};
    default:
      return {};
  }
}

CollectResult TableModel::collect(CardId id) {
  CollectResult r;
  r.card = id;
  r.uncovered = leaveTable(id, r.collectedBalloon);
  r.boardCleared = boardCleared();
  if (card(id).specialType == CardSpecial::Give)
    r.added = insertUnderPile(ADD2_CARDS);
  else
    counters.totalMatchNum += COIN_CARD_PAYOUT;
  return r;
}

CardId TableModel::findHumerCard() const {
  for (CardId id : slots_)
    if (id != NO_CARD && card(id).specialType == CardCode::Hammer && isWaiting(card(id))) return id;
  return NO_CARD;
}

bool TableModel::findIceCard() const {
  return std::any_of(slots_.begin(), slots_.end(), [this](CardId id) {
    return id != NO_CARD && isIceCode(card(id).specialType) && isWaiting(card(id));
  });
}

HammerResult TableModel::hammerPick(CardId hammer) {
  HammerResult r;
  r.hammer = hammer;
  card(hammer).jumping = true;
  r.uncovered = leaveTable(hammer, r.collectedBalloon);
  return r;
}

CardId TableModel::takeIceTarget() {
  for (CardId id : slots_) {
    if (id == NO_CARD || !isIceCode(card(id).specialType) || !isWaiting(card(id))) continue;
    card(id).jumping = true;
    return id;
  }
  return NO_CARD;
}

int32_t TableModel::breakIce(CardId target) {
  TableCard& c = card(target);
  c.jumping = false;
  if (c.specialType == CardCode::DoubleIce)
    c.specialType = CardCode::Ice;
  else if (c.specialType == CardCode::Ice)
    c.specialType = CardSpecial::Normal;
  return c.specialType;
}

ChainResult TableModel::breakChain(CardId chained) {
  ChainResult r;
  r.chained = chained;
  r.thrown = current_;
  card(chained).specialType = CardSpecial::Normal;
  if (current_ != NO_CARD) card(current_).jumping = true;
  if (undo_.size() > 1) {
    undo_.pop_back();
    current_ = undo_.back();
  } else if (!pile_.empty()) {
    current_ = NO_CARD;
    if (!undo_.empty()) undo_.pop_back();
    undo_.push_back(pile_.back());
    r.drawn = drawFlipCard();
  } else {
    // No earlier card and no pile: the table must keep a current card, so the
    // thrown one comes back.
    r.keptThrown = true;
  }
  r.current = current_;
  return r;
}

std::vector<CardId> TableModel::checkUpOrDown() { return stepArrows(true); }

std::vector<CardId> TableModel::backUpOrDown() { return stepArrows(false); }

std::vector<CardId> TableModel::stepArrows(bool forward) {
  std::vector<CardId> stepped;
  for (CardId id : slots_) {
    if (id == NO_CARD || !isArrowCode(card(id).specialType) || card(id).jumping) continue;
    const bool rising = card(id).specialType == CardCode::ArrowUp;
    if (stepRank(id, rising == forward ? +1 : -1)) stepped.push_back(id);
  }
  return stepped;
}
