/*
 * Moves one shared step counter through the level's sequence. showGrade is entered again for each
 * part and picks it by the step: 0 starts the pack, 1 prompts for the album tab, 2 records the end
 * of that part. showGrade_13TaskBtn answers at MISSIONS_STEP alone, and taskButtonTapped closes
 * the sequence. These methods write just 1, MISSIONS_STEP and PAGE_STEP; the steps between are
 * reached outside them.
 */
#include "game/features/missions/missions_tutorial.h"

#include "game/frame/grade_ctrl.h"
#include "game/frame/home_screen.h"
#include "game/state/time_manger.h"

namespace {

constexpr engine::Vec2 TAB_WINDOW{280, 280};
const engine::Vec2 ARROW_BELOW_LEFT{-145, -130};
constexpr int ALBUM_PAGE = 3;
constexpr const char* TASK_BUTTON = "taskBtn";

engine::NodeRef taskButton() {
  HomeScreen* home = HomeScreen::current();
  return home ? home->featureButton(TASK_BUTTON) : nullptr;
}

}  // namespace

bool MissionsTutorial::showGrade(HomeTutorial& tutorial) {
  TimeInfo& info = TimeManger::GetTimeInfo();
  // A reference: assigning to it moves the tutorial itself.
  int32_t& step = tutorial.step();
  if (step == 0) {
    // Done in an earlier visit: nothing to show, and the map frees the screen.
    if (info.gradePaster) return false;
    // Set before the pack or the direct call, since both lead back into this sequence; at 0 it
    // would start over instead of showing the album step.
    step = 1;
    // The pack's popup shows the album step when it closes; without one it follows at once.
    HomeScreen* home = HomeScreen::current();
    if (!home || !home->showFreePack()) tutorial.showGrade();
    return true;
  }
  if (step == 1) {
    showAlbumStep(tutorial);
  } else if (step == 2) {
    step = MISSIONS_STEP;
    tutorial.blocker(false);
    tutorial.close();
    info.welcomeDay = TimeManger::today();
    // This is the flag that the check at step 0 reads. While it is unset, a visit broken off
    // earlier begins again from the pack.
    info.gradePaster = true;
    TimeManger::SetTimeInfo();
  }
  return true;
}

void MissionsTutorial::showAlbumStep(HomeTutorial& tutorial) {
  GradeCtrl* tip = tutorial.open();
  if (!tip) return;
  tutorial.say(*tip, "You get some pasters!", tutorial.adjusted(0, -200));
  tutorial.point(*tip, tutorial.adjusted(155, -573), TAB_WINDOW, tutorial.adjusted(300, -417), 0);
  tutorial.blocker(true);
  // The album tab's selection finishes the step (and the album plays its unlock with it).
  tip->SetMaskClick(tutorial.onTap([](HomeTutorial& visit) {
    visit.hide();
    visit.blocker(false);
    visit.turnPage(ALBUM_PAGE);
    // Has to follow the page turn: if the step still read 1, this would put the album prompt up
    // again.
    visit.showGrade();
  }));
}

bool MissionsTutorial::showGrade_13TaskBtn(HomeTutorial& tutorial) {
  if (tutorial.step() != MISSIONS_STEP) return false;
  tutorial.blocker(true);
  GradeCtrl* tip = tutorial.open();
  if (!tip) return true;
  tutorial.say(*tip, "Complete daily tasks to earn stickers packs", {0, -10});
  const engine::Vec2 button = tutorial.onOverlay(taskButton());
  tutorial.point(*tip, button, TAB_WINDOW, button + ARROW_BELOW_LEFT, 1);
  tutorial.later(1.0f, [](HomeTutorial& visit) {
    // The step is checked again because the button may have been tapped within that second; the
    // step is then PAGE_STEP, putBack has already run, and a late lift would not be undone.
    if (visit.step() == BUTTON_STEP) visit.lift(taskButton());
  });
  return true;
}

void MissionsTutorial::taskButtonTapped(HomeTutorial& tutorial) {
  tutorial.step() = PAGE_STEP;
  tutorial.blocker(false);
  tutorial.close();
  tutorial.putBack();
}

void MissionsTutorial::showTaskComplete(HomeTutorial& tutorial) {
  GradeCtrl* tip = tutorial.open();
  if (!tip) return;
  tutorial.say(*tip, "Completed mission give you progress towards the sticker packs.", {0, -220});
  tutorial.point(*tip, {58, 220}, {802, 380}, {-38, 0}, 1);
  tip->SetCanClick(nullptr);
}
