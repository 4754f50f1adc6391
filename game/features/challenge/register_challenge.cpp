#include "game/features/challenge/register_challenge.h"

#include "game/features/challenge/challenge_home.h"
#include "game/features/challenge/challenge_mgr.h"
#include "game/frame/feature_host.h"

void registerChallenge(FeatureHost& host) {
  host.templates("challenge");
  host.component<ChallengeMgr>("ChallengeMgr");
  host.homeButton({.name = ChallengeHome::BUTTON,
                   .templateName = "Home/challengeBtn",
                   .slot = HomeSlot::BottomRight,
                   .onTap = [](HomeScreen& home) { ChallengeHome::JumpToChallenge(home); }});
  host.entryCheck(HomeEntry::ChallengeButton, [](HomeScreen&) {
    ChallengeHome::InitButton();
    return false;
  });
  host.tutorial({ChallengeHome::TUTORIAL_LEVEL, TutorialMoment::RatingClosed, &ChallengeHome::showGrade_ChallengeTaskBtn});
}
