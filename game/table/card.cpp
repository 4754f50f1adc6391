/*
 * Builds a card's picture from stacked images and keeps it in step with the table model, which
 * holds what the card is. A change goes to the model first, and the picture follows only when the
 * model made it. A turn runs from flipCard() through showFlip() to runFlip(), which swaps the
 * sprite while the card is edge-on and adds ice and arrows at that same moment. Kinds whose face
 * shows at once skip the turn and get their face from showKind(), so the kind must be in the model
 * before that call.
 */
#include "game/table/card.h"

#include "engine/tween.h"
#include "game/state/data_manager.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/game_control.h"

namespace {

// One half closes the card and the other opens it, so a whole turn takes 0.36 seconds.
constexpr float FLIP_HALF = 0.18f;
// The plus faces are drawn larger than the card: 121 x 188 over 94 x 142.
const engine::Vec2 PLUS_FACE_SCALE{121.0f / 94.0f, 188.0f / 142.0f};
constexpr float ARROW_OFFSET = 14;  // the two chevrons inside their badge
// The badge is tinted by direction, so rising and falling cards differ at a glance.
constexpr engine::Color RISING_BADGE{0.81f, 0.96f, 0.8f};    // pale leaf green
constexpr engine::Color FALLING_BADGE{1.0f, 0.83f, 0.79f};   // pale coral

std::string backSprite(int32_t id) { return "card/pai_bg" + std::to_string(id); }

engine::Image* addImage(engine::Node* parent, const char* name, const std::string& sprite, engine::Vec2 size,
                        bool active) {
  auto* image = parent->add<engine::Image>(name, sprite);
  image->setSize(size);
  image->setActive(active);
  return image;
}

}  // namespace

// The node owns the card, so the returned pointer is only borrowed. cardBgId has to be set before
// buildView(), which makes the name of the back sprite from it: 3 gives "card/pai_bg3".
Card* Card::create(engine::Node* parent, GameControl* control, CardId id) {
  auto* root = parent->add<engine::Node>("card");
  root->setSize({CARD_WIDTH, CARD_HEIGHT});
  root->setTakesTaps(true);
  auto* card = root->addComponent<Card>();
  card->control_ = control;
  card->id_ = id;
  card->cardBgId = DataManager::GetGameData().cardBgId;
  card->buildView();
  // The tap goes through a checked reference, so it does nothing once the component is gone.
  root->onClick = [ref = engine::ComponentRef<Card>(card)](const engine::PointerEvent&) {
    if (Card* c = ref.get()) c->clickEvent();
  };
  return card;
}

// Looked up on each call, so the view keeps no copy that could fall behind the model.
const TableCard& Card::state() const { return control_->model().card(id_); }

// The shadow hangs on the root and all other parts on body. A flip squeezes body alone, so the
// overlays turn with the face while the shadow keeps its shape.
void Card::buildView() {
  engine::Node* root = node();
  shadow = addImage(root, "shadow", "card/shadow", {110, 160}, false);
  body = root->add<engine::Node>("body");
  body->setSize({CARD_WIDTH, CARD_HEIGHT});
  m_image = addImage(body, "m_image", backSprite(cardBgId), {CARD_WIDTH, CARD_HEIGHT}, true);
  m_ice = addImage(body, "ice", "card/gongneng_ice1", {CARD_WIDTH, CARD_HEIGHT}, false);
  jiantouBg = addImage(body, "jiantouBg", "card/jiantou_bg", {58, 74}, false);
  jiantou1 = addImage(body, "jiantou1", "card/sha_lvxia", {45, 30}, false);
  jiantou1->setPosition(0, ARROW_OFFSET);
  jiantou2 = addImage(body, "jiantou2", "card/sha_lvxia", {45, 30}, false);
  jiantou2->setPosition(0, -ARROW_OFFSET);
  diamondObj = addImage(body, "balloon", "card/balloon", {40, 60}, false);
  diamondObj->setPosition(34, 58);
}

bool Card::isRed() const { return isRedSuit(m_color()); }

std::string Card::imageSrc() const { return faceSpriteOf(m_specialType(), m_color(), m_point()); }

void Card::showFace(const std::string& sprite) { m_image->setSprite(sprite); }

void Card::initCard(int32_t suit, int32_t rank, int32_t code) { control_->model().initCard(id_, suit, rank, code); }

void Card::initSpecial(int32_t suit, int32_t rank, int32_t code) {
  control_->model().initSpecial(id_, suit, rank, code);
  showKind();
}

// Reads the kind from the model, so it is of use only after the card has been set up there. Arrow
// cards that are not red keep the sprites given in buildView().
void Card::showKind() {
  const int32_t kind = m_specialType();
  if (showsFaceAtOnce(kind)) showFace(imageSrc());
  if (kind == CardSpecial::Cane) makeChain();
  if (kind == CardCode::Hammer && isDiamond()) diamondObj->setActive(true);
  if (isArrowCode(kind) && isRed()) {
    jiantou1->setSprite("card/sha_hongxia");
    jiantou2->setSprite("card/sha_hongxia");
  }
  // The scale goes on the image and not on body, because runFlip() sets body back to 1 and would
  // undo it.
  if (isPlusCode(kind)) m_image->setScale(PLUS_FACE_SCALE);
}

// When the model refuses the flip, the picture must not turn either, and the screen is not told.
void Card::flipCard() {
  if (!control_->model().flip(id_)) return;
  showFlip();
}

void Card::showFlip() {
  if (isDiamond() && diamondObj) diamondObj->setActive(true);
  if (!showsFaceAtOnce(m_specialType())) runFlip(imageSrc(), true);
  // The screen hears of the flip at once, while the turn is still running.
  control_->onCardFlipped(this);
}

void Card::flipBack() {
  control_->model().flipBack(id_);
  const int32_t kind = m_specialType();
  // Other kinds keep their present picture although the model now has them face down.
  if (kind == CardSpecial::Normal || isPlusCode(kind)) runFlip(backSprite(cardBgId), false);
}

void Card::runFlip(const std::string& sprite, bool showOverlays) {
  // A new flip may cut off a running one, with body still squeezed to, say, 0.4 of its width.
  // Stopping the old tween and going back to full width lets the new turn start from a whole card,
  // and the old sprite swap cannot come in late.
  engine::tween::killTweensOf(body);
  body->setScale({1, 1});
  auto flip = engine::tween::sequence(body);
  flip.append(engine::tween::scaleX(body, 0, FLIP_HALF));
  flip.appendCallback([self = engine::ComponentRef<Card>(this), sprite, showOverlays] {
    Card* card = self.get();
    if (!card) return;
    card->showFace(sprite);
    if (showOverlays) card->showOverlaysAtFlip();
  });
  flip.append(engine::tween::scaleX(body, 1, FLIP_HALF));
}

// Called from the middle of the turn, when the card has no width, so the overlays appear together
// with the face and not on the back.
void Card::showOverlaysAtFlip() {
  const int32_t kind = m_specialType();
  if (isIceCode(kind)) {
    m_ice->setSprite(kind == CardCode::DoubleIce ? "card/gongneng_ice2" : "card/gongneng_ice1");
    m_ice->setActive(true);
  }
  if (isArrowCode(kind)) {
    const bool falling = kind == CardCode::ArrowDown;
    // One set of sprites serves both directions: falling cards turn each part by 180 degrees. The
    // angle is set for rising cards too, so an earlier turn does not remain.
    for (engine::Image* part : {jiantouBg, jiantou1, jiantou2}) part->setRotation(falling ? 180.0f : 0.0f);
    jiantouBg->setColor(falling ? FALLING_BADGE : RISING_BADGE);
    showJiantou();
  }
}

// The face is redrawn only if the model changed the rank, and the new sprite name comes from that
// new rank.
void Card::upper() {
  if (control_->model().stepRank(id_, +1)) showFace(imageSrc());
}

void Card::down() {
  if (control_->model().stepRank(id_, -1)) showFace(imageSrc());
}

void Card::showJiantou() {
  if (!isArrowCode(m_specialType())) return;
  for (engine::Image* part : {jiantouBg, jiantou1, jiantou2}) part->setActive(true);
}

// Scales to the same size showKind() sets, over the caller's time, so the face can grow during a
// flight.
void Card::growPlusFace(float seconds) {
  if (isPlusCode(m_specialType())) engine::tween::scaleTo(m_image, PLUS_FACE_SCALE, seconds);
}

// Needs no check of the kind, since hiding parts that are already hidden changes nothing.
void Card::hideJiantou() {
  for (engine::Image* part : {jiantouBg, jiantou1, jiantou2}) part->setActive(false);
}
