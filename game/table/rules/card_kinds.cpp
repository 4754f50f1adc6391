/*
 * Translates card codes, suits and ranks into sprite names and classifies special codes by fixed
 * lists; faceSpriteOf tries the special faces first and falls back to suitFaceName.
 */
#include "game/table/rules/card_kinds.h"

bool isKnownSpecialCode(int32_t code) {
  if (code >= 0 && code <= CardCode::ArrowDown) return true;
  if (code == CardCode::ChainFile || code == CardCode::DoubleIce) return true;
  // 400 itself is refused: the accepted plus codes are 401 to 406.
  return code >= CardCode::PlusFirst && code <= CardCode::PlusLast;
}

std::string suitFaceName(int32_t suit, int32_t rank) {
  static const char* const prefixes[] = {"card/fang_", "card/mei_", "card/ai_", "card/hei_"};
  // Must come before the lookup, which indexes with suit - 1.
  if (suit < 1 || suit > 4) return {};
  return prefixes[suit - 1] + std::to_string(rank);
}

std::string faceSpriteOf(int32_t code, int32_t suit, int32_t rank) {
  switch (code) {
    case CardSpecial::Wild:
      return "card/wild";
    case CardSpecial::Give:
      return "card/add2";
    case CardSpecial::Coin:
      return "card/gongneng_coincard";
    case CardSpecial::Red:
      return "card/red_" + std::to_string(rank);
    case CardSpecial::Black:
      return "card/black_" + std::to_string(rank);
    case CardSpecial::Red_Wild:
      return "card/gongneng_pai1";
    case CardSpecial::Black_Wild:
      return "card/gongneng_pai2";
    case CardCode::Hammer:
      return "card/gongneng_hammer";
    default:
      if (isPlusCode(code)) return "card/plus_" + std::to_string(code - CardSpecial::Plus);
      // Normal, Cane, ice and arrow cards end up here and show their suit face.
      return suitFaceName(suit, rank);
  }
}

// Red, Black and plus codes give false, although faceSpriteOf has special faces for them.
bool showsFaceAtOnce(int32_t code) {
  switch (code) {
    case CardSpecial::Wild:
    case CardSpecial::Give:
    case CardSpecial::Coin:
    case CardSpecial::Red_Wild:
    case CardSpecial::Black_Wild:
    case CardCode::Hammer:
      return true;
    default:
      return false;
  }
}
