// GameControl: what special cards do when they turn face up, the +2 and coin
// cards' collection, the arrow cards' steps and the balloons flying to their
// counter.
#include "engine/core/prefs.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/state/const_value.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/table/rules/card_kinds.h"

namespace {

// Preference that stays 0 until the first balloon is collected, so its tip shows once and not once
// per level.
constexpr const char* FIRST_BALLOON_KEY = "grade_gem";
constexpr float COLLECT_GROW = 1.2f;
constexpr float BALLOON_FLIGHT = 0.6f;
constexpr int BALLOON_FOLLOWERS = 3;

}  // namespace

// Asks the model what the turned card sets off, then shows it: a hammer strikes, or the card is
// collected.
void GameControl::onCardFlipped(Card* card) {
  if (!card) return;
  const FlipReaction reaction = model_->reactionTo(card->id());
  if (reaction.kind == FlipReaction::Kind::Strike) {
    if (Card* hammer = view(reaction.hammer)) hammer->hammerPick();
  } else if (reaction.kind == FlipReaction::Kind::Collect) {
    // The first +2 card of its level waits under its tip for the player's tap.
    const bool tipFirst = card->m_specialType() == CardSpecial::Give && curLevel == GameGrade::ADD2_TIP_LEVEL &&
                          !ConstValue::isChallenge && gameGrade && gameGrade->gradeStep == 0;
    // Under the tip the model's collect is not called yet, so the card stays on the table until a
    // tap collects it. Opening the tip raises gradeStep from 0 to 1, so a second +2 card in that
    // level is collected at once.
    if (tipFirst)
      showAdd2CardTip(*card);
    else
      collectCard(*card, model_->collect(card->id()));
  }
}

void GameControl::showAdd2CardTip(Card& card) {
  if (gameGrade) gameGrade->add2CardTip(card.node());
  // Must follow add2CardTip, which raises the dim panel to the front; the card then goes above it.
  card.node()->setAsLastSibling();
}

// Shows a collection the model has already carried out, whether it came from a tap or from the
// card turning up.
void GameControl::collectCard(Card& card, const CollectResult& collected) {
  scheduleUncoverFlips(collected.uncovered);
  const engine::Vec2 at = card.node()->position();
  if (card.m_specialType() == CardSpecial::Give)
    drawPile_.add2Card(at, collected.added);
  else
    comboMeter_.addCoinCard(at);
  // Despite its name, the cut of the undo history follows coin cards as well as +2 cards, once the
  // card has faded.
  card.fadeOut(COLLECT_GROW, [self = engine::ComponentRef<GameControl>(this)] {
    if (GameControl* gc = self.get()) gc->clearUndoListByAdd2Card();
  });
  pickOut(card.m_key());
  if (collected.collectedBalloon) sendBalloon(card);
}

// The model has already changed the ranks; this only redraws the faces of the cards that have a
// view. Undo uses the same path.
void GameControl::checkUpOrDown(const std::vector<CardId>& stepped) {
  for (CardId id : stepped)
    if (Card* card = view(id)) card->showFace(card->imageSrc());
}

void GameControl::backUpOrDown(const UndoResult& undone) { checkUpOrDown(undone.arrowsStepped); }

// The flight moves the marker to the screen and destroys it at the end, so the card must not keep
// its pointer.
void GameControl::sendBalloon(Card& card) {
  EarnMoney(card.m_key(), card.diamondObj);
  card.diamondObj = nullptr;  // the screen owns the marker now
}

// Flies the balloon to the counter. The number goes up only after the 0.6 s flight and the 0.2 s
// fade; without a balloon or a counter it does not change, though the first-balloon tip may still
// show.
void GameControl::EarnMoney(int32_t /*key*/, engine::Node* balloon) {
  engine::Prefs& prefs = engine::Prefs::global();
  if (prefs.getInt(FIRST_BALLOON_KEY) == 0) {
    prefs.setInt(FIRST_BALLOON_KEY, 1);
    if (gameGrade) gameGrade->showGrade_Gem();
  }
  engine::Node* screen = node();
  engine::Node* counter = screen->find("diamondBg/Image");
  if (!balloon || !counter) return;
  // Placement is read before setParent, because the local values mean something else under the new
  // parent. Written back in the screen's coordinates, they keep the balloon where it was.
  const engine::Node::WorldPlacement from = balloon->worldPlacement();
  const engine::Vec2 start = screen->toLocal(from.position);
  const engine::Vec2 target = screen->toLocal(counter->worldPosition());
  balloon->setParent(screen);
  balloon->setPosition(start);
  balloon->setRotation(from.rotation);
  balloon->setScale(from.scale);
  balloon->setActive(true);
  auto flight = engine::tween::sequence(balloon);
  flight.append(engine::tween::moveTo(balloon, target, BALLOON_FLIGHT));
  flight.appendCallback([] { playCue("gem", 1); });
  flight.append(engine::tween::fadeGroupTo(balloon, 0, 0.2f));
  flight.appendCallback([self = engine::ComponentRef<GameControl>(this), marker = engine::NodeRef(balloon)] {
    if (GameControl* gc = self.get()) {
      gc->diamondNum += 1;
      if (auto* text = gc->node()->find<engine::Text>("diamondBg/Text")) text->setText(std::to_string(gc->diamondNum));
    }
    // Stands outside the screen check, so the marker is removed even when the screen is gone.
    if (marker) marker->destroy();
  });
  // Faint copies trail it, so the eye follows the flight.
  for (int i = 1; i <= BALLOON_FOLLOWERS; ++i) {
    auto* copy = screen->add<engine::Image>("balloonTrail", "card/balloon");
    copy->setSize(balloon->size());
    copy->setPosition(start);
    copy->setRotation(from.rotation);
    copy->setScale(from.scale * 0.85f);
    copy->setGroupAlpha(0.25f);
    auto trail = engine::tween::sequence(copy);
    // Copies start 0.05, 0.10 and 0.15 s late; the last arrives at 0.75 s and has faded by 0.85 s.
    trail.appendInterval(0.05f * static_cast<float>(i));
    trail.append(engine::tween::moveTo(copy, target, BALLOON_FLIGHT));
    trail.append(engine::tween::fadeGroupTo(copy, 0, 0.1f));
    trail.appendCallback([trailRef = engine::NodeRef(copy)] {
      if (trailRef) trailRef->destroy();
    });
  }
  // Comes after the loop so that the balloon draws over its own trail.
  balloon->setAsLastSibling();
}
