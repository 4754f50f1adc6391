#include "game/features/challenge/challenge_mgr.h"

void ChallengeMgr::OnChallenge(Card* /*current*/) {}

void ChallengeMgr::OffChallenge() {}

void ChallengeMgr::undoChallenge() {}
