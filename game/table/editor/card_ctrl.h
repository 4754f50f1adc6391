#pragma once
// One card on the editor's board (or in its pile row or the generator's
// preview): its record, its face as the player will see it, its key label
// and the marks of the cover rule. A press fires "SelectCard" with its key;
// the scene moves the cards a drag carries. `canTouch` is the card's lock: a
// locked card is drawn grey and does not follow a drag.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/widgets.h"
#include "game/table/rules/map_data.h"

class CardCtrl : public engine::Component {
 public:
  // How the card stands to the selected one.
  enum class Mark { None, Covers, Covered };

  // The card view from the template `templateName` under `parent`; null when
  // the template is missing. A card that is not `interactive` only shows (a picker's sample).
  static CardCtrl* create(engine::Node* parent, const std::string& templateName, bool interactive = true);

  CardData data;
  std::string imageSrc;  // the face the card shows (a back when its face is left to chance)
  bool canTouch = true;
  int32_t cardBack = 0;  // the back drawn for a face left to chance

  engine::Image* image = nullptr;   // the face
  engine::Text* keyText = nullptr;  // the key label

  // Called by the card's own press, drag and release (the scene's handlers).
  std::function<void(const engine::PointerEvent&)> onDragged;
  std::function<void()> onReleased;
  // A press on a pile card: its position instead of "SelectCard".
  std::function<void()> onPressed;

  void SetKey(int32_t key);
  // The face tinted 0.7 grey, or white.
  void SetGray(bool gray);
  // Fills `data` and picks the face as the table would show it; InitSpecial also shows it.
  void InitCard(int32_t suit, int32_t rank, int32_t code);
  void InitSpecial(int32_t suit, int32_t rank, int32_t code);
  // Where `key` stands in the card's cover list, or -1.
  int32_t GetIndex(int32_t key) const;

  // The whole look from a record: face, overlays, key, lock.
  void show(const CardData& card, bool touchable);
  // A pile card's look for its fixed value (0 random).
  void showDrawValue(int32_t value);
  void setMark(Mark mark);

 private:
  void bindInput();
  void showFace(bool overlays);

  engine::Image* cover_ = nullptr;
  engine::Image* ice_ = nullptr;
  engine::Image* chain_ = nullptr;
  engine::Image* arrowBadge_ = nullptr;
  engine::Image* arrowUp_ = nullptr;
  engine::Image* arrowDown_ = nullptr;
  engine::Node* keyBadge_ = nullptr;
};
