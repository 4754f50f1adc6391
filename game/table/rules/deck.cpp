/*
 * Hands out card numbers without repeats until none are left, then refills; cards_ stays in
 * ascending order because erasing keeps the order of the rest.
 */
#include "game/table/rules/deck.h"

#include <algorithm>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/rule_random.h"

Deck::Deck(RuleRandom& random) : random_(&random) { recoverCard(); }

int32_t Deck::recoverCard() {
  cards_.clear();
  for (int32_t n = 0; n < CARD_COUNT; ++n) cards_.push_back(n);
  return CARD_COUNT;
}

int32_t Deck::getCard() {
  if (cards_.empty()) recoverCard();
  // The upper bound has to be exclusive: with one card left the index can only be 0.
  const int32_t index = random_->range(0, static_cast<int32_t>(cards_.size()));
  const int32_t number = cards_[static_cast<size_t>(index)];
  cards_.erase(cards_.begin() + index);
  return number;
}

bool Deck::subCard(int32_t number) {
  auto it = std::find(cards_.begin(), cards_.end(), number);
  if (it == cards_.end()) return false;
  cards_.erase(it);
  return true;
}
