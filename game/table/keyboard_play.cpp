/*
 * Lets the table be played from the keyboard. Card, pile and booster keys look up a node and tap a
 * visible point of it, while the hint and give-up keys call the game directly and so check for a
 * blocked screen themselves. The arrow keys choose the focused card, and showRing places the ring
 * on it and records its position. Once the ring has been called up, update repeats this every
 * frame and uses the recorded position to pick a new card when the focused one stops being
 * playable.
 */
#include "game/table/keyboard_play.h"

#include <SDL_keycode.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/app.h"
#include "game/frame/utils.h"
#include "game/table/card.h"
#include "game/table/game_control.h"
#include "game/table/tap_point.h"

namespace {

// Sideways distance counts this much more than distance along the arrow, so
// the focus moves to the card that lies most in the arrow's direction.
constexpr float SIDEWAYS_WEIGHT = 2;
// A card must lie at least this far along the arrow to count, which rules out cards behind or
// level with the focused one.
constexpr float MIN_STEP = 1;

}  // namespace

void KeyboardPlay::start() {
  engine::Input& input = engine::App::current().input();
  const engine::ComponentRef<KeyboardPlay> self(this);
  // The outer lambda may capture by reference because it is used only within start. The handler
  // given to the input outlives start, so it copies the component reference and the action, and
  // does nothing once the component is gone.
  auto bind = [&input, &self, this](int key, std::function<void(KeyboardPlay&)> action) {
    input.onKey(key, node(), [self, action] {
      if (KeyboardPlay* keys = self.get()) action(*keys);
    });
  };
  bind(SDLK_LEFT, [](KeyboardPlay& k) { k.moveFocus({-1, 0}); });
  bind(SDLK_RIGHT, [](KeyboardPlay& k) { k.moveFocus({1, 0}); });
  bind(SDLK_UP, [](KeyboardPlay& k) { k.moveFocus({0, 1}); });
  bind(SDLK_DOWN, [](KeyboardPlay& k) { k.moveFocus({0, -1}); });
  for (int key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE}) bind(key, [](KeyboardPlay& k) { k.playFocused(); });
  bind(SDLK_d, [](KeyboardPlay& k) { k.draw(); });
  bind(SDLK_u, [](KeyboardPlay& k) { k.undo(); });
  bind(SDLK_w, [](KeyboardPlay& k) { k.wild(); });
  bind(SDLK_f, [](KeyboardPlay& k) { k.add5(); });
  bind(SDLK_h, [](KeyboardPlay& k) { k.hint(); });
  bind(SDLK_ESCAPE, [](KeyboardPlay& k) { k.giveUp(); });
}

GameControl* KeyboardPlay::control() const { return node()->getComponent<GameControl>(); }

bool KeyboardPlay::focusable(CardId id) const {
  const GameControl* gc = control();
  if (!gc || id == NO_CARD || !gc->view(id)) return false;
  // A card in mid-jump is refused even if the rules would let it be played.
  return gc->model().canPlay(id) && !gc->model().card(id).jumping;
}

// Callers check that the control exists. Squared distances are enough for comparing, and on a tie
// the earlier slot wins.
CardId KeyboardPlay::nearestTo(engine::Vec2 point) const {
  const GameControl* gc = control();
  CardId best = NO_CARD;
  float bestDistance = std::numeric_limits<float>::max();
  for (CardId id : gc->model().slots()) {
    if (!focusable(id)) continue;
    const engine::Vec2 d = gc->view(id)->node()->position() - point;
    const float distance = d.x * d.x + d.y * d.y;
    if (distance < bestDistance) {
      best = id;
      bestDistance = distance;
    }
  }
  return best;
}

void KeyboardPlay::moveFocus(engine::Vec2 direction) {
  const GameControl* gc = control();
  if (!gc) return;
  if (!focusable(focus_)) {
    // The first arrow (or one after the focused card left) picks the first playable card.
    focus_ = ringShown_ ? nearestTo(lastAt_) : gc->model().firstPlayable();
    // The model's first playable card may have no view or be jumping, so it has to pass the same
    // test.
    if (!focusable(focus_)) focus_ = NO_CARD;
    showRing();
    return;
  }
  const engine::Vec2 from = gc->view(focus_)->node()->position();
  CardId best = NO_CARD;
  float bestCost = std::numeric_limits<float>::max();
  for (CardId id : gc->model().slots()) {
    if (id == focus_ || !focusable(id)) continue;
    const engine::Vec2 d = gc->view(id)->node()->position() - from;
    // The dot product gives the distance along the arrow, the cross product the distance off it.
    // Pressing Right with cards at offsets (100, 60) and (200, 0) gives costs of 100 + 2 * 60 =
    // 220 and 200, so the straight one wins although it is farther away.
    const float along = d.x * direction.x + d.y * direction.y;
    if (along < MIN_STEP) continue;
    const float sideways = std::fabs(d.x * direction.y - d.y * direction.x);
    const float cost = along + SIDEWAYS_WEIGHT * sideways;
    if (cost < bestCost) {
      best = id;
      bestCost = cost;
    }
  }
  // With no card in that direction the focus stays where it is.
  if (best != NO_CARD) focus_ = best;
  showRing();
}

void KeyboardPlay::update(float /*dt*/) {
  if (!ringShown_) return;
  const GameControl* gc = control();
  if (gc && !focusable(focus_)) focus_ = nearestTo(lastAt_);
  showRing();
}

void KeyboardPlay::showRing() {
  ringShown_ = true;
  engine::Node* ring = node()->find("focusRing");
  const GameControl* gc = control();
  const Card* card = gc && focus_ != NO_CARD ? gc->view(focus_) : nullptr;
  if (!ring) return;
  // Without a card the ring hides, but ringShown_ stays true and lastAt_ keeps the old place, so
  // update brings the ring back beside it when a card becomes playable.
  ring->setActive(card != nullptr);
  if (!card) return;
  const engine::Node* view = card->node();
  // The local position is kept because nearestTo compares local positions; the ring itself is
  // placed by world values, so it need not share the card's parent.
  lastAt_ = view->position();
  ring->setWorldPosition(view->worldPosition());
  ring->setRotation(view->worldRotation());
  ring->setScale(view->worldScale());
}

bool KeyboardPlay::tapNode(const engine::Node* target) const {
  // A missing node or one with no visible point gets no tap.
  const auto point = target ? visibleTapPoint(*target) : std::nullopt;
  if (!point) return false;
  engine::App::current().tap(*point);
  return true;
}

void KeyboardPlay::playFocused() {
  const GameControl* gc = control();
  // Checked again here, as the card may have stopped being playable since the last update.
  if (!gc || !focusable(focus_)) return;
  tapNode(gc->view(focus_)->node());
}

void KeyboardPlay::draw() {
  const GameControl* gc = control();
  if (!gc || gc->model().pile().empty()) return;
  if (const Card* top = gc->view(gc->model().pile().back())) tapNode(top->node());
}

void KeyboardPlay::undo() {
  if (const GameControl* gc = control()) tapNode(gc->boosterBar().undoBtn.get());
}

void KeyboardPlay::wild() {
  if (const GameControl* gc = control()) tapNode(gc->boosterBar().wildBtn.get());
}

void KeyboardPlay::add5() {
  if (const GameControl* gc = control()) tapNode(gc->boosterBar().add5Btn.get());
}

bool KeyboardPlay::inputBlocked() const {
  const GameControl* gc = control();
  // A missing control counts as blocked, which is why hint and giveUp can use control() without a
  // null check afterwards.
  return !gc || Utils::isLaoding || (gc->panel && gc->panel->activeInHierarchy());
}

void KeyboardPlay::hint() {
  if (inputBlocked()) return;
  GameControl* gc = control();
  gc->hintArrows().showHint(gc->checkGameCanPick(false));
}

void KeyboardPlay::giveUp() {
  if (!inputBlocked()) control()->ExitGame();
}
