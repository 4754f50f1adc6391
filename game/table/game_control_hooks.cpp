// GameControl: the one place where the card table calls out to the features
// (missions, the challenge tracker, the pre-level video offer) and to the
// analytics services. Features see the table only through what these calls
// hand them.
#include "game/features/challenge/challenge_mgr.h"
#include "game/features/missions/task_manager.h"
#include "game/features/videos/game_ad3_card.h"
#include "game/services/cloud_services.h"
#include "game/services/stats_sdk.h"
#include "game/state/game_data.h"
#include "game/table/game_control.h"

void GameControl::reportLevelStart() {
  CloudServices::AnalyticsEvent("level_start", "level", curLevel);
  StatsSdk::StartLevel(curLevel);
}

void GameControl::reportLevelWon() {
  CloudServices::AnalyticsEvent("level_success", "level", curLevel);
  StatsSdk::FinishLevel(curLevel);
}

void GameControl::reportCardCleared(const TableCard& card) {
  // The missions count the suits of ordinary cards only.
  if (card.specialType == CardSpecial::Normal) TaskManager::DOTask(card.color, 1, 1);
}

void GameControl::reportMatch() {
  if (!challengeMgr) return;
  const TableCard& current = model_->card(model_->current());
  challengeMgr->OnChallenge(current.specialType, current.color, current.point);
}

void GameControl::reportStreakBroken() {
  if (challengeMgr) challengeMgr->OffChallenge();
}

bool GameControl::challengeTargetComplete() const { return challengeMgr && challengeMgr->targetComplete; }

void GameControl::reportChallengeLevel(const char* outcome) {
  CloudServices::AnalyticsEvent("challenge_level", outcome, gameData().challengeLevel);
}

void GameControl::reportTask(int32_t task) { TaskManager::DOTask(task, 1, 1); }

void GameControl::reportUndo() {
  if (challengeMgr) challengeMgr->undoChallenge();
}

void GameControl::openPreLevelOffer() {
  const engine::ComponentRef<GameControl> self(this);
  GameAd3Card::open(
      node(),
      [self](int32_t type) {
        if (GameControl* gc = self.get()) gc->WatchBringVideo(type);
      },
      [self] {
        if (GameControl* gc = self.get()) gc->BringTools();
      });
}
