// GameGrade: each tip's text, window, arrow and what it lifts above the dim
// panel. Windows stand on their target's rect as the screen shows it (a card,
// the combo meter, a booster button) and follow it; the arrow keeps the side
// and distance of the tip's design, and texts are the overlay's coordinates
// (the 720 x 1280 canvas, unscaled).
#include <limits>
#include <vector>

#include "engine/component_ref.h"
#include "engine/tween.h"
#include "game/frame/grade_ctrl.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"

namespace {

const engine::Vec2 CARD_WINDOW{289, 298};
const engine::Vec2 ADD2_WINDOW{237, 281};
const engine::Vec2 AROUND_TARGET{0, 0};  // the window hugs its target (the meter, a booster button)
const engine::Vec2 ARROW_OFF_CARD{100, 150};  // the arrow's place beside a card's window

// A booster button with its price or "free" badge under it.
std::vector<engine::Node*> withBadge(engine::Node* button) {
  if (!button) return {};
  return {button, button->find("coinBg"), button->find("freeBg")};
}

}  // namespace
void GameGrade::showText(GradeCtrl& tip, const std::string& text, engine::Vec2 at) {
  tip.setText(text);
  tip.setTextPos(at.x, at.y, 0);
}

engine::Node* GameGrade::cardNear(engine::Vec2 boardPoint) const {
  engine::Node* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Card* card : gameControl->gameCards()) {
    if (!card) continue;
    const engine::Vec2 d = card->node()->position() - boardPoint;
    if (const float far = d.x * d.x + d.y * d.y; far < best) {
      best = far;
      nearest = card->node();
    }
  }
  return nearest;
}

std::vector<engine::Node*> GameGrade::meterParts() const {
  engine::Node* meter = gameControl->comboMeter().comboBar.get();
  if (!meter) return {};
  return {meter->find("dotBg"), meter->find("hitRewardBg")};
}

// The tap comes later, when the screen may be gone, so the callback holds a component reference
// and looks gameGrade up again instead of keeping this object's pointer.
void GameGrade::continueOnTap(GradeCtrl& tip) {
  tip.SetCanClick([gc = engine::ComponentRef<GameControl>(gameControl)] {
    if (gc && gc->gameGrade) gc->gameGrade->hideGrade();
  });
}

void GameGrade::showGamePanel() {
  engine::Node* dim = gameControl->gamePanel.get();
  if (!dim) return;
  dim->setActive(true);
  // Last among its siblings means drawn over them, so whatever must stay bright has to be raised
  // after this call.
  dim->setAsLastSibling();
}

// The order matters: the dim panel goes to the top first and the node after it, which leaves the
// node above the panel. A null node still dims the board.
void GameGrade::lift(engine::Node* node) {
  showGamePanel();
  if (node) node->setAsLastSibling();
}

engine::Node* GameGrade::liftFirstPlayable() {
  Card* card = gameControl->GetCanPickCard();
  engine::Node* playable = card ? card->node() : nullptr;
  lift(playable);
  return playable;
}

void GameGrade::liftFirstPlayable(GradeCtrl& tip, engine::Vec2 arrowOffset) {
  tip.pointAt({liftFirstPlayable()}, CARD_WINDOW, arrowOffset);
}

void GameGrade::liftButton(engine::Node* button) {
  if (!button || !gameControl->gameNode) return;
  // A button still sliding in lands first: its slide is in the bar's coordinates.
  engine::tween::killTweensOf(button, true);
  const engine::Vec2 at = button->worldPosition();
  button->setParent(gameControl->gameNode.get());
  button->setWorldPosition(at);
  lift(button);
}

void GameGrade::showIntroduction(const char* text, engine::Vec2 textAt, engine::Vec2 window, engine::Vec2 arrow) {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip, text, textAt);
  // The level's file puts its special card where the tip's design points.
  tip->pointAt({cardNear(window)}, CARD_WINDOW, arrow - window);
  continueOnTap(*tip);
  showGamePanel();
}

void GameGrade::showGrade_1_1() {
  GradeCtrl* tip = open();
  if (!tip) return;
  tip->setText(tip->templateText());
  liftFirstPlayable(*tip, {91, 147});
}

void GameGrade::showGrade_1_2() {
  GradeCtrl* tip = open();
  if (!tip) return;
  tip->setText(tip->templateText());
  liftFirstPlayable(*tip, {108, 147});
}

void GameGrade::showGrade_1_3() {
  const auto& pile = gameControl->model().pile();
  Card* top = pile.empty() ? nullptr : gameControl->view(pile.back());
  GradeCtrl* tip = open();
  if (!tip || !top) return;
  showText(*tip, "No matches left. Draw a new card!", {0, -55});
  tip->pointAt({top->node()}, CARD_WINDOW, ARROW_OFF_CARD);
  top->node()->setAsLastSibling();
}

void GameGrade::showGrade_2_1() {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip, "Fill your Combo Meter and earn coins!", {0, 120});
  // The meter sits above the pile: the arrow points down at it from above.
  tip->pointAt(meterParts(), AROUND_TARGET, {52, 157});
  continueOnTap(*tip);
}

void GameGrade::showGrade_2_2() { showGrade_Combo("You won a Gold Combo reward!"); }

void GameGrade::showGrade_Combo(const std::string& text) {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip, text, {0, 120});
  tip->lightUp(meterParts(), AROUND_TARGET);
  continueOnTap(*tip);
}

void GameGrade::showGrade_10() {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip, "This card represents \"A\" and \"K\" at the same time. Try to collect them!", {0, 304});
  tip->pointAt({cardNear({-190, -129})}, CARD_WINDOW, {143, 105});
  liftFirstPlayable();
}

void GameGrade::showGrade_30() {
  showIntroduction("Find the hidden hammer card to break the ice card! ", {0, 427}, {-89, 161}, {36, 260});
}

void GameGrade::showGrade_50() {
  showIntroduction("A wild card on the board can be played with any card.", {0, -72}, {-13, 289}, {-94, 123});
}

void GameGrade::showGrade_70() {
  showIntroduction("Play the Color Card with a card of the same color.", {0, -184}, {-190, 165}, {-218, -19});
}

void GameGrade::showGrade_90() {
  showIntroduction(" Play the Colored Wildcard with any card of the same color.", {0, -287}, {-245, 70},
                   {-142, -106});
}

void GameGrade::add2CardTip(engine::Node* card) {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip, "Reveal the +2 Card to get additional cards!", {0, 314});
  tip->pointAt({card}, ADD2_WINDOW, ARROW_OFF_CARD);
  showGamePanel();
  gameControl->GuideSwitch = true;
}

void GameGrade::showGrade_Gem() {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip,
           "Yay! You played a Balloons card! Your Balloons are collected in the basket.Get them all to get treasure!",
           {0, -287});
  // Nothing on the board is pointed at, so the arrow is hidden and no window is placed.
  tip->SetHideJiantou();
  continueOnTap(*tip);
  showGamePanel();
}

void GameGrade::showUndoTip() {
  GradeCtrl* tip = open(false);
  if (!tip) return;
  showText(*tip, "You missed a card. Undo your move.", getActualPoint({0, -144}));
  engine::Node* button = gameControl->boosterBar().undoBtn.get();
  tip->pointAt(withBadge(button), AROUND_TARGET, {83, 136});
  liftButton(button);
}

void GameGrade::showAdd5Tip() {
  GradeCtrl* tip = open(false);
  if (!tip) return;
  showText(*tip, "You are out of cards. Draw five more cards.", getActualPoint({0, -144}));
  engine::Node* button = gameControl->boosterBar().add5Btn.get();
  tip->pointAt(withBadge(button), AROUND_TARGET, {132.5f, 155});
  liftButton(button);
}

void GameGrade::showWildTip() {
  GradeCtrl* tip = open(false);
  if (!tip) return;
  showText(*tip, "No more matches. Draw a Wild Card. ", getActualPoint({0, -119}));
  engine::Node* button = gameControl->boosterBar().wildBtn.get();
  tip->pointAt(withBadge(button), AROUND_TARGET, {-100, 174});
  liftButton(button);
}
