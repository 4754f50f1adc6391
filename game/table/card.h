#pragma once
// One card on the board, tableau or draw pile: its state, its cover lists,
// its view (face, shadow, overlays, arrows, balloon) and its tap handler.
// A Card is a component on the card's root node; the node owns the view.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/widgets.h"

class GameControl;
class Card;

constexpr float CARD_WIDTH = 94;
constexpr float CARD_HEIGHT = 142;

// A weak handle to a card: empty once its node is destroyed.
class CardRef {
 public:
  CardRef() = default;
  CardRef(Card* card);  // NOLINT: implicit, cards are passed around as refs
  Card* get() const;
  Card* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const CardRef& o) const { return get() == o.get(); }

 private:
  engine::NodeRef node_;
};

class Card : public engine::Component {
 public:
  // Creates a face-down card view under `parent`, showing the back of GameData.cardBgId.
  static Card* create(engine::Node* parent, GameControl* control);

  // ----- state
  int32_t m_key = 0;
  int32_t m_point = 0;
  int32_t m_specialType = 0;
  int32_t m_direction = 0;  // 1 face up
  int32_t m_color = 1;
  int32_t m_group = 0;
  bool m_jumping = false;
  bool canClick = false;
  std::vector<CardRef> aboveCardLists;
  std::vector<CardRef> belowCardLists;
  std::string imageSrc;
  bool isShake = false;
  int32_t cardBgId = 0;
  bool isDiamond = false;

  // ----- view parts (children of the card's node)
  engine::Node* body = nullptr;       // flips and tilts with the face
  engine::Image* m_image = nullptr;   // face or back
  engine::Image* shadow = nullptr;
  engine::Image* m_tieLian = nullptr;  // chain overlay
  engine::Image* m_ice = nullptr;
  engine::Image* jiantouBg = nullptr;
  engine::Image* jiantou1 = nullptr;
  engine::Image* jiantou2 = nullptr;
  engine::Image* diamondObj = nullptr;  // balloon marker

  // ----- level-file operations
  void initCard(int32_t suit, int32_t rank, int32_t code);
  void initSpecial(int32_t suit, int32_t rank, int32_t code);
  void flipCard();
  void flipBack();
  void addAboveCardList(Card* card);
  void addBelowCardList(Card* card);
  void sendMessage();
  void getMessage();
  void upper();
  void down();
  void showJiantou();

  // ----- play
  void clickEvent();
  void pickOut();
  void flipToCurrent();
  void showNoPickAction();
  void showTipAction();
  void showTipAction2();
  void Show70levelTip();

  // The card as the match rule sees it.
  bool isRed() const;
  bool isFaceUp() const { return m_direction == 1; }
  bool isCovered() const { return !aboveCardLists.empty(); }
  // Shows a sprite on the face image now (a face that is visible at once).
  void showFace(const std::string& sprite);
  GameControl* control() const { return control_; }

 private:
  void buildView();
  // Squashes the card to an edge, swaps the picture, opens it again.
  void runFlip(const std::string& sprite, bool showOverlays);
  void showOverlaysAtFlip();
  void onGameCardClick();
  void onDrawCardClick();
  void shakeFace(engine::Node* target, float duration, float strength, int vibrato, float randomness);

  GameControl* control_ = nullptr;
};
