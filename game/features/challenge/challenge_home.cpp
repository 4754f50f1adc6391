/*
 * Handles the challenge button on whichever home screen is current, from showing it to leaving for
 * the challenge scene. The tutorial step ends in the same JumpToChallenge() that closes the
 * tutorial before it changes scene.
 */
#include "game/features/challenge/challenge_home.h"

#include "engine/app.h"
#include "game/frame/grade_ctrl.h"
#include "game/frame/home_screen.h"
#include "game/frame/home_tutorial.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"

namespace {

const engine::Vec2 ARROW_BELOW_LEFT{-145, -130};

// Gives an empty reference when no home screen is open, which InitButton() takes as nothing to do.
engine::NodeRef button() {
  HomeScreen* home = HomeScreen::current();
  return home ? home->featureButton(ChallengeHome::BUTTON) : nullptr;
}

}  // namespace

void ChallengeHome::InitButton() {
  if (engine::Node* b = button().get()) b->setActive(ConstValue::curLevel >= TUTORIAL_LEVEL);
}

void ChallengeHome::JumpToChallenge(HomeScreen& home) {
  HomeTutorial& tutorial = home.tutorial();
  // The tutorial's step is over before the scene changes.
  if (tutorial.level() == TUTORIAL_LEVEL) {
    tutorial.close();
    tutorial.blocker(false);
    tutorial.putBack();
  }
  // Where the scene is not available the player gets a message and stays on the home screen, with
  // the tutorial step already closed.
  if (!engine::App::current().scenes().has(SCENE)) {
    Utils::showTxt("Coming soon!");
    return;
  }
  home.changeScene(SCENE);
}

bool ChallengeHome::showGrade_ChallengeTaskBtn(HomeTutorial& tutorial) {
  tutorial.blocker(true);
  GradeCtrl* tip = tutorial.open();
  if (!tip) return true;
  tutorial.say(*tip, "Well done! Challenging levels unlock.complete all to get more coins and prizes.", {0, -250});
  const engine::Vec2 at = tutorial.onOverlay(button());
  tutorial.point(*tip, at, {400, 400}, at + ARROW_BELOW_LEFT, 1);
  // The home screen is looked up again at the tap instead of being captured, so a screen that has
  // gone in the meantime is not used.
  tip->SetMaskClick(tutorial.onTap([](HomeTutorial&) {
    if (HomeScreen* home = HomeScreen::current()) JumpToChallenge(*home);
  }));
  // The player may tap within this second and end the step, so the button is lifted only if the
  // tutorial is still open.
  tutorial.later(1.0f, [](HomeTutorial& visit) {
    if (visit.isOpen()) visit.lift(button());
  });
  return true;
}
