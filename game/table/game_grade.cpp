/*
 * Runs the tutorial of a game screen as a step counter for the current level. The screen calls
 * showGrade at set moments, and the level with gradeStep decides whether a tip appears, the step
 * moves on silently, or nothing happens. A tip goes through open, which gets the overlay from
 * creteGrade and raises the step, so the next call lands on the next branch. The overlay is shared
 * by all tips: hideGrade only deactivates it for reuse, while destroyGrade gives it up.
 */
#include "game/table/game_grade.h"

#include "engine/resources.h"
#include "game/frame/grade_ctrl.h"
#include "game/frame/screen_adapt.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/table/game_control.h"

// A null control is accepted: the level falls back to 1 and showGrade then refuses every call.
GameGrade::GameGrade(GameControl* control) : gameControl(control), curLevel(control ? control->curLevel : 1) {}

// Counting the tableau cards that leave the table: level 1 guides the first
// two plays and sends the player to the pile after the third; level 2
// explains the combo meter after the second card and praises it at the
// fourth (its meter starts on the 4-dot coin type); the introduction levels
// show their special card at the start.
bool GameGrade::showGrade(bool show) {
  if (ConstValue::isChallenge || !gameControl) return false;
  switch (curLevel) {
    case 1:
      if (gradeStep == 0) {
        if (show) {
          gameControl->GuideSwitch = true;
          showGrade_1_1();
        }
        // With show false the step stays at 0, so asking is harmless and the same answer comes
        // back until the tip is really shown.
        return true;
      }
      if (gradeStep == 1) {
        if (show) showGrade_1_2();
        return true;
      }
      if (gradeStep == 2) {
        // The third call shows nothing and only moves to step 3, so the draw tip comes up on the
        // call after it.
        gradeStep = 3;
        return false;
      }
      if (gradeStep == 3) {
        if (show) showGrade_1_3();
        return true;
      }
      return false;
    case 2:
      if (gradeStep == 0) {
        gameControl->GuideSwitch = true;
        // The first two calls only count. The third, at step 2, opens the meter tip and leaves
        // step 3, the fourth moves to 4, and a later call with show false opens the reward tip.
        gradeStep = 1;
      } else if (gradeStep == 1) {
        gradeStep = 2;
      } else if (gradeStep == 2) {
        if (show) showGrade_2_1();
        return true;
      } else if (gradeStep == 3) {
        gradeStep = 4;
      } else if (gradeStep == 4 && !show) {
        showGrade_2_2();
      }
      return false;
    case 10:
      if (gradeStep == 0) {
        gameControl->GuideSwitch = true;
        showGrade_10();
      } else if (gradeStep == 1) {
        // The tip raised the step to 1, so the next call ends the guide, and step 2 matches no
        // branch afterwards.
        gameControl->GuideSwitch = false;
        gradeStep = 2;
      }
      return false;
    case 30:
    case 50:
    case 70:
    case 90:
      // Opening the introduction raises the step, so it shows once per GameGrade.
      if (gradeStep != 0) return false;
      if (curLevel == 30) showGrade_30();
      if (curLevel == 50) showGrade_50();
      if (curLevel == 70) showGrade_70();
      if (curLevel == 90) showGrade_90();
      return false;
    default:
      return false;
  }
}

void GameGrade::creteGrade() {
  if (!gradeTip) {
    engine::Node* screen = gameControl ? gameControl->node() : nullptr;
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(GradeCtrl::TEMPLATE);
    GradeCtrl* ctrl = made ? made->getComponent<GradeCtrl>() : nullptr;
    // Both are checked before the overlay is attached; on failure it is dropped with its
    // unique_ptr and gradeTip stays null, which callers of open must test.
    if (!screen || !ctrl) {
      DebugMgr::LogError(std::string("GameGrade: no tip overlay \"") + GradeCtrl::TEMPLATE + "\"");
      return;
    }
    screen->addChild(std::move(made));
    gradeTip = ctrl;
  }
  gradeTip->node()->setActive(true);
  gradeTip->show();
}

void GameGrade::hideGrade() {
  if (gradeTip) gradeTip->node()->setActive(false);
  if (gameControl && gameControl->gamePanel) gameControl->gamePanel->setActive(false);
}

void GameGrade::destroyGrade() {
  if (gradeTip) gradeTip->node()->destroy();
  gradeTip.reset();
}

engine::Vec2 GameGrade::getActualPoint(engine::Vec2 point) const { return GradeCtrl::getActualPoint(point); }

std::optional<engine::Vec2> GameGrade::continuePoint() const {
  const GradeCtrl* ctrl = gradeTip.get();
  if (!ctrl || !ctrl->node()->activeInHierarchy() || !ctrl->canClick()) return std::nullopt;
  return ctrl->panel->worldPosition();
}

GradeCtrl* GameGrade::open(bool counts) {
  creteGrade();
  // The step rises even when no overlay could be made, so a missing template cannot hold the
  // tutorial on one step.
  if (counts) gradeStep += 1;
  return gradeTip.get();
}
