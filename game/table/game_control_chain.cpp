// GameControl: breaking a chain. A legal tap on a chained card throws the
// current card at the chain instead of playing the card: the chain breaks,
// the card stays on the table as an ordinary one, and the current card falls
// back to the one before it (or a fresh card from the pile).
#include "engine/tween.h"
#include "game/frame/cue.h"
#include "game/table/game_control.h"

namespace {

namespace tween = engine::tween;

// The thrown card rises tipping back, spins onto the chain, knocks it aside
// and flies off the board, or, when nothing could take its place, back to
// the current spot.
void throwAtChain(GameControl& gc, Card& thrown, Card& chained, bool comesBack) {
  engine::Node* t = thrown.node();
  tween::killTweensOf(t, true);  // a flight still under way lands at once
  t->setActive(true);
  t->setAsLastSibling();
  playCue("throw");
  const engine::Vec2 chain = chained.node()->position();
  auto seq = tween::sequence(t);
  seq.append(tween::scaleTo(t, 1.2f, 0.3f));
  seq.join(tween::moveBy(t, {0, 250}, 0.3f));
  seq.join(tween::tiltTo(t, {80, 0}, 0.3f));
  seq.append(tween::moveTo(t, chain, 0.5f).ease(engine::Ease::Linear));
  seq.join(tween::rotateBy(t, 720, 0.5f).ease(engine::Ease::Linear));
  seq.append(tween::moveTo(t, {chain.x + 80, chain.y}, 0.2f));
  seq.join(tween::rotateBy(t, 288, 0.2f));
  seq.appendCallback([link = engine::ComponentRef<Card>(&chained)] {
    playCue("tielian");
    if (Card* c = link.get()) c->playChain("break");
  });
  if (comesBack) {
    seq.append(tween::moveTo(t, {gc.curPosX, gc.curPosY}, 0.4f));
    seq.join(tween::rotateBy(t, 432, 0.4f));  // upright again after 4 full turns
    seq.join(tween::scaleTo(t, 1, 0.4f));
    seq.join(tween::tiltTo(t, {0, 0}, 0.4f));
  } else {
    seq.append(tween::moveTo(t, {chain.x - 600, chain.y}, 0.4f).ease(engine::Ease::InQuad));
    seq.join(tween::rotateBy(t, 800, 0.4f).ease(engine::Ease::Linear));
  }
  seq.appendCallback([self = engine::ComponentRef<Card>(&thrown), link = engine::ComponentRef<Card>(&chained),
                      comesBack] {
    if (Card* c = link.get()) c->hideChain();
    Card* card = self.get();
    if (!card) return;
    card->control()->model().card(card->id()).jumping = false;
    if (comesBack)
      card->node()->setRotation(0);
    else
      card->node()->destroy();
  });
}

}  // namespace

void GameControl::breakChain(Card& chained, const ChainResult& broken) {
  Card* thrown = view(broken.thrown);
  if (broken.drawn) {
    if (Card* top = view(broken.drawn->card)) top->canClick = false;
    drawFlipCard(*broken.drawn);
  } else if (!broken.keptThrown) {
    if (Card* back = view(broken.current)) back->node()->setActive(true);
  }
  if (thrown) throwAtChain(*this, *thrown, chained, broken.keptThrown);
  reportChainBroken(broken);
}
