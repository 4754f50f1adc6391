/*
 * Decides whether one card may be played on another through a chain of early returns, from the
 * most special codes down to plain rank adjacency. The order carries meaning: the blocked codes
 * are refused before the wilds are looked at, so ice cannot be played even on a wild, and the
 * colour wilds are settled before any plus set or rank is compared.
 */
#include "game/table/rules/match_rule.h"

#include "game/table/rules/card_kinds.h"

// The set joins the neighbours of both ranks: an ace has 2 and K, a king has Q and A, which gives
// 1, 2, 12 and 13.
bool plusSetContains(int32_t plusCode, int32_t rank) {
  switch (plusCode) {
    case 401:
    case 404:  // A and K
      return rank == 1 || rank == 2 || rank == 12 || rank == 13;
    case 402:
    case 405:  // K and Q
      return rank == 1 || rank == 11 || rank == 12 || rank == 13;
    case 403:
    case 406:  // Q and J
      return rank == 10 || rank == 11 || rank == 12 || rank == 13;
    default:
      return false;
  }
}

namespace {

// A colour card on the tapped side needs a current card of its colour.
bool tappedColourRefuses(const MatchCard& tapped, const MatchCard& current) {
  return (tapped.code == CardSpecial::Red && isBlackSuit(current.suit)) ||
         (tapped.code == CardSpecial::Black && isRedSuit(current.suit));
}

// A colour card as the current card accepts only its own colour.
bool currentColourRefuses(const MatchCard& tapped, const MatchCard& current) {
  return (current.code == CardSpecial::Black && isRedSuit(tapped.suit)) ||
         (current.code == CardSpecial::Red && isBlackSuit(tapped.suit));
}

}  // namespace

bool matchRuleAllows(const MatchCard& tapped, const MatchCard& current) {
  const int32_t t = tapped.code;
  const int32_t c = current.code;
  if (t == CardCode::Ice || t == CardCode::Hammer || t == CardCode::DoubleIce) return false;
  if (c == CardSpecial::Wild || c == CardSpecial::Give || t == CardSpecial::Wild || t == CardSpecial::Give)
    return true;
  if (t == CardSpecial::Red_Wild) {
    if (isRedSuit(current.suit) || c == CardSpecial::Red) return true;
    // A plus card that failed the suit test can still pass by its code; Black_Wild below takes the
    // other three codes.
    return c >= 404 && c <= 406;
  }
  if (t == CardSpecial::Black_Wild) {
    if (isBlackSuit(current.suit) || c == CardSpecial::Black) return true;
    return c >= 401 && c <= 403;
  }
  if (c == CardSpecial::Red_Wild) return isRedSuit(tapped.suit) || t == CardSpecial::Red;
  if (c == CardSpecial::Black_Wild) return isBlackSuit(tapped.suit) || t == CardSpecial::Black;
  // Two plus cards match whatever their ranks. Otherwise the plus card's set is tested against the
  // other card's rank, here and in the mirrored case at the end.
  if (t >= CardCode::PlusFirst) {
    if (c >= CardCode::PlusFirst) return true;
    if (currentColourRefuses(tapped, current)) return false;
    if (t > CardCode::PlusLast) return false;
    return plusSetContains(t, current.rank);
  }
  if (tappedColourRefuses(tapped, current)) return false;
  if (c <= CardSpecial::Plus) {
    if (currentColourRefuses(tapped, current)) return false;
    return ranksAdjacent(tapped.rank, current.rank);
  }
  if (c > CardCode::PlusLast) return false;
  return plusSetContains(c, tapped.rank);
}
