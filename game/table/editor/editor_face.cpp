/*
 * Chooses the sprites, overlays and short names by which the editor shows tableau and pile cards.
 * For a tableau card the overlays follow from the kind code, then the suit is settled, and last
 * comes the choice between face and back. A pile card has no overlays, and its value alone picks
 * the face.
 */
#include "game/table/editor/editor_face.h"

#include "game/table/rules/card_kinds.h"

namespace {

std::string backOf(int32_t cardBack) { return "card/pai_bg" + std::to_string(cardBack); }

// The suit a special tableau card is dealt with.
int32_t dealtSuit(int32_t code) {
  return code == CardSpecial::Black || code == CardSpecial::Black_Wild ? CardColor::Club : CardColor::Diamond;
}

}  // namespace

bool suitMatters(int32_t code) { return code == CardSpecial::Normal; }

// Where this is false, a rank of 0 does not turn the card to its back.
bool rankMatters(int32_t code) { return !showsFaceAtOnce(code) && !isPlusCode(code); }

EditorFace editorFaceOf(const CardData& card, int32_t cardBack) {
  const int32_t code = card.specialType;
  EditorFace face;
  face.chain = code == CardSpecial::Cane || code == CardCode::ChainFile;
  if (isIceCode(code)) face.ice = code == CardCode::DoubleIce ? "card/gongneng_ice2" : "card/gongneng_ice1";
  if (isArrowCode(code)) face.arrows = code == CardCode::ArrowUp ? 1 : -1;
  face.plus = isPlusCode(code);
  // Only an ordinary card uses the suit in its record; the other kinds take the one they are dealt
  // with.
  const int32_t suit = code == CardSpecial::Normal ? card.color : dealtSuit(code);
  const bool unknown = (rankMatters(code) && card.point == 0) || suit == 0;
  face.back = unknown;
  // Both chain codes must look up the same face, so the file's code is replaced by Cane first.
  face.sprite = unknown ? backOf(cardBack) : faceSpriteOf(code == CardCode::ChainFile ? CardSpecial::Cane : code, suit, card.point);
  return face;
}

EditorFace editorDrawFaceOf(int32_t value, int32_t cardBack) {
  EditorFace face;
  switch (value) {
    case DrawValue::Wild:
      face.sprite = faceSpriteOf(CardSpecial::Wild, CardColor::Diamond, RANK_ACE);
      break;
    case DrawValue::RedWild:
      face.sprite = faceSpriteOf(CardSpecial::Red_Wild, CardColor::Diamond, RANK_ACE);
      break;
    case DrawValue::BlackWild:
      face.sprite = faceSpriteOf(CardSpecial::Black_Wild, CardColor::Club, RANK_ACE);
      break;
    default:
      // Pile values count from 1 and the card numbers from 0, so value 14, which drawValueOf()
      // makes from suit 2 and rank 1, is looked up as 13.
      if (value >= 1 && value <= CARD_COUNT) {
        face.sprite = suitFaceName(suitOfNumber(value - 1), rankOfNumber(value - 1));
      } else {
        face.back = true;
        face.sprite = backOf(cardBack);
      }
  }
  return face;
}

const std::vector<int32_t>& editorKindCodes() {
  static const std::vector<int32_t> codes = {0,  1,  2,  3,  4,  5,   6,   7,   8,   9,   10,
                                             11, 12, 62, 92, 401, 402, 403, 404, 405, 406};
  return codes;
}

std::string kindName(int32_t code) {
  switch (code) {
    case CardSpecial::Normal:
      return "plain";
    case CardSpecial::Wild:
      return "wild";
    case CardSpecial::Give:
      return "+2";
    case CardSpecial::Coin:
      return "coin";
    case CardSpecial::Red:
      return "red";
    case CardSpecial::Black:
      return "black";
    case CardSpecial::Cane:
    case CardCode::ChainFile:
      return "chain";
    case CardSpecial::Red_Wild:
      return "red \u2605";
    case CardSpecial::Black_Wild:
      return "black \u2605";
    case CardCode::Ice:
      return "ice";
    case CardCode::Hammer:
      return "hammer";
    case CardCode::ArrowUp:
      return "rising";
    case CardCode::ArrowDown:
      return "falling";
    case CardCode::DoubleIce:
      return "ice x2";
    default:
      break;
  }
  // Plus cards 1 and 4 stand for A/K, 2 and 5 for K/Q, 3 and 6 for Q/J.
  static const char* const plus[] = {"A/K", "K/Q", "Q/J"};
  // The remainder folds the second three codes onto the first: an offset of 4 from PlusFirst gives
  // 1, "K/Q".
  if (isPlusCode(code)) return plus[(code - CardCode::PlusFirst) % 3];
  return std::to_string(code);
}
