/*
 * Builds and draws one card of the editor. A template is instantiated and its parts are looked up
 * by path; after that a record is turned into a sprite, overlays, a key label and a tint. The
 * sprite name is chosen first and kept in `imageSrc`, and a separate step puts it on screen, so
 * the two must run in that order. Parts absent from the template stay null and are skipped when
 * drawing. Input leaves through callbacks, and the card does not move itself in answer to a drag.
 */
#include "game/table/editor/card_ctrl.h"

#include <algorithm>

#include "engine/resources.h"
#include "game/frame/event_manager.h"
#include "game/table/editor/editor_face.h"

namespace {

const engine::Color GREY{0.7f, 0.7f, 0.7f};
const engine::Color WHITE{1, 1, 1};
// The face of a plus card is drawn larger than the card: 121 x 188 over 94 x 142.
const engine::Vec2 PLUS_FACE_SCALE{121.0f / 94.0f, 188.0f / 142.0f};
const engine::Color RISING_BADGE{0.81f, 0.96f, 0.8f};
const engine::Color FALLING_BADGE{1.0f, 0.83f, 0.79f};

}  // namespace

CardCtrl* CardCtrl::create(engine::Node* parent, const std::string& templateName, bool interactive) {
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(templateName);
  if (!made) return nullptr;
  engine::Node* root = parent->addChild(std::move(made));
  auto* card = root->addComponent<CardCtrl>();
  card->image = root->find<engine::Image>("body/face");
  card->keyText = root->find<engine::Text>("keyBg/keyText");
  card->keyBadge_ = root->find("keyBg");
  card->cover_ = root->find<engine::Image>("cover");
  card->ice_ = root->find<engine::Image>("body/ice");
  card->chain_ = root->find<engine::Image>("body/chain");
  card->arrowBadge_ = root->find<engine::Image>("body/arrowBg");
  card->arrowUp_ = root->find<engine::Image>("body/arrow1");
  card->arrowDown_ = root->find<engine::Image>("body/arrow2");
  card->data.color = 1;  // a new editor card is a Diamond
  if (interactive) card->bindInput();
  return card;
}

void CardCtrl::bindInput() {
  engine::Node* root = node();
  root->setTakesTaps(true);
  // The handlers use `this`, so the node reference is tested before any member is read.
  root->onPointerDown = [self = engine::NodeRef(root), this](const engine::PointerEvent&) {
    if (!self) return;
    if (onPressed)
      onPressed();
    else
      EventManager::Instance().TriggerEvent(EventManager::SELECT_CARD, data.key);
  };
  root->onDrag = [self = engine::NodeRef(root), this](const engine::PointerEvent& e) {
    if (self && onDragged) onDragged(e);
  };
  root->onPointerUp = [self = engine::NodeRef(root), this](const engine::PointerEvent&) {
    if (self && onReleased) onReleased();
  };
}

void CardCtrl::SetKey(int32_t key) {
  data.key = key;
  if (keyText) keyText->setText(std::to_string(key));
}

void CardCtrl::SetGray(bool gray) {
  if (image) image->setColor(gray ? GREY : WHITE);
}

// Only suit, rank and kind of the record change; its key, position and cover list stay. The image
// keeps its old sprite until showFace() runs.
void CardCtrl::InitCard(int32_t suit, int32_t rank, int32_t code) {
  data.color = suit;
  data.point = rank;
  data.specialType = code;
  imageSrc = editorFaceOf(data, cardBack).sprite;
}

void CardCtrl::InitSpecial(int32_t suit, int32_t rank, int32_t code) {
  InitCard(suit, rank, code);
  showFace(true);
}

int32_t CardCtrl::GetIndex(int32_t key) const {
  const auto& list = data.preCardList;
  const auto it = std::find(list.begin(), list.end(), key);
  return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

// The record is stored first because the face lookup and showFace() read `data`. The tint follows
// the lock passed in here; setting `canTouch` directly later does not redraw it.
void CardCtrl::show(const CardData& card, bool touchable) {
  data = card;
  canTouch = touchable;
  node()->setPosition(card.position.x, card.position.y);
  node()->setRotation(card.rotate);
  SetKey(card.key);
  imageSrc = editorFaceOf(data, cardBack).sprite;
  showFace(true);
  SetGray(!canTouch);
}

// `data` is not touched: the face comes from `value` alone. The scale returns to 1 in case the
// view last showed a plus card.
void CardCtrl::showDrawValue(int32_t value) {
  const EditorFace face = editorDrawFaceOf(value, cardBack);
  imageSrc = face.sprite;
  if (image) {
    image->setSprite(imageSrc);
    image->setScale(1);
  }
  for (engine::Image* part : {ice_, chain_, arrowBadge_, arrowUp_, arrowDown_})
    if (part) part->setActive(false);
  if (keyBadge_) keyBadge_->setActive(false);
}

// Draws whatever `imageSrc` holds, so the caller sets it beforehand; scale and overlays are worked
// out again from `data`.
void CardCtrl::showFace(bool overlays) {
  const EditorFace face = editorFaceOf(data, cardBack);
  if (image) {
    image->setSprite(imageSrc);
    image->setScale(face.plus ? PLUS_FACE_SCALE : engine::Vec2{1, 1});
  }
  if (!overlays) return;
  if (ice_) {
    ice_->setActive(!face.ice.empty());
    if (!face.ice.empty()) ice_->setSprite(face.ice);
  }
  if (chain_) chain_->setActive(face.chain);
  const bool arrows = face.arrows != 0;
  for (engine::Image* part : {arrowBadge_, arrowUp_, arrowDown_})
    if (part) {
      part->setActive(arrows);
      // The same parts serve both directions: a negative `arrows` turns them by 180 degrees, zero
      // hides them.
      part->setRotation(face.arrows < 0 ? 180.0f : 0.0f);
    }
  if (arrowBadge_) arrowBadge_->setColor(face.arrows < 0 ? FALLING_BADGE : RISING_BADGE);
}

// None only hides the cover image; its last sprite stays until another mark replaces it.
void CardCtrl::setMark(Mark mark) {
  if (!cover_) return;
  cover_->setActive(mark != Mark::None);
  if (mark == Mark::Covers) cover_->setSprite("editor/cover_above");
  if (mark == Mark::Covered) cover_->setSprite("editor/cover_below");
}
