// BoosterBar: the wild press (a wild card flies onto the current spot) and
// +5 (five cards onto the empty pile), with the pack offers of a second
// press and the end of their free tutorial use.
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/state/data_manager.h"
#include "game/table/booster_bar.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/table/rules/card_kinds.h"

namespace {

// ShowPack() opens the five-card pack for 1 and the wild pack for any other number, so these two
// values must stay in step with it.
constexpr int32_t PACK_ADD5 = 1;
constexpr int32_t PACK_WILD = 2;
constexpr int32_t PACK_FROM_LEVEL = 11;
constexpr float WILD_START_X = 278;

}  // namespace

// Both refusals, a wild already on top and a move under way by clickNum, come before the payment.
// After it the model plays the wild and the views are made from its result.
void BoosterBar::onWildClick() {
  const Card* current = gc_.curCard();
  if (current && current->m_specialType() == CardSpecial::Wild) {
    // A wild card must be covered before another can help.
    playCue("nopick");
    if (engine::Node* button = wildBtn.get()) {
      engine::tween::killTweensOf(button, true);
      // The resting place is kept and set again when the shake ends, so no leftover offset stays
      // on the button.
      const engine::Vec2 home = button->position();
      engine::tween::shakePosition(button, 0.4f, 6, 10, 50).onComplete([ref = engine::NodeRef(button), home] {
        if (ref) ref->setPosition(home);
      });
    }
    return;
  }
  if (gc_.clickNum > 0) return;
  if (!freeWild && !payBooster(Booster::Wild)) return;
  gc_.boostersUsed[boosterIndex(Booster::Wild)] += 1;
  clickWildBtn += 1;
  // Exactly the second press opens the offer, and only from level 11. Free presses count too, and
  // a third press does not open it again.
  if (clickWildBtn == 2 && gc_.curLevel >= PACK_FROM_LEVEL) ShowPack(PACK_WILD);
  gc_.reportBooster(Booster::Wild);
  playCue("buy_wild");
  // The panel stays on and the button off until the callback after the pulse, 0.4 + 0.35 = 0.75
  // seconds later.
  if (gc_.panel) gc_.panel->setActive(true);
  if (wildBtn) wildBtn->setActive(false);

  // The model is changed before any view exists, because createCardView() needs the id of the new
  // card.
  const WildResult wild = gc_.model().playWild();
  Card* card = gc_.createCardView(wild.card);
  engine::Node* root = card->node();
  root->setName("wild");
  root->setPosition(WILD_START_X, gc_.curPosY);
  root->setAsLastSibling();
  card->showKind();
  // The turn ends at 0.1 + 0.6 = 0.7 seconds with a tilt of 360, which looks the same as 0.
  // Setting it to 0 keeps later tilts from starting a full turn away.
  engine::tween::tiltTo(root, {0, 360}, 0.6f).delay(0.1f).onComplete([ref = engine::NodeRef(root)] {
    if (ref) ref->setTilt({0, 0});
  });
  engine::tween::jumpTo(root, {gc_.curPosX, gc_.curPosY}, 150, 1, 0.8f)
      .link(gc_.node())
      .onComplete([prev = engine::ComponentRef<Card>(gc_.view(wild.previous))] {
        if (prev) prev->node()->setActive(false);
      });
  engine::Node* effect = wildBtn ? Utils::createEffect("Particals/wild", wildBtn->parent(), wildBtn->position()) : nullptr;
  engine::tween::sequence(root)
      .append(engine::tween::scaleTo(root, 1.4f, 0.4f))
      .append(engine::tween::scaleTo(root, 1.0f, 0.35f))
      .appendCallback([self = engine::ComponentRef<GameControl>(&gc_), effectRef = engine::NodeRef(effect)] {
        GameControl* gc = self.get();
        if (!gc) return;
        if (engine::Node* button = gc->boosterBar().wildBtn.get()) {
          button->setActive(true);
          slideUp(button);
        }
        if (effectRef) effectRef->destroy();
        playCue("show5card");
        if (gc->panel) gc->panel->setActive(false);
        if (gc->boosterBar().freeWild) {
          gc->GuideSwitch = true;
          gc->hintArrows().showGreadeTip();
        }
      });
  // A played wild can add to the undo history like any other move, so the undo button may have to
  // come in here.
  if (wild.undoListGrew) onUndoListGrew();

  GameData& data = gc_.gameData();
  // Marking and saving the free use means this closing of the tutorial runs once; later presses
  // skip it.
  if (!data.freeWild) {
    data.freeWild = true;
    DataManager::SetGameData();
    gc_.gameGrade->hideGrade();
    showBoosterPrice(wildBtn.get(), toolWildNum, wildStartCost);
    putButtonBackInBar(wildBtn.get());
  }
}

// All the cards join the model in one step, while their views come in one after another. Code that
// runs during the animation therefore already sees the full pile.
void BoosterBar::onAdd5CardClick() {
  if (!freeAdd5 && !payBooster(Booster::Add5)) return;
  gc_.boostersUsed[boosterIndex(Booster::Add5)] += 1;
  clickAdd5Btn += 1;
  if (clickAdd5Btn == 2 && gc_.curLevel >= PACK_FROM_LEVEL) ShowPack(PACK_ADD5);
  gc_.reportBooster(Booster::Add5);
  gc_.drawPile().hideOutOfCardsButtons();
  GameData& data = gc_.gameData();
  if (!data.freeAdd5) {
    // Must be false before refreshBoosterFace() below, which shows the free badge as long as it is
    // set.
    freeAdd5 = false;
    data.freeAdd5 = true;
    DataManager::SetGameData();
    gc_.gameGrade->hideGrade();
    refreshBoosterFace(Booster::Add5);
    putButtonBackInBar(add5Btn.get());
  }

  const std::vector<CardId> added = gc_.model().addFiveCards();
  for (size_t i = 0; i < added.size(); ++i) {
    Card* card = gc_.createCardView(added[i]);
    engine::Node* root = card->node();
    const auto fi = static_cast<float>(i);
    root->setName("add" + std::to_string(i));
    // The cards start 19 apart below the pile and land 15 apart. The fifth, with i = 4, starts at
    // x = -89 and lands at x = -105.
    root->setPosition(-165 + 19 * fi, gc_.curPosY - 200);
    // Indexes from 0 put the new cards first among their siblings, in the order they were added.
    root->setSiblingIndex(static_cast<int>(i));
    root->setActive(false);
    const bool last = i + 1 == added.size();
    // Each card waits 0.1 seconds longer than the one before, so the fifth starts at 0.4 and lands
    // at 0.9. The screen and the card are looked up again then, as either may be gone.
    engine::Scheduler::global().after(root, 0.1f * fi, [self = engine::ComponentRef<GameControl>(&gc_),
                                                        ref = engine::ComponentRef<Card>(card), fi, last] {
      GameControl* gc = self.get();
      Card* c = ref.get();
      if (!gc || !c) return;
      engine::Node* n = c->node();
      playCue("add_card");
      n->setActive(true);
      engine::tween::rotateBy(n, 360, 0.4f).ease(engine::Ease::Linear).onComplete([ref] {
        if (ref) ref->node()->setRotation(0);
      });
      engine::tween::sequence(n)
          .append(engine::tween::scaleTo(n, 1.4f, 0.4f))
          .append(engine::tween::scaleTo(n, 1.0f, 0.1f));
      auto jump = engine::tween::jumpTo(n, {-165 + 15 * fi, gc->curPosY}, 200, 1, 0.5f);
      // Only the last landing opens the pile for taps. The top card is asked from the model at
      // that moment rather than remembered, and an empty pile is ruled out before back() is read.
      if (last)
        jump.onComplete([self] {
          GameControl* live = self.get();
          if (!live || live->model().pile().empty()) return;
          if (Card* top = live->view(live->model().pile().back())) top->canClick = true;
        });
    });
  }
}
