#pragma once
// Desktop keys on the card table: the arrows move a focus ring over the
// playable cards, Enter or Space plays the focused card, D draws, U undoes,
// W plays a wild card, F adds five cards, H shows the hint arrows and Escape
// gives up. A key taps what a finger would tap (the focused card, the pile's
// top, a booster button) at a visible point of it, so the same handlers judge
// it, with the same rules, prices and refusals, and blockers and popups take
// it first. The keys are bound to the screen and die with it.
#include "engine/core/math.h"
#include "engine/node.h"
#include "game/table/rules/table_model.h"

class GameControl;

class KeyboardPlay : public engine::Component {
 public:
  void start() override;
  // The ring follows the focused card, and the focus moves on when that card is gone.
  void update(float dt) override;

  // What the keys do.
  void moveFocus(engine::Vec2 direction);
  void playFocused();
  void draw();
  void undo();
  void wild();
  void add5();
  void hint();
  void giveUp();

  // The card under the ring (NO_CARD before the first arrow key or when nothing is playable).
  CardId focused() const { return focus_; }

 private:
  GameControl* control() const;
  // Focusable: a tableau card that can be played now.
  bool focusable(CardId id) const;
  // The focusable card nearest to a point, NO_CARD when there is none.
  CardId nearestTo(engine::Vec2 point) const;
  bool tapNode(const engine::Node* target) const;
  // The blocker is up or the screen is leaving: no key acts on the table.
  bool inputBlocked() const;
  void showRing();

  CardId focus_ = NO_CARD;
  engine::Vec2 lastAt_{0, 0};
  bool ringShown_ = false;
};
