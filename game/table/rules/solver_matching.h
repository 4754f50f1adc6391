#pragma once
// The exact solver's strongest cut: every tableau card still to clear needs
// a card to be played on (the current card, a pile card still to come or
// another tableau card), and each of those takes one card only, since the
// card played on it covers it for good. When no such matching of the cards
// left exists, the position is lost, whatever the order of play. Chains are
// the one way a card comes back: a break throws the current card away and
// the one before it is current again, so each unbroken chain is one more
// unit (for a card it can be broken on) and the card before the current one
// counts too. Cards are met in groups (by the current-card classes they can
// be and can be played on), so a test costs a few dozen word operations.
#include <cstddef>
#include <cstdint>
#include <vector>

// A tableau card as the test sees it; classes are bits of one word.
struct MatchingCard {
  uint64_t becomes = 0;   // the classes it can be as the current card (none: it leaves by itself)
  uint64_t playsOn = 0;   // the classes it can be played on (none: it leaves by itself)
  bool chained = false;   // a chained card, unbroken while its bit in the special word is clear
  uint64_t breaksOn = 0;  // for a chained card: the classes its chain can be broken on
  int slot = 0;           // its bit in the special word
};

class SolverMatching {
 public:
  // False when the deal has more groups than the test keeps; it is off then.
  bool prepare(const std::vector<MatchingCard>& cards, const std::vector<uint64_t>& pileClasses, int classes);
  bool ready() const { return ready_; }
  // `pileClasses` was bottom first; `drawn` cards of it are gone. `previous`
  // is the class of the card before the current one, 0 when there is none.
  bool lost(uint64_t remaining, size_t drawn, uint64_t current, uint64_t previous, uint64_t special) const;

 private:
  struct Supplier {
    uint64_t classes;
    uint64_t cards;  // tableau cards that supply these classes
  };
  struct Taker {
    uint64_t cards;
    uint64_t suppliers;  // the suppliers it can take a unit of
  };
  struct Chain {
    int supplier;
    int slot;
  };
  bool ready_ = false;
  std::vector<Supplier> suppliers_;  // one per class first, then the groups of several classes, then the chains
  std::vector<Taker> takers_;        // the choosiest first
  std::vector<Chain> chains_;
  std::vector<uint8_t> pileAhead_;   // [drawn * suppliers + s]: pile cards still to come of that class
};
