#pragma once
// The deck of card numbers not yet dealt (GameControl's gameCardState).
// Fixed cards are taken out first; random cards then repeat neither each
// other nor a fixed card until all 52 numbers are used, and then it starts over.
#include <cstdint>
#include <vector>

class RuleRandom;

class Deck {
 public:
  explicit Deck(RuleRandom& random);
  // Refills with 0..51 in ascending order; returns 52.
  int32_t recoverCard();
  // A random card number taken out of the deck (refilled first when empty).
  int32_t getCard();
  // Removes the first occurrence of the number; false when it is not there.
  bool subCard(int32_t number);
  const std::vector<int32_t>& cards() const { return cards_; }

 private:
  RuleRandom* random_;
  std::vector<int32_t> cards_;
};
