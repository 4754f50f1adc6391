/*
 * Runs the guided steps of the home screen for one level. showGrade picks the step: levels 2 and 9
 * have their own, and other levels ask the feature host, which works back through this object's
 * helpers. Those open the shared overlay, place its text and hole, lift a button above it and
 * schedule what follows. gradeStep is the shared state that keeps a step from starting twice, and
 * the overlay is made on first use and kept until destroyGrade.
 */
#include "game/screens/main_grade.h"

#include <memory>

#include "engine/core/prefs.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "game/frame/grade_ctrl.h"
#include "game/screens/main_scene.h"
#include "game/screens/page_view.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"

MainGrade::MainGrade(MainScene& main, int32_t level) : mainScene(&main), curLevel(level) {}

void MainGrade::hideLockedButtons(int32_t level) {
  struct Gate {
    engine::NodeRef* button;
    bool locked;
  };
  const Gate gates[] = {{&mainScene->starCheckBtn, level < 3}, {&mainScene->streakBtn, level <= 31}};
  // This only hides; a button that is already open is left as it is.
  for (const Gate& gate : gates)
    if (*gate.button && gate.locked) (*gate.button)->setActive(false);
}

bool MainGrade::showGrade() {
  switch (curLevel) {
    case 2:
      // open raises gradeStep, so a later call at the same level reports false and the advance
      // carries on as usual.
      if (gradeStep != 0) return false;
      showCoinStep();
      return true;
    case 9:
      if (gradeStep != 0) return false;
      showStarChestStep();
      return true;
    default:
      return showFeatureStep(TutorialMoment::AdvanceEnd);
  }
}

bool MainGrade::showFeatureStep(TutorialMoment moment) {
  return FeatureHost::Instance().runTutorial(curLevel, moment, *this);
}

GradeCtrl* MainGrade::open() {
  creteGrade();
  // The step counts even when the overlay could not be made; the result is then null, and callers
  // have to test it.
  gradeStep += 1;
  return gradeTip.get();
}

void MainGrade::creteGrade() {
  if (!gradeTip) {
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(GradeCtrl::TEMPLATE);
    GradeCtrl* ctrl = made ? made->getComponent<GradeCtrl>() : nullptr;
    if (!ctrl) {
      DebugMgr::LogError(std::string("MainGrade: no overlay \"") + GradeCtrl::TEMPLATE + "\"");
      return;
    }
    mainScene->node()->addChild(std::move(made));
    gradeTip = ctrl;
  }
  gradeTip->node()->setActive(true);
  // Moved to the end of its siblings on each showing, so that it covers whatever was added to the
  // home screen since.
  gradeTip->node()->setAsLastSibling();
  gradeTip->show();
}

void MainGrade::hideGrade() {
  if (gradeTip) gradeTip->node()->setActive(false);
}

void MainGrade::destroyGrade() {
  if (gradeTip) gradeTip->node()->destroy();
  gradeTip.reset();
  // If the starting coins are still owed when the overlay closes, they are handed out now, so
  // ending the step early does not cost the player the gift.
  if (curLevel == 2 && engine::Prefs::global().hasKey(COIN_GIFT_OWED)) coinGift();
}

engine::Vec2 MainGrade::getActualPoint(engine::Vec2 at) { return GradeCtrl::getActualPoint(at); }

bool MainGrade::owesCoinGift() const { return curLevel == 2 && engine::Prefs::global().hasKey(COIN_GIFT_OWED); }

void MainGrade::say(GradeCtrl& tip, const char* text, engine::Vec2 at) {
  tip.setText(text);
  tip.setTextPos(at.x, at.y, 0);
}

void MainGrade::point(GradeCtrl& tip, engine::Vec2 hole, engine::Vec2 size, engine::Vec2 arrow, int32_t direction) {
  tip.setMaskPosAndRect(hole.x, hole.y, 0, size.x, size.y);
  tip.setJiantouPos(arrow.x, arrow.y, 0, direction);
}

engine::Vec2 MainGrade::onOverlay(const engine::NodeRef& target) const {
  // Without a target or an overlay the result is the point (0, 0).
  if (!target || !gradeTip) return {};
  return gradeTip->node()->toLocal(target->worldPosition());
}

void MainGrade::blocker(bool on) {
  if (mainScene->panel) mainScene->panel->setActive(on);
}

void MainGrade::lift(const engine::NodeRef& target) {
  engine::Node* button = target.get();
  if (!button) return;
  // Only one button can be remembered. Returning the previous one first keeps its original parent
  // and place from being overwritten.
  putBack();
  lifted_ = {target, button->parent(), button->siblingIndex(), button->position(), button->scale()};
  const engine::Vec2 at = button->worldPosition();
  const engine::Vec2 scale = button->worldScale();
  button->setParent(mainScene->node());
  button->setWorldPosition(at);
  button->setScale(scale);
  button->setAsLastSibling();
}

void MainGrade::putBack() {
  engine::Node* button = lifted_.node.get();
  engine::Node* home = lifted_.parent.get();
  if (button && home) {
    // The parent comes first, because the sibling index, position and scale all refer to it.
    button->setParent(home);
    button->setSiblingIndex(lifted_.index);
    button->setPosition(lifted_.position);
    button->setScale(lifted_.scale);
  }
  lifted_ = {};
}

void MainGrade::later(float seconds, std::function<void(HomeTutorial&)> step) {
  engine::Scheduler::global().after(mainScene->node(), seconds, onTap(std::move(step)));
}

std::function<void()> MainGrade::onTap(std::function<void(HomeTutorial&)> step) {
  // The callback holds the home screen rather than this object and looks up mainGrade when it
  // runs. If either has gone by then, the step is dropped.
  return [home = engine::ComponentRef<MainScene>(mainScene), step = std::move(step)] {
    if (home && home->mainGrade) step(*home->mainGrade);
  };
}

void MainGrade::turnPage(int index) {
  if (PageView* pager = ConstValue::pageView) pager->srollTo(index);
}
