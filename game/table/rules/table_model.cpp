/*
 * Keeps a level's table as plain state: a deal fills the card list, slots and pile, then plays and
 * draws replace the current card and report what changed. A card's id is its index in the list,
 * while slots and pile hold ids, so leaving the table only empties a slot. Rank 0 marks a card
 * without a value yet. Play and draw do not check legality, so canPlay or canDraw must hold first.
 */
#include "game/table/rules/table_model.h"

#include <algorithm>

#include "game/table/rules/rule_random.h"

namespace {

constexpr int32_t BALLOON_PICKS = 5;
// The seventh draw in a row without a match deals the help card.
constexpr int32_t HELP_AFTER_MISSES = 5;
constexpr int32_t FIRST_UNDO_LEVEL = 3;

}  // namespace

TableModel::TableModel(RuleRandom& random, int32_t level) : random_(&random), level_(level), deck_(random) {}

void TableModel::setHitType(int32_t type) { counters.hitType = type; }

void TableModel::setRandomHitType() {
  // The upper bound is exclusive: 1 or 2 below level 5, 0 to 2 from there on.
  counters.hitType = level_ < 5 ? random_->range(1, 3) : random_->range(0, 3);
}

void TableModel::setFirstHitType() {
  if (level_ == 2)
    setHitType(2);
  else
    setRandomHitType();
}

// Growing the list can move every card, so no reference from card() may be kept across this call.
CardId TableModel::addCard(int32_t group) {
  TableCard card;
  card.group = group;
  cards_.push_back(card);
  return static_cast<CardId>(cards_.size() - 1);
}

void TableModel::initCard(CardId id, int32_t suit, int32_t rank, int32_t code) {
  TableCard& c = card(id);
  c.point = rank;
  c.color = suit;
  c.specialType = code;
}

// The given values go in first and the kind then overrides them: a Red card passed as a Club still
// ends as a Diamond.
void TableModel::initSpecial(CardId id, int32_t suit, int32_t rank, int32_t code) {
  initCard(id, suit, rank, code);
  TableCard& c = card(id);
  switch (code) {
    case CardSpecial::Red:
    case CardSpecial::Red_Wild:
      c.color = CardColor::Diamond;
      break;
    case CardSpecial::Black:
    case CardSpecial::Black_Wild:
      c.color = CardColor::Club;
      break;
    case CardCode::ChainFile:
      c.specialType = CardSpecial::Cane;
      break;
    default:
      break;
  }
}

bool TableModel::stepRank(CardId id, int32_t step) {
  TableCard& c = card(id);
  if (!c.faceUp) return false;
  c.point = step > 0 ? rankAbove(c.point) : rankBelow(c.point);
  return true;
}

void TableModel::deal(const MapData& map, bool balloons) {
  const auto count = static_cast<int32_t>(map.gameCardList.size());
  cards_.clear();
  pile_.clear();
  undo_.clear();
  current_ = NO_CARD;
  diamondCardList_.clear();
  // Picks may repeat: 3, 3, 8, 1, 8 mark three cards, not five.
  if (balloons)
    for (int i = 0; i < BALLOON_PICKS; ++i) diamondCardList_.push_back(random_->range(0, count));

  slots_.assign(static_cast<size_t>(count), NO_CARD);
  for (CardId id = 0; id < count; ++id) {
    addCard(CardGroup::Game);
    // Slots are filled by index but emptied by the file's key, so the two must be equal.
    slots_[static_cast<size_t>(id)] = id;
    dealTableauCard(map.gameCardList[static_cast<size_t>(id)], id);
  }
  // A second pass, so every fixed card has been asked of the deck before random ones are dealt.
  for (CardId id = 0; id < count; ++id) {
    if (card(id).point == 0) {
      const int32_t n = deck_.getCard();
      initCard(id, suitOfNumber(n), rankOfNumber(n), CardSpecial::Normal);
    }
    // The list names the cards lying on this one: with 4 and 7 in it, this card counts two covers
    // and joins the below list of each.
    for (int32_t k : map.gameCardList[static_cast<size_t>(id)].preCardList) {
      if (k == 0) continue;
      card(id).aboveCount += 1;
      card(k).below.push_back(id);
    }
  }

  // A 0 left here stays undealt until drawn. Ordinary values are one above the card number, so 5
  // becomes number 4; a later entry for the same place wins.
  std::vector<int32_t> fixed(static_cast<size_t>(map.drawCardSize), 0);
  for (const std::string& entry : map.drawCardList)
    if (auto parsed = parseDrawListEntry(entry, map.drawCardSize))
      fixed[static_cast<size_t>(parsed.value->position)] = parsed.value->value;
  for (int32_t value : fixed) {
    const CardId id = addCard(CardGroup::Draw);
    pile_.push_back(id);
    if (value == DrawValue::BlackWild)
      initSpecial(id, CardColor::Diamond, RANK_ACE, CardSpecial::Black_Wild);
    else if (value == DrawValue::RedWild)
      initSpecial(id, CardColor::Diamond, RANK_ACE, CardSpecial::Red_Wild);
    else if (value == DrawValue::Wild)
      initSpecial(id, CardColor::Diamond, RANK_ACE, CardSpecial::Wild);
    else if (value != 0)
      initCard(id, suitOfNumber(value - 1), rankOfNumber(value - 1), CardSpecial::Normal);
  }
}

void TableModel::dealTableauCard(const CardData& d, CardId id) {
  TableCard& c = card(id);
  c.key = d.key;
  c.isDiamond = std::find(diamondCardList_.begin(), diamondCardList_.end(), id) != diamondCardList_.end();
  if (d.specialType > 0) {
    // Special tableau cards are dealt as Diamonds; their rank is not taken from the deck.
    const int32_t rank = d.point != 0 ? d.point : random_->range(1, 14);
    initSpecial(id, CardColor::Diamond, rank, d.specialType);
  } else if (d.point != 0) {
    // A file suit of 0 leaves the suit to chance, among the first three.
    const int32_t suit = d.color != 0 ? d.color : random_->range(1, 4);
    // If the deck refuses the card, its rank stays 0 and the second pass in deal gives it a random
    // value.
    if (deck_.subCard(cardNumber(suit, d.point))) initCard(id, suit, d.point, CardSpecial::Normal);
  }
}

// Bypasses draw(), so drawCount and the meter stay untouched, and the history gets its entry even
// on levels where addUndoList refuses.
DrawResult TableModel::openingDraw() {
  if (pile_.empty()) return {};
  undo_.push_back(pile_.back());
  return drawFlipCard();
}

bool TableModel::flip(CardId id) {
  TableCard& c = card(id);
  if (c.faceUp || c.covered()) return false;
  c.faceUp = true;
  if (c.point == 0) {
    const int32_t n = deck_.getCard();
    initCard(id, suitOfNumber(n), rankOfNumber(n), CardSpecial::Normal);
  }
  return true;
}

bool TableModel::checkPickCard(CardId id) const {
  if (current_ == NO_CARD) return false;
  return matchRuleAllows(card(id).asMatchCard(), card(current_).asMatchCard());
}

// Unlike canPlay this skips moving cards, but does not test for covers.
bool TableModel::isPlayableCandidate(CardId id) const {
  if (id == NO_CARD) return false;
  const TableCard& c = card(id);
  return c.faceUp && !c.jumping && checkPickCard(id);
}

bool TableModel::anyPlayable() const { return firstPlayable() != NO_CARD; }

std::vector<CardId> TableModel::playableCards() const {
  std::vector<CardId> found;
  for (CardId id : slots_)
    if (isPlayableCandidate(id)) found.push_back(id);
  return found;
}

CardId TableModel::firstPlayable() const {
  for (CardId id : slots_)
    if (isPlayableCandidate(id)) return id;
  return NO_CARD;
}

bool TableModel::uncoveredWaiting() const {
  return std::any_of(slots_.begin(), slots_.end(), [this](CardId id) {
    return id != NO_CARD && !card(id).covered() && !card(id).faceUp;
  });
}

bool TableModel::canPlay(CardId id) const {
  if (id < 0 || static_cast<size_t>(id) >= cards_.size()) return false;
  const TableCard& c = card(id);
  // The key test must precede the slot lookup, since pile cards carry key -1. A slot no longer
  // holding the id means the card has left.
  if (c.group != CardGroup::Game || c.key < 0 || slots_[static_cast<size_t>(c.key)] != id) return false;
  return c.faceUp && !c.covered() && checkPickCard(id);
}

// The slot must empty before boardCleared counts, and the streak is read after onHit. Uncovered
// cards stay face down until flip.
PlayResult TableModel::play(CardId id) {
  PlayResult r;
  r.card = id;
  r.previous = current_;
  r.uncovered = leaveTable(id, r.collectedBalloon);
  current_ = id;
  r.clearedOrdinary = card(id).specialType == CardSpecial::Normal;
  r.boardCleared = boardCleared();
  onHit(r);
  r.streak = counters.matchNums;
  r.undoListGrew = addUndoList(id);
  return r;
}

std::vector<CardId> TableModel::releaseCovers(CardId id) {
  std::vector<CardId> uncovered;
  for (CardId below : card(id).below) {
    TableCard& b = card(below);
    // A card is reported only on the step from 1 to 0, and the count cannot go negative.
    if (b.aboveCount > 0 && --b.aboveCount == 0) uncovered.push_back(below);
  }
  return uncovered;
}

bool TableModel::canDraw() const {
  if (pile_.empty()) return false;
  return current_ == NO_CARD || card(current_).specialType != CardSpecial::Wild;
}

DrawResult TableModel::draw() {
  const CardId top = pile_.back();
  counters.drawCount += 1;
  const bool grew = addUndoList(top);
  const int32_t dots = offHit();
  DrawResult r = drawFlipCard();
  r.undoListGrew = grew;
  r.dotsTaken = dots;
  return r;
}

DrawResult TableModel::drawFlipCard() {
  DrawResult r;
  r.previous = current_;
  r.card = pile_.back();
  TableCard& top = card(r.card);
  if (top.point == 0) {
    r.dealt = true;
    int32_t n = 0;
    // The count is read before this draw is added: after six misses it is 6, so the seventh draw
    // helps. A card with a fixed value skips the test and leaves the count running.
    if (counters.missNum > HELP_AFTER_MISSES) {
      n = getRightCard();
      counters.missNum = 0;
      r.helpCard = true;
    } else {
      n = deck_.getCard();
    }
    initCard(r.card, suitOfNumber(n), rankOfNumber(n), CardSpecial::Normal);
  }
  // A help card's own draw counts too, so the count restarts at 1.
  counters.missNum += 1;
  top.faceUp = true;
  current_ = r.card;
  pile_.pop_back();
  r.pileEmpty = pile_.empty();
  return r;
}

std::vector<CardId> TableModel::leaveTable(CardId id, bool& collectedBalloon) {
  std::vector<CardId> uncovered = releaseCovers(id);
  collectedBalloon = leaveSlot(id);
  return uncovered;
}

// The balloon flag is cleared as it is read, so a second call does not report it again.
bool TableModel::leaveSlot(CardId id) {
  TableCard& c = card(id);
  const bool balloon = c.isDiamond;
  c.isDiamond = false;
  slots_[static_cast<size_t>(c.key)] = NO_CARD;
  return balloon;
}

int32_t TableModel::getRightCard() {
  // A card next to an ice, double-ice or hammer card, or to one in flight,
  // would help nobody: only a card that could be played is matched.
  for (CardId id : slots_) {
    if (id == NO_CARD) continue;
    const TableCard& c = card(id);
    if (!c.faceUp || c.jumping || isIceCode(c.specialType) || c.specialType == CardCode::Hammer) continue;
    // An ace asks for a king, other cards for the rank above: a 7 gives an 8 in one of four suits.
    // The number is built directly, not drawn from the deck.
    const int32_t rank = c.point == RANK_ACE ? RANK_KING : rankAbove(c.point);
    return cardNumber(random_->range(1, 5), rank);
  }
  return deck_.getCard();
}

int TableModel::cardsLeft() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](CardId id) { return id != NO_CARD; }));
}

// Levels 1 and 2 add nothing here, so the opening draw's single entry stays short of the two
// canUndo needs.
bool TableModel::addUndoList(CardId id) {
  if (level_ < FIRST_UNDO_LEVEL) return false;
  undo_.push_back(id);
  return true;
}

