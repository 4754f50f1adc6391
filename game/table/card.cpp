#include "game/table/card.h"

#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/state/data_manager.h"
#include "game/table/card_kinds.h"
#include "game/table/game_control.h"

namespace {

constexpr float FLIP_HALF = 0.18f;
constexpr float FLIP_DELAY = 0.2f;  // a covered card turns this long after its last cover leaves
// The plus faces are drawn larger than the card: 121 x 188 over 94 x 142.
const engine::Vec2 PLUS_FACE_SCALE{121.0f / 94.0f, 188.0f / 142.0f};
constexpr float ARROW_OFFSET = 11;  // the two chevrons inside their badge

std::string backSprite(int32_t id) { return "card/pai_bg" + std::to_string(id); }

engine::Image* addImage(engine::Node* parent, const char* name, const std::string& sprite, engine::Vec2 size,
                        bool active) {
  auto* image = parent->add<engine::Image>(name, sprite);
  image->setSize(size);
  image->setActive(active);
  return image;
}

// Kinds whose face waits for the flip (the others show it from creation).
bool flipsToShowFace(int32_t code) {
  switch (code) {
    case CardSpecial::Normal:
    case CardSpecial::Red:
    case CardSpecial::Black:
    case CardSpecial::Cane:
    case CardCode::Ice:
    case CardCode::ArrowUp:
    case CardCode::ArrowDown:
    case CardCode::DoubleIce:
      return true;
    default:
      return isPlusCode(code);
  }
}

}  // namespace

CardRef::CardRef(Card* card) : node_(card ? card->node() : nullptr) {}

Card* CardRef::get() const {
  engine::Node* n = node_.get();
  return n ? n->getComponent<Card>() : nullptr;
}

Card* Card::create(engine::Node* parent, GameControl* control) {
  auto* root = parent->add<engine::Node>("card");
  root->setSize({CARD_WIDTH, CARD_HEIGHT});
  root->setTakesTaps(true);
  auto* card = root->addComponent<Card>();
  card->control_ = control;
  card->cardBgId = DataManager::GetGameData().cardBgId;
  card->buildView();
  root->onClick = [ref = engine::NodeRef(root)](const engine::PointerEvent&) {
    if (auto* n = ref.get())
      if (auto* c = n->getComponent<Card>()) c->clickEvent();
  };
  return card;
}

void Card::buildView() {
  engine::Node* root = node();
  shadow = addImage(root, "shadow", "card/shadow", {110, 160}, false);
  body = root->add<engine::Node>("body");
  body->setSize({CARD_WIDTH, CARD_HEIGHT});
  m_image = addImage(body, "m_image", backSprite(cardBgId), {CARD_WIDTH, CARD_HEIGHT}, true);
  m_ice = addImage(body, "ice", "card/gongneng_ice1", {CARD_WIDTH, CARD_HEIGHT}, false);
  m_tieLian = addImage(body, "tielian", "card/tielian", {CARD_WIDTH, CARD_HEIGHT}, false);
  jiantouBg = addImage(body, "jiantouBg", "card/jiantou_bg", {44, 56}, false);
  jiantou1 = addImage(body, "jiantou1", "card/sha_lvxia", {36, 24}, false);
  jiantou1->setPosition(0, ARROW_OFFSET);
  jiantou2 = addImage(body, "jiantou2", "card/sha_lvxia", {36, 24}, false);
  jiantou2->setPosition(0, -ARROW_OFFSET);
  diamondObj = addImage(body, "balloon", "card/balloon", {40, 60}, false);
  diamondObj->setPosition(34, 58);
}

void Card::showFace(const std::string& sprite) { m_image->setSprite(sprite); }

void Card::initCard(int32_t suit, int32_t rank, int32_t code) {
  m_point = rank;
  m_color = suit;
  m_specialType = code;
  if (suit >= 1 && suit <= 4) imageSrc = suitFaceName(suit, rank);
}

void Card::initSpecial(int32_t suit, int32_t rank, int32_t code) {
  m_point = rank;
  m_color = suit;
  m_specialType = code;
  switch (code) {
    case CardSpecial::Wild:
      imageSrc = "card/wild";
      showFace(imageSrc);
      break;
    case CardSpecial::Give:
      imageSrc = "card/add2";
      showFace(imageSrc);
      break;
    case CardSpecial::Coin:
      imageSrc = "card/gongneng_coincard";
      showFace(imageSrc);
      break;
    case CardSpecial::Red:
      m_color = CardColor::Diamond;
      imageSrc = "card/red_" + std::to_string(rank);
      break;
    case CardSpecial::Black:
      m_color = CardColor::Club;
      imageSrc = "card/black_" + std::to_string(rank);
      break;
    case CardSpecial::Cane:
    case CardCode::ChainFile:
      m_tieLian->setActive(true);
      initCard(suit, rank, CardSpecial::Cane);
      break;
    case CardSpecial::Red_Wild:
      m_color = CardColor::Diamond;
      imageSrc = "card/gongneng_pai1";
      showFace(imageSrc);
      break;
    case CardSpecial::Black_Wild:
      m_color = CardColor::Club;
      imageSrc = "card/gongneng_pai2";
      showFace(imageSrc);
      break;
    case CardCode::Ice:
    case CardCode::DoubleIce:
      initCard(suit, rank, code);
      break;
    case CardCode::Hammer:
      imageSrc = "card/gongneng_hammer";
      showFace(imageSrc);
      if (isDiamond) diamondObj->setActive(true);
      break;
    case CardCode::ArrowUp:
    case CardCode::ArrowDown:
      if (isRedSuit(suit)) {
        jiantou1->setSprite("card/sha_hongxia");
        jiantou2->setSprite("card/sha_hongxia");
      }
      initCard(suit, rank, code);
      break;
    default:
      if (isPlusCode(code)) {
        m_image->setScale(PLUS_FACE_SCALE);
        imageSrc = "card/plus_" + std::to_string(code - CardSpecial::Plus);
      }
      break;
  }
}

void Card::flipCard() {
  m_direction = 1;
  if (isDiamond) diamondObj->setActive(true);
  if (m_point == 0) {
    const int32_t n = control_->getCard();
    initCard(suitOfNumber(n), rankOfNumber(n), CardSpecial::Normal);
  }
  if (flipsToShowFace(m_specialType)) runFlip(imageSrc, true);
  control_->onCardFlipped(this);
}

void Card::flipBack() {
  m_direction = 0;
  if (m_specialType == CardSpecial::Normal || m_specialType > CardSpecial::Plus)
    runFlip(backSprite(cardBgId), false);
}

void Card::runFlip(const std::string& sprite, bool showOverlays) {
  engine::tween::killTweensOf(body);
  body->setScale({1, 1});
  const engine::NodeRef self(node());
  auto flip = engine::tween::sequence(body);
  flip.append(engine::tween::scaleX(body, 0, FLIP_HALF));
  flip.appendCallback([self, sprite, showOverlays] {
    Card* card = self ? self->getComponent<Card>() : nullptr;
    if (!card) return;
    card->showFace(sprite);
    if (showOverlays) card->showOverlaysAtFlip();
  });
  flip.append(engine::tween::scaleX(body, 1, FLIP_HALF));
}

void Card::showOverlaysAtFlip() {
  if (isIceCode(m_specialType)) {
    m_ice->setSprite(m_specialType == CardCode::DoubleIce ? "card/gongneng_ice2" : "card/gongneng_ice1");
    m_ice->setActive(true);
  }
  if (isArrowCode(m_specialType)) {
    const float turn = m_specialType == CardCode::ArrowDown ? 180.0f : 0.0f;
    jiantou1->setRotation(turn);
    jiantou2->setRotation(turn);
    showJiantou();
  }
}

void Card::addAboveCardList(Card* card) { aboveCardLists.emplace_back(card); }
void Card::addBelowCardList(Card* card) { belowCardLists.emplace_back(card); }

void Card::sendMessage() {
  for (const CardRef& below : belowCardLists)
    if (Card* card = below.get()) card->getMessage();
}

void Card::getMessage() {
  if (aboveCardLists.empty()) return;
  aboveCardLists.erase(aboveCardLists.begin());
  if (!aboveCardLists.empty()) return;
  engine::Scheduler::global().after(node(), FLIP_DELAY, [self = engine::NodeRef(node())] {
    Card* card = self ? self->getComponent<Card>() : nullptr;
    // An undo may have covered it again meanwhile.
    if (!card || card->isCovered() || card->isFaceUp()) return;
    card->flipCard();
    card->canClick = true;
  });
}

void Card::upper() {
  if (!isFaceUp()) return;
  initCard(m_color, rankAbove(m_point), m_specialType);
  showFace(imageSrc);
}

void Card::down() {
  if (!isFaceUp()) return;
  initCard(m_color, rankBelow(m_point), m_specialType);
  showFace(imageSrc);
}

void Card::showJiantou() {
  if (!isArrowCode(m_specialType)) return;
  jiantouBg->setActive(true);
  jiantou1->setActive(true);
  jiantou2->setActive(true);
}

bool Card::isRed() const { return isRedSuit(m_color); }
