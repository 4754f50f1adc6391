// GameGrade: each tip's text, window, arrow and what it lifts above the dim
// panel. Positions are the overlay's coordinates (the board's, unscaled).
#include "engine/component_ref.h"
#include "game/frame/grade_ctrl.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"

namespace {

const engine::Vec2 CARD_WINDOW{289, 298};
const engine::Vec2 ADD2_WINDOW{237, 281};
const engine::Vec2 METER_WINDOW{339, 225};
const engine::Vec2 BOOSTER_WINDOW{309, 318};
const engine::Vec2 ARROW_OFF_CARD{100, 150};  // the arrow's place beside a card's window

}  // namespace

void GameGrade::showText(GradeCtrl& tip, const std::string& text, engine::Vec2 at) {
  tip.setText(text);
  tip.setTextPos(at.x, at.y, 0);
}

void GameGrade::showWindow(GradeCtrl& tip, engine::Vec2 at, engine::Vec2 size, engine::Vec2 arrow,
                           int32_t direction) {
  tip.setMaskPosAndRect(at.x, at.y, 0, size.x, size.y);
  tip.setJiantouPos(arrow.x, arrow.y, 0, direction);
}

void GameGrade::continueOnTap(GradeCtrl& tip) {
  tip.SetCanClick([gc = engine::ComponentRef<GameControl>(gameControl)] {
    if (gc && gc->gameGrade) gc->gameGrade->hideGrade();
  });
}

void GameGrade::showGamePanel() {
  engine::Node* dim = gameControl->gamePanel.get();
  if (!dim) return;
  dim->setActive(true);
  dim->setAsLastSibling();
}

void GameGrade::lift(engine::Node* node) {
  showGamePanel();
  if (node) node->setAsLastSibling();
}

void GameGrade::liftFirstPlayable() {
  Card* card = gameControl->GetCanPickCard();
  lift(card ? card->node() : nullptr);
}

void GameGrade::liftButton(engine::Node* button) {
  if (!button || !gameControl->gameNode) return;
  const engine::Vec2 at = button->worldPosition();
  button->setParent(gameControl->gameNode.get());
  button->setWorldPosition(at);
  lift(button);
}

void GameGrade::showIntroduction(const char* text, engine::Vec2 textAt, engine::Vec2 window, engine::Vec2 arrow,
                                 int32_t direction) {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip, text, textAt);
  showWindow(*tip, window, CARD_WINDOW, arrow, direction);
  continueOnTap(*tip);
  showGamePanel();
}

void GameGrade::showGrade_1_1() {
  GradeCtrl* tip = open();
  if (!tip) return;
  tip->setText(tip->templateText());
  showWindow(*tip, {-56, -111}, CARD_WINDOW, {35, 36}, 0);
  liftFirstPlayable();
}

void GameGrade::showGrade_1_2() {
  GradeCtrl* tip = open();
  if (!tip) return;
  tip->setText(tip->templateText());
  showWindow(*tip, {41, -111}, CARD_WINDOW, {149, 36}, 0);
  liftFirstPlayable();
}

void GameGrade::showGrade_1_3() {
  const auto& pile = gameControl->model().pile();
  Card* top = pile.empty() ? nullptr : gameControl->view(pile.back());
  GradeCtrl* tip = open();
  if (!tip || !top) return;
  const engine::Vec2 at = top->node()->position();
  showText(*tip, "No matches left. Draw a new card!", {0, -55});
  showWindow(*tip, at, CARD_WINDOW, at + ARROW_OFF_CARD, 0);
  top->node()->setAsLastSibling();
}

void GameGrade::showGrade_2_1() {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip, "Fill your Combo Meter and earn coins!", {0, 120});
  showWindow(*tip, getActualPoint({-78, 580}), METER_WINDOW, getActualPoint({-130, 423}), 1);
  continueOnTap(*tip);
}

void GameGrade::showGrade_2_2() { showGrade_Combo("You won a Gold Combo reward!"); }

void GameGrade::showGrade_Combo(const std::string& text) {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip, text, {0, 120});
  const engine::Vec2 window = getActualPoint({-78, 580});
  tip->setMaskPosAndRect(window.x, window.y, 0, METER_WINDOW.x, METER_WINDOW.y);
  if (tip->jiantou) tip->jiantou->setActive(false);
  continueOnTap(*tip);
}

void GameGrade::showGrade_10() {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip, "This card represents \"A\" and \"K\" at the same time. Try to collect them!", {0, 304});
  showWindow(*tip, {-190, -129}, CARD_WINDOW, {-47, -24}, 0);
  liftFirstPlayable();
}

void GameGrade::showGrade_30() {
  showIntroduction("Find the hidden hammer card to break the ice card! ", {0, 427}, {-89, 161}, {36, 260}, 0);
}

void GameGrade::showGrade_50() {
  showIntroduction("A wild card on the board can be played with any card.", {0, -72}, {-13, 289}, {-94, 123}, 1);
}

void GameGrade::showGrade_70() {
  showIntroduction("Play the Color Card with a card of the same color.", {0, -184}, {-190, 165}, {-218, -19}, 1);
}

void GameGrade::showGrade_90() {
  showIntroduction(" Play the Colored Wildcard with any card of the same color.", {0, -287}, {-245, 70},
                   {-142, -106}, 3);
}

void GameGrade::add2CardTip(engine::Vec2 at) {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip, "Reveal the +2 Card to get additional cards!", {0, 314});
  showWindow(*tip, at, ADD2_WINDOW, at + ARROW_OFF_CARD, 0);
  showGamePanel();
  gameControl->GuideSwitch = true;
}

void GameGrade::showGrade_Gem() {
  GradeCtrl* tip = open();
  if (!tip) return;
  showText(*tip,
           "Yay! You played a Balloons card! Your Balloons are collected in the basket.Get them all to get treasure!",
           {0, -287});
  tip->SetHideJiantou();
  continueOnTap(*tip);
  showGamePanel();
}

void GameGrade::showUndoTip() {
  GradeCtrl* tip = open(false);
  if (!tip) return;
  showText(*tip, "You missed a card. Undo your move.", getActualPoint({0, -144}));
  showWindow(*tip, getActualPoint({158, -491}), CARD_WINDOW, getActualPoint({241, -355}), 0);
  liftButton(gameControl->boosterBar().undoBtn.get());
}

void GameGrade::showAdd5Tip() {
  GradeCtrl* tip = open(false);
  if (!tip) return;
  showText(*tip, "You are out of cards. Draw five more cards.", getActualPoint({0, -144}));
  showWindow(*tip, getActualPoint({-154.5f, -469}), BOOSTER_WINDOW, getActualPoint({-22, -314}), 0);
  liftButton(gameControl->boosterBar().add5Btn.get());
}

void GameGrade::showWildTip() {
  GradeCtrl* tip = open(false);
  if (!tip) return;
  showText(*tip, "No more matches. Draw a Wild Card. ", getActualPoint({0, -119}));
  showWindow(*tip, getActualPoint({244, -493}), BOOSTER_WINDOW, getActualPoint({144, -319}), 2);
  liftButton(gameControl->boosterBar().wildBtn.get());
}
