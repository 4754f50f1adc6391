/*
 * Answers every offer by declining it: it logs and runs the close action before the call returns.
 */
#include "game/features/videos/game_ad3_card.h"

#include "game/services/debug_mgr.h"

void GameAd3Card::open(engine::Node* /*screen*/, std::function<void(int32_t)> /*action*/,
                       std::function<void()> closeAction) {
  DebugMgr::Log("GameAd3Card: no video offer yet, declined");
  if (closeAction) closeAction();
}
