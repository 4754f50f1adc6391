#pragma once
// One card on the board, tableau or draw pile, as the player sees it: its
// view (face, shadow, overlays, arrows, balloon), its flight when it is
// played, its feedback shakes and its tap, which it hands to the game screen. What the card is (rank, suit,
// kind, face up, cover) lives in the screen's TableModel under the card's id;
// the accessors below read it by the names the rest of the game uses.
// A Card is a component on the card's root node; the node owns the view.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/component_ref.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "game/table/rules/cover_rule.h"
#include "game/table/rules/table_model.h"

class GameControl;

class Card : public engine::Component {
 public:
  // Creates a face-down card view for model card `id` under `parent`,
  // showing the back of GameData.cardBgId.
  static Card* create(engine::Node* parent, GameControl* control, CardId id);

  CardId id() const { return id_; }
  const TableCard& state() const;

  // ----- the card's state, read from the model
  int32_t m_key() const { return state().key; }
  int32_t m_point() const { return state().point; }
  int32_t m_specialType() const { return state().specialType; }
  int32_t m_direction() const { return state().faceUp ? 1 : 0; }
  int32_t m_color() const { return state().color; }
  int32_t m_group() const { return state().group; }
  bool m_jumping() const { return state().jumping; }
  bool isDiamond() const { return state().isDiamond; }
  bool isFaceUp() const { return state().faceUp; }
  bool isCovered() const { return state().covered(); }
  bool isRed() const;
  // The face to show when the card is turned face up.
  std::string imageSrc() const;

  // ----- view state
  bool canClick = false;
  bool isShake = false;
  int32_t cardBgId = 0;

  // ----- view parts (children of the card's node)
  engine::Node* body = nullptr;       // flips and tilts with the face
  engine::Image* m_image = nullptr;   // face or back
  engine::Image* shadow = nullptr;
  engine::Image* m_tieLian = nullptr;  // chain overlay, made for chained cards only
  engine::Image* m_ice = nullptr;
  engine::Image* jiantouBg = nullptr;
  engine::Image* jiantou1 = nullptr;
  engine::Image* jiantou2 = nullptr;
  engine::Image* diamondObj = nullptr;  // balloon marker; null once it flew to the counter

  // ----- setting a card up (the model changes, the view follows)
  void initCard(int32_t suit, int32_t rank, int32_t code);
  void initSpecial(int32_t suit, int32_t rank, int32_t code);
  // Sets the view up for the card's kind: faces shown at once, the chain, a
  // hammer's balloon, red arrows, the enlarged plus face.
  void showKind();
  // Turns the card face up: the model deals its value if it has none, the
  // face turns, the game screen hears of it. Nothing for a covered or face-up card.
  void flipCard();
  // Turns it face down again (undo); cards whose face shows at once keep showing it.
  void flipBack();
  // The view of a flip the model already made (the drawn top card).
  void showFlip();
  // Rank steps of a face-up card, K and A wrapping.
  void upper();
  void down();
  void showJiantou();
  void hideJiantou();
  // A plus card's face grows back to its enlarged size (an undo brought it back).
  void growPlusFace(float seconds);

  // ----- play
  // The tap handler: ignored unless the card takes taps, else the screen has the model judge it.
  void clickEvent();
  // This tableau card, just played, flies to the current spot: it tips, spins
  // upright and pulses on the way, and when it lands the card it covers there
  // (`previous`) hides.
  void pickOut(Card* previous);
  // This pile card, just drawn, leaves the pile over everything.
  void flipToCurrent();
  // Takes this tableau card away (the win streak's tools): gone at once, faded after `delay`.
  void removeOut(float delay);
  void showNoPickAction();
  void showTipAction();
  void showTipAction2();
  void Show70levelTip();

  // Shows a sprite on the face image now (a face that is visible at once).
  void showFace(const std::string& sprite);
  GameControl* control() const { return control_; }

  // ----- special cards (card_specials.cpp)
  // This hammer card strikes the first waiting ice card.
  void hammerPick();
  // Plays one of the chain overlay's animations ("chain_shake", "break"); its length.
  float playChain(const std::string& clip);
  void hideChain();
  // The ice overlay after a strike: single ice, or gone for an ordinary card.
  void showIceState();
  // Leaves the table with an effect (a collected or used card): grows to
  // `grow` first when it is above 1, fades out, then `done` runs and the card
  // is destroyed. It takes no taps meanwhile.
  void fadeOut(float grow, std::function<void()> done);
  // The arrows scroll in their direction while they show.
  void update(float dt) override;

 private:
  void buildView();
  // Squashes the card to an edge, swaps the picture, opens it again.
  void runFlip(const std::string& sprite, bool showOverlays);
  void showOverlaysAtFlip();
  void shakeFace(engine::Node* target, float duration, float strength, int vibrato, float randomness);

  void makeChain();

  GameControl* control_ = nullptr;
  CardId id_ = NO_CARD;
  float arrowScroll_ = 0;  // where the chevrons are on their track
};
