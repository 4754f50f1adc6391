/*
 * Connects the challenge mode to the host in one call: the templates and behaviours its screens
 * are built from, a handler for won levels, the home button with its entry check, and a tutorial
 * step. Nothing runs at this point beyond the registration; the callbacks capture nothing, so they
 * do not depend on anything living on after the call.
 */
#include "game/features/challenge/register_challenge.h"

#include "game/features/challenge/challenge_gift_due.h"
#include "game/features/challenge/challenge_home.h"
#include "game/features/challenge/challenge_layer.h"
#include "game/features/challenge/challenge_mgr.h"
#include "game/features/challenge/target_complete.h"
#include "game/features/challenge/target_start.h"
#include "game/frame/feature_host.h"

void registerChallenge(FeatureHost& host) {
  host.templates("challenge");
  host.component<ChallengeMgr>("ChallengeMgr");
  host.component<ChallengeLayer>("ChallengeLayer");
  host.component<TargetStart>("TargetStart");
  host.component<TargetComplete>("TargetComplete");
  // The gift a win opens is recorded before the win is saved, so a closed game still pays it.
  host.on<events::ChallengeLevelWon>([](const events::ChallengeLevelWon& won) { ChallengeGiftDue::recordWin(won.level); });
  host.homeButton({.name = ChallengeHome::BUTTON,
                   .templateName = "Home/challengeBtn",
                   .slot = HomeSlot::BottomRight,
                   .onTap = [](HomeScreen& home) { ChallengeHome::JumpToChallenge(home); }});
  // Runs InitButton() for its effect and returns false in every case, so the result says nothing
  // about the button's state.
  host.entryCheck(HomeEntry::ChallengeButton, [](HomeScreen&) {
    ChallengeHome::InitButton();
    return false;
  });
  host.tutorial({ChallengeHome::TUTORIAL_LEVEL, TutorialMoment::RatingClosed, &ChallengeHome::showGrade_ChallengeTaskBtn});
}
