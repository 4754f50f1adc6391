#include "game/features/challenge/challenge_mgr.h"

#include "game/frame/game_events.h"

void ChallengeMgr::awake() {
  GameEvents::subscribe<events::CardMatched>(node(), [this](const events::CardMatched& card) {
    OnChallenge(card.kind, card.suit, card.rank);
  });
  GameEvents::subscribe<events::StreakBroken>(node(), [this](const events::StreakBroken&) { OffChallenge(); });
  GameEvents::subscribe<events::BoosterUsed>(node(), [this](const events::BoosterUsed& used) {
    if (used.booster == events::BoosterKind::Undo) undoChallenge();
  });
}

void ChallengeMgr::OnChallenge(int32_t /*code*/, int32_t /*suit*/, int32_t /*rank*/) {}

void ChallengeMgr::OffChallenge() {}

void ChallengeMgr::undoChallenge() {}
