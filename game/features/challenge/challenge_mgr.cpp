/*
 * Every call here does nothing, so targetComplete is left untouched.
 */
#include "game/features/challenge/challenge_mgr.h"

void ChallengeMgr::OnChallenge(int32_t /*code*/, int32_t /*suit*/, int32_t /*rank*/) {}

void ChallengeMgr::OffChallenge() {}

void ChallengeMgr::undoChallenge() {}
