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

bool rankMatters(int32_t code) { return !showsFaceAtOnce(code) && !isPlusCode(code); }

EditorFace editorFaceOf(const CardData& card, int32_t cardBack) {
  const int32_t code = card.specialType;
  EditorFace face;
  face.chain = code == CardSpecial::Cane || code == CardCode::ChainFile;
  if (isIceCode(code)) face.ice = code == CardCode::DoubleIce ? "card/gongneng_ice2" : "card/gongneng_ice1";
  if (isArrowCode(code)) face.arrows = code == CardCode::ArrowUp ? 1 : -1;
  face.plus = isPlusCode(code);
  const int32_t suit = code == CardSpecial::Normal ? card.color : dealtSuit(code);
  const bool unknown = (rankMatters(code) && card.point == 0) || suit == 0;
  face.back = unknown;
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
      if (value >= 1 && value <= CARD_COUNT) {
        face.sprite = suitFaceName(suitOfNumber(value - 1), rankOfNumber(value - 1));
      } else {
        face.back = true;
        face.sprite = backOf(cardBack);
      }
  }
  return face;
}
