// DrawPile: the pile's layout, the out-of-cards step, and the flights of
// cards coming into the pile in either shape: one card at a random place, or
// several cards under the pile.
#include "game/table/draw_pile.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/state/game_data.h"
#include "game/table/game_control.h"
#include "game/table/pile_layout.h"
#include "game/table/rules/card_kinds.h"

namespace {

// Sibling order for a card that has no pile card to slip under.
constexpr int ORDER_ON_TOP = 100;
const engine::Vec2 REWARD_START{8, 500};
const engine::Vec2 BOARD_CENTRE{0, 0};

engine::Tween fullTurn(engine::Node* n, float seconds) {
  return engine::tween::rotateBy(n, 360, seconds).ease(engine::Ease::Linear);
}

// Ends a turn exactly upright.
std::function<void()> upright(engine::Node* n) {
  return [ref = engine::NodeRef(n)] {
    if (ref) ref->setRotation(0);
  };
}

}  // namespace

// Pile entry 0 is the bottom card, so the pile index doubles as the drawing order. A card in
// flight gets its order but no slide, which would fight its own move; flyIntoPile calls this again
// once the jumping flag is down.
void DrawPile::resetDrawPos() {
  const std::vector<CardId>& pile = gc_.model().pile();
  const int n = static_cast<int>(pile.size());
  if (n == 0) return;
  const PileLayout layout = pileLayout(n);
  for (int i = 0; i < n; ++i) {
    Card* card = gc_.view(pile[static_cast<size_t>(i)]);
    if (!card) continue;
    card->node()->setSiblingIndex(i);
    if (card->m_jumping()) continue;
    engine::tween::moveX(card->node(), layout.x(i), 0.2f);
  }
}

void DrawPile::showNoCard() {
  // A card is still on its way in, so the pile is not really out of cards.
  if (addCarding > 0) return;
  playCue("show5card");
  BoosterBar& bar = gc_.boosterBar();
  if (bar.add5Btn) bar.add5Btn->setActive(true);
  // Without the free offer the tip is all that follows. With it the button slides up, and the exit
  // is offered too, up to level 10 or when alreadyShowAd is 2.
  if (!gc_.gameData().freeAdd5) {
    bar.showAdd5Tip();
    return;
  }
  BoosterBar::slideUp(bar.add5Btn.get());
  if ((gc_.curLevel <= 10 || gc_.alreadyShowAd == 2) && gc_.exitGame) Utils::popScale(gc_.exitGame.get(), 0, 1);
}

void DrawPile::hideOutOfCardsButtons() {
  if (engine::Node* add5 = gc_.boosterBar().add5Btn.get()) add5->setActive(false);
  if (gc_.exitGame) gc_.exitGame->setActive(false);
}

void DrawPile::add1Card() { flyIntoPile(gc_.model().insertAtRandom(false), REWARD_START, InsertStyle::Reward); }

void DrawPile::addWildCard() { flyIntoPile(gc_.model().insertAtRandom(true), REWARD_START, InsertStyle::RewardWild); }

void DrawPile::Bring1Card(engine::Vec2 from) {
  flyIntoPile(gc_.model().insertAtRandom(false), from, InsertStyle::Bring);
}

void DrawPile::AddWildBegin() {
  flyIntoPile(gc_.model().insertAtRandom(true), BOARD_CENTRE, InsertStyle::BringWild);
}

// Shows a card that the model has already put into its pile. addCarding stays raised until the
// landing, which keeps showNoCard quiet meanwhile. The reward styles pop up first and then glide
// in; the other two jump in with a cue.
void DrawPile::flyIntoPile(const InsertResult& inserted, engine::Vec2 from, InsertStyle style) {
  Card* card = gc_.createCardView(inserted.card);
  engine::Node* root = card->node();
  addCarding += 1;
  const std::vector<CardId>& pile = gc_.model().pile();
  const int before = static_cast<int>(pile.size()) - 1;
  int order = ORDER_ON_TOP;
  if (inserted.pileWasEmpty) {
    hideOutOfCardsButtons();
  } else if (Card* neighbour = gc_.view(pile[static_cast<size_t>(inserted.index) + 1])) {
    // The new card goes just under the card above it. That neighbour has to exist, so a pile that
    // was not empty must not receive its new card on top.
    order = std::max(0, neighbour->node()->siblingIndex() - 1);
  }
  root->setName("inserted");
  root->setPosition(from);
  root->setAsLastSibling();
  card->showKind();
  // The other cards have not moved yet, so the old spacing gives the target: a card put at index 2
  // of a pile of 5 flies to place 2 of a five-card layout, and resetDrawPos spreads the six after
  // the landing.
  const engine::Vec2 target{pileLayout(before).x(inserted.index), gc_.curPosY};

  const bool reward = style == InsertStyle::Reward || style == InsertStyle::RewardWild;
  float orderAt = 0;
  float landing = 0;
  if (reward) {
    // Keeps resetDrawPos from sliding the card during its flight; the landing clears it.
    gc_.model().card(inserted.card).jumping = true;
    root->setScale(0);
    auto fly = engine::tween::sequence(root);
    fly.append(engine::tween::scaleTo(root, 1.5f, 0.2f));
    fly.append(engine::tween::scaleTo(root, 1.3f, 0.2f));
    // The full turn comes with the flight into the pile, after the pop.
    fly.append(engine::tween::moveTo(root, target, 0.8f).ease(engine::Ease::OutQuad));
    fly.join(engine::tween::scaleTo(root, 1.0f, 0.6f));
    fly.join(fullTurn(root, style == InsertStyle::RewardWild ? 0.6f : 0.5f));
    fly.appendCallback(upright(root));
    // The pop takes 0.4 s and the flight 0.8 s, hence the landing at 1.2 s. The card is drawn over
    // the others until 0.2 s before that, when it drops to its order in the pile.
    orderAt = 1.0f;
    landing = 1.2f;
  } else {
    playCue("card_flip_1");
    auto fly = engine::tween::sequence(root);
    fly.append(engine::tween::scaleTo(root, 1.3f, 0.2f));
    fly.append(engine::tween::jumpTo(root, target, 250, 1, 0.8f).ease(engine::Ease::OutQuad));
    fly.join(engine::tween::scaleTo(root, 1.0f, 0.8f));
    fly.join(fullTurn(root, 0.8f));
    fly.appendCallback(upright(root));
    orderAt = style == InsertStyle::BringWild ? 1.0f : 0.8f;
    landing = 1.0f;
  }
  const engine::ComponentRef<GameControl> self(&gc_);
  const engine::ComponentRef<Card> ref(card);
  engine::Scheduler::global().after(root, orderAt, [ref, order] {
    if (Card* c = ref.get()) c->node()->setSiblingIndex(order);
  });
  engine::Scheduler::global().after(gc_.node(), landing, [self, ref, inserted, style] {
    GameControl* gc = self.get();
    if (!gc) return;
    if (Card* c = ref.get()) {
      // A card that came into an empty pile is the top one, so it can be tapped from now on.
      if (inserted.pileWasEmpty) c->canClick = true;
      gc->model().card(inserted.card).jumping = false;
    }
    DrawPile& pile = gc->drawPile();
    // The jumping flag is already down, so this slides the new card along with the rest. The count
    // drops even if the card's view is gone; otherwise showNoCard would stay blocked.
    pile.resetDrawPos();
    pile.addCarding -= 1;
    if (style == InsertStyle::BringWild) gc->BringTools();
  });
}

void DrawPile::Add3Card() {
  flyUnderPile(gc_.model().insertUnderPile(3), BOARD_CENTRE, false, [self = engine::ComponentRef<GameControl>(&gc_)] {
    if (GameControl* gc = self.get()) {
      if (gc->panel) gc->panel->setActive(false);
      gc->drawPile().resetDrawPos();
    }
  });
}

void DrawPile::Add3CardBegin(int32_t count) {
  flyUnderPile(gc_.model().insertUnderPile(count), BOARD_CENTRE, false, [self = engine::ComponentRef<GameControl>(&gc_)] {
    GameControl* gc = self.get();
    if (!gc) return;
    gc->drawPile().resetDrawPos();
    // The blocker drops before the pre-level step, which raises its own for the streak banner.
    if (gc->panel) gc->panel->setActive(false);
    gc->BringTools();
  });
}

void DrawPile::add2Card(engine::Vec2 from, const std::vector<CardId>& added) {
  flyUnderPile(added, from, true, [self = engine::ComponentRef<GameControl>(&gc_)] {
    if (GameControl* gc = self.get()) {
      if (gc->panel) gc->panel->setActive(false);
      gc->drawPile().resetDrawPos();
    }
  });
}

// Flies in cards that the model has already put under the pile, with the panel up meanwhile. The
// callers lower the panel in done, which hangs on the last card's jump, so added must hold at
// least one card.
void DrawPile::flyUnderPile(const std::vector<CardId>& added, engine::Vec2 from, bool onTop,
                            std::function<void()> done) {
  if (gc_.panel) gc_.panel->setActive(true);
  // The pile as it was: the new cards lie under it.
  const std::vector<CardId>& pile = gc_.model().pile();
  // With three cards added to seven, the pile holds ten, before is 7 and pile[3] is the old bottom
  // card.
  const size_t before = pile.size() - added.size();
  const bool wasEmpty = before == 0;
  const float x0 = pileLayout(static_cast<int>(before)).x0;
  int order = ORDER_ON_TOP;
  if (wasEmpty) {
    hideOutOfCardsButtons();
  } else if (Card* bottom = gc_.view(pile[added.size()])) {
    order = std::max(0, bottom->node()->siblingIndex() - 1);
  }
  // A +2 card's cards fly over everything and settle under the pile after their turn.
  const int settled = wasEmpty ? ORDER_ON_TOP : 0;
  for (size_t i = 0; i < added.size(); ++i) {
    Card* card = gc_.createCardView(added[i]);
    engine::Node* root = card->node();
    root->setName("under" + std::to_string(i));
    root->setPosition(from);
    root->setSiblingIndex(onTop ? ORDER_ON_TOP : order);
    root->setActive(false);
    if (wasEmpty && i == 0) card->canClick = true;  // it will be the top card
    const bool last = i + 1 == added.size();
    // Three cards start at 0.2, 0.4 and 0.6 s; with the 0.6 s jump the last one lands at about 1.2
    // s.
    const float start = 0.2f + 0.2f * static_cast<float>(i);
    engine::Scheduler::global().after(
        root, start,
        [self = engine::ComponentRef<GameControl>(&gc_), ref = engine::ComponentRef<Card>(card), i, x0, onTop,
         settled, last, done] {
          GameControl* gc = self.get();
          Card* c = ref.get();
          if (!gc || !c) return;
          engine::Node* n = c->node();
          playCue("card_flip_" + std::to_string(i + 1));
          n->setActive(true);
          if (onTop) n->setAsLastSibling();
          engine::tween::rotateBy(n, 360, 0.5f).ease(engine::Ease::Linear).onComplete([ref, onTop, settled] {
            Card* turned = ref.get();
            if (!turned) return;
            turned->node()->setRotation(0);
            if (onTop) turned->node()->setSiblingIndex(settled);
          });
          engine::tween::sequence(n)
              .append(engine::tween::scaleTo(n, 1.4f, 0.3f))
              .append(engine::tween::scaleTo(n, 1.0f, 0.3f));
          auto jump = engine::tween::jumpTo(n, {x0, gc->curPosY}, 250, 1, 0.6f);
          if (last) jump.onComplete(done);
        });
  }
}

// The old spacing and bottom card are read before insertUnderPile, after which the front of the
// pile is a new card. Unlike flyUnderPile, this raises no panel.
void DrawPile::Bring2Card(engine::Vec2 from) {
  const std::vector<CardId>& pile = gc_.model().pile();
  const bool wasEmpty = pile.empty();
  const float x0 = pileLayout(static_cast<int>(pile.size())).x0;
  int order = ORDER_ON_TOP;
  if (!wasEmpty)
    if (Card* bottom = gc_.view(pile.front())) order = std::max(0, bottom->node()->siblingIndex() - 1);
  playCue("card_flip_1");
  const std::vector<CardId> added = gc_.model().insertUnderPile(2);
  for (size_t i = 0; i < added.size(); ++i) {
    Card* card = gc_.createCardView(added[i]);
    engine::Node* root = card->node();
    const auto fi = static_cast<float>(i);
    root->setName("bring" + std::to_string(i));
    root->setPosition(from);
    root->setScale(0);
    root->setSiblingIndex(order);
    if (wasEmpty && i == 0) card->canClick = true;
    auto fly = engine::tween::sequence(root);
    fly.append(engine::tween::scaleTo(root, 1.3f, 0.2f));
    fly.appendInterval(0.1f * fi);
    fly.appendCallback([i] { playCue("card_flip_" + std::to_string(i + 1)); });
    fly.append(engine::tween::jumpTo(root, {x0, gc_.curPosY}, 250, 1, 0.8f).ease(engine::Ease::OutQuad));
    fly.join(engine::tween::scaleTo(root, 1.0f, 0.8f));
    fly.join(fullTurn(root, 0.8f));
    const bool last = i + 1 == added.size();
    fly.appendCallback([self = engine::ComponentRef<GameControl>(&gc_), ref = engine::NodeRef(root), last] {
      if (ref) ref->setRotation(0);
      // The pile is spread once, when the last card has landed.
      if (GameControl* gc = self.get(); gc && last) gc->drawPile().resetDrawPos();
    });
    // A card goes to the bottom of the order 0.2 s before it lands. The second does so 0.1 s after
    // the first and so ends up beneath it.
    engine::Scheduler::global().after(root, 0.8f + 0.1f * fi, [ref = engine::NodeRef(root)] {
      if (ref) ref->setSiblingIndex(0);
    });
  }
}
