// GameControl: cards flying into the pile from outside the draws, in the two
// shapes every insertion takes: one card at a random place (combo rewards,
// the streak's single card, the video's wild card), or several cards under
// the pile (season pass, videos, +2 cards, the streak's two cards). The
// model takes the cards in at once; the views follow.
#include <algorithm>
#include <string>

#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/frame/cue.h"
#include "game/table/game_control.h"
#include "game/table/pile_layout.h"
#include "game/table/rules/card_kinds.h"

namespace {

// Sibling index for a card that should draw over the pile. It is also the fallback where there is
// no pile card to place the new one behind.
constexpr int ORDER_ON_TOP = 100;
const engine::Vec2 REWARD_START{8, 500};
const engine::Vec2 BOARD_CENTRE{0, 0};

// Turns the node once around, then sets the rotation to exactly 0 so that repeated spins don't add
// up. The node is held by reference and checked, because it may be gone when the turn ends.
void spin(engine::Node* n, float seconds) {
  engine::tween::rotateBy(n, 360, seconds).ease(engine::Ease::Linear).onComplete([ref = engine::NodeRef(n)] {
    if (ref) ref->setRotation(0);
  });
}

}  // namespace

// The flag given to insertAtRandom chooses the card: false for an ordinary one, true for a wild
// one. The model has already placed it when the flight starts.
void GameControl::add1Card() { flyIntoPile(model_->insertAtRandom(false), REWARD_START, InsertStyle::Reward); }

void GameControl::addWildCard() { flyIntoPile(model_->insertAtRandom(true), REWARD_START, InsertStyle::RewardWild); }

void GameControl::Bring1Card(engine::Vec2 from) { flyIntoPile(model_->insertAtRandom(false), from, InsertStyle::Bring); }

void GameControl::AddWildBegin() { flyIntoPile(model_->insertAtRandom(true), BOARD_CENTRE, InsertStyle::BringWild); }

// Shows a card the model has already put into the pile. Reward styles grow from nothing and then
// glide, landing after 0.2 + 0.2 + 0.8 = 1.2 s; Bring styles swell and jump, landing after 0.2 +
// 0.8 = 1.0 s. The landing times below repeat these sums by hand, so a changed tween needs its
// landing changed too.
void GameControl::flyIntoPile(const InsertResult& inserted, engine::Vec2 from, InsertStyle style) {
  Card* card = createCardView(inserted.card);
  engine::Node* root = card->node();
  // Counts flights still in the air; the landing callback takes this one off again.
  addCarding += 1;
  const std::vector<CardId>& pile = model_->pile();
  // The pile already holds the new card, so one less is its size before the insertion. The flight
  // aims at a slot in that old spacing, and resetDrawPos lays the pile out anew on landing.
  const int before = static_cast<int>(pile.size()) - 1;
  int order = ORDER_ON_TOP;
  if (inserted.pileWasEmpty) {
    if (add5Btn) add5Btn->setActive(false);
    if (exitGame) exitGame->setActive(false);
  } else if (Card* neighbour = view(pile[static_cast<size_t>(inserted.index) + 1])) {
    // The card at index + 1 lies above the new one, so its sibling index gives a place behind it;
    // max keeps 0 when that card is the first child. The read is unchecked, so a non-empty pile
    // must never receive the card in its top slot.
    order = std::max(0, neighbour->node()->siblingIndex() - 1);
  }
  root->setName("inserted");
  root->setPosition(from);
  root->setAsLastSibling();
  card->showKind();
  const engine::Vec2 target{pileLayout(before).x(inserted.index), curPosY};

  const bool reward = style == InsertStyle::Reward || style == InsertStyle::RewardWild;
  float orderAt = 0;
  float landing = 0;
  if (reward) {
    // Marks the card in the model as in flight until the landing callback clears the mark.
    model_->card(inserted.card).jumping = true;
    root->setScale(0);
    auto fly = engine::tween::sequence(root);
    fly.append(engine::tween::scaleTo(root, 1.5f, 0.2f));
    fly.append(engine::tween::scaleTo(root, 1.3f, 0.2f));
    fly.append(engine::tween::moveTo(root, target, 0.8f).ease(engine::Ease::OutQuad));
    fly.join(engine::tween::scaleTo(root, 1.0f, 0.6f));
    spin(root, style == InsertStyle::RewardWild ? 0.6f : 0.5f);
    // The card drops into its drawing order 0.2 s before it lands, while it is still moving.
    orderAt = 1.0f;
    landing = 1.2f;
  } else {
    playCue("card_flip_1");
    auto fly = engine::tween::sequence(root);
    fly.append(engine::tween::scaleTo(root, 1.3f, 0.2f));
    fly.append(engine::tween::jumpTo(root, target, 250, 1, 0.8f).ease(engine::Ease::OutQuad));
    fly.join(engine::tween::scaleTo(root, 1.0f, 0.8f));
    spin(root, 0.8f);
    orderAt = style == InsertStyle::BringWild ? 1.0f : 0.8f;
    landing = 1.0f;
  }
  const engine::ComponentRef<GameControl> self(this);
  const engine::ComponentRef<Card> ref(card);
  engine::Scheduler::global().after(root, orderAt, [ref, order] {
    if (Card* c = ref.get()) c->node()->setSiblingIndex(order);
  });
  // Runs on the screen's node, not the card's. The layout and the flight count are put right even
  // if the card's view is gone; only the card's own state depends on the view.
  engine::Scheduler::global().after(node(), landing, [self, ref, inserted, style] {
    GameControl* gc = self.get();
    if (!gc) return;
    if (Card* c = ref.get()) {
      // A card that entered an empty pile is its top card, and it takes taps only once it has
      // landed.
      if (inserted.pileWasEmpty) c->canClick = true;
      gc->model_->card(inserted.card).jumping = false;
    }
    gc->resetDrawPos();
    gc->addCarding -= 1;
    // The pre-level wild card hands control back to BringTools, which goes on with the remaining
    // pre-level steps.
    if (style == InsertStyle::BringWild) gc->BringTools();
  });
}

void GameControl::Add3Card() {
  flyUnderPile(model_->insertUnderPile(3), BOARD_CENTRE, false, [self = engine::ComponentRef<GameControl>(this)] {
    if (GameControl* gc = self.get()) {
      if (gc->panel) gc->panel->setActive(false);
      gc->resetDrawPos();
    }
  });
}

// Differs from Add3Card in its end: once the last card lands, BringTools carries on with the
// pre-level steps.
void GameControl::Add3CardBegin(int32_t count) {
  flyUnderPile(model_->insertUnderPile(count), BOARD_CENTRE, false, [self = engine::ComponentRef<GameControl>(this)] {
    GameControl* gc = self.get();
    if (!gc) return;
    gc->resetDrawPos();
    // The blocker drops before the pre-level step, which raises its own for the streak banner.
    if (gc->panel) gc->panel->setActive(false);
    gc->BringTools();
  });
}

// The cards in added are already in the model's pile, put there when the +2 card was collected, so
// nothing is inserted here.
void GameControl::add2Card(engine::Vec2 from, const std::vector<CardId>& added) {
  flyUnderPile(added, from, true, [self = engine::ComponentRef<GameControl>(this)] {
    if (GameControl* gc = self.get()) {
      if (gc->panel) gc->panel->setActive(false);
      gc->resetDrawPos();
    }
  });
}

// Flies cards the model has already put under the pile, and raises the panel for the duration. The
// callers' done lowers it again and hangs on the last card's jump, so added must hold at least one
// card or the panel stays up.
void GameControl::flyUnderPile(const std::vector<CardId>& added, engine::Vec2 from, bool onTop,
                               std::function<void()> done) {
  if (panel) panel->setActive(true);
  // The pile as it was: the new cards lie under it.
  const std::vector<CardId>& pile = model_->pile();
  // The new cards fill the front of the pile. With 5 old cards and 3 new ones the size is 8,
  // before is 5, and the old bottom card is pile[3].
  const size_t before = pile.size() - added.size();
  const bool wasEmpty = before == 0;
  const float x0 = pileLayout(static_cast<int>(before)).x0;
  int order = ORDER_ON_TOP;
  if (wasEmpty) {
    if (add5Btn) add5Btn->setActive(false);
    if (exitGame) exitGame->setActive(false);
  } else if (Card* bottom = view(pile[added.size()])) {
    order = std::max(0, bottom->node()->siblingIndex() - 1);
  }
  // A +2 card's cards fly over everything and settle under the pile after their turn.
  const int settled = wasEmpty ? ORDER_ON_TOP : 0;
  for (size_t i = 0; i < added.size(); ++i) {
    Card* card = createCardView(added[i]);
    engine::Node* root = card->node();
    root->setName("under" + std::to_string(i));
    root->setPosition(from);
    // Cards given the same index push the earlier ones up, so behind an existing pile the first
    // card of added ends above the later ones.
    root->setSiblingIndex(onTop ? ORDER_ON_TOP : order);
    root->setActive(false);
    if (wasEmpty && i == 0) card->canClick = true;  // it will be the top card
    const bool last = i + 1 == added.size();
    // Launches are 0.2 s apart. The third of three cards starts at 0.6 s and its 0.6 s jump ends
    // at 1.2 s, which is when done runs.
    const float start = 0.2f + 0.2f * static_cast<float>(i);
    engine::Scheduler::global().after(
        root, start,
        [self = engine::ComponentRef<GameControl>(this), ref = engine::ComponentRef<Card>(card), i, x0, onTop,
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

// Brings two cards under the pile without raising the panel, so the table is not blocked by it
// meanwhile.
void GameControl::Bring2Card(engine::Vec2 from) {
  const std::vector<CardId>& pile = model_->pile();
  const bool wasEmpty = pile.empty();
  // The emptiness, the layout and the bottom card must be read before insertUnderPile, because
  // pile refers to the model's own list and grows with it.
  const float x0 = pileLayout(static_cast<int>(pile.size())).x0;
  int order = ORDER_ON_TOP;
  if (!wasEmpty)
    if (Card* bottom = view(pile.front())) order = std::max(0, bottom->node()->siblingIndex() - 1);
  playCue("card_flip_1");
  const std::vector<CardId> added = model_->insertUnderPile(2);
  for (size_t i = 0; i < added.size(); ++i) {
    Card* card = createCardView(added[i]);
    engine::Node* root = card->node();
    const auto fi = static_cast<float>(i);
    root->setName("bring" + std::to_string(i));
    root->setPosition(from);
    root->setScale(0);
    root->setSiblingIndex(order);
    if (wasEmpty && i == 0) card->canClick = true;
    auto fly = engine::tween::sequence(root);
    fly.append(engine::tween::scaleTo(root, 1.3f, 0.2f));
    // Staggers the jumps: the first card lands after 0.2 + 0.8 = 1.0 s, the second after 0.2 + 0.1
    // + 0.8 = 1.1 s. Only the second lays the pile out again.
    fly.appendInterval(0.1f * fi);
    fly.appendCallback([i] { playCue("card_flip_" + std::to_string(i + 1)); });
    fly.append(engine::tween::jumpTo(root, {x0, curPosY}, 250, 1, 0.8f).ease(engine::Ease::OutQuad));
    fly.join(engine::tween::scaleTo(root, 1.0f, 0.8f));
    fly.join(engine::tween::rotateBy(root, 360, 0.8f).ease(engine::Ease::Linear));
    const bool last = i + 1 == added.size();
    fly.appendCallback([self = engine::ComponentRef<GameControl>(this), ref = engine::NodeRef(root), last] {
      if (ref) ref->setRotation(0);
      if (GameControl* gc = self.get(); gc && last) gc->resetDrawPos();
    });
    // Sends each card behind everything 0.2 s before it lands: at 0.8 s for the first, 0.9 s for
    // the second.
    engine::Scheduler::global().after(root, 0.8f + 0.1f * fi, [ref = engine::NodeRef(root)] {
      if (ref) ref->setSiblingIndex(0);
    });
  }
}
