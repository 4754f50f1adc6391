/*
 * Answers whether a number is a known card code, and names a card's face sprite from its suit, 1
 * to 4, and its rank.
 */
#include "game/table/card_kinds.h"

bool isKnownSpecialCode(int32_t code) {
  if (code >= 0 && code <= CardCode::ArrowDown) return true;
  if (code == CardCode::ChainFile || code == CardCode::DoubleIce) return true;
  return code >= CardCode::PlusFirst && code <= CardCode::PlusLast;
}

std::string suitFaceName(int32_t suit, int32_t rank) {
  static const char* const prefixes[] = {"card/fang_", "card/mei_", "card/ai_", "card/hei_"};
  if (suit < 1 || suit > 4) return {};
  return prefixes[suit - 1] + std::to_string(rank);
}
