// GameControl: what the card table tells the rest of the game. Analytics and
// the statistics service hear of the level's start and win; every feature
// hears of the moves through GameEvents; a level's own target (the challenge
// levels') is found among the screen's parts and asked through its
// LevelTarget face, and the pre-level video offer through the feature host.
// No feature is named here.
#include <numeric>

#include "game/frame/feature_host.h"
#include "game/frame/game_events.h"
#include "game/frame/level_target.h"
#include "game/services/cloud_services.h"
#include "game/services/stats_sdk.h"
#include "game/state/game_data.h"
#include "game/table/game_control.h"

void GameControl::reportLevelStart() {
  CloudServices::AnalyticsEvent("level_start", "level", curLevel);
  StatsSdk::StartLevel(curLevel);
  GameEvents::publish(events::LevelStarted{curLevel});
}

void GameControl::reportLevelWon() {
  CloudServices::AnalyticsEvent("level_success", "level", curLevel);
  StatsSdk::FinishLevel(curLevel);
}

PlayerStats::Level GameControl::levelStats() const {
  PlayerStats::Level level;
  level.longestCombo = model_->counters.longestStreak;
  level.boosters = std::accumulate(std::begin(boostersUsed), std::end(boostersUsed), 0);
  return level;
}

void GameControl::reportCardCleared(const TableCard& card) {
  GameEvents::publish(events::CardCleared{card.specialType, card.color, card.point});
}

void GameControl::reportMatch() {
  const TableCard& current = model_->card(model_->current());
  GameEvents::publish(events::CardMatched{current.specialType, current.color, current.point});
}

void GameControl::reportStreakBroken() { GameEvents::publish(events::StreakBroken{}); }

void GameControl::reportChainBroken(const ChainResult& broken) {
  GameEvents::publish(events::ChainBroken{!broken.drawn && !broken.keptThrown});
}

void GameControl::reportUndoHistoryCut() { GameEvents::publish(events::UndoHistoryCut{}); }

void GameControl::reportBooster(Booster kind) {
  GameEvents::publish(events::BoosterUsed{static_cast<events::BoosterKind>(boosterIndex(kind))});
}

void GameControl::reportComboMeterFilled() { GameEvents::publish(events::ComboMeterFilled{}); }

void GameControl::findLevelTarget() {
  for (const auto& part : node()->children())
    if (auto* target = part->getComponent<LevelTarget>()) challengeMgr = target;
}

bool GameControl::challengeTargetComplete() const { return challengeMgr && challengeMgr->targetComplete(); }

void GameControl::reportChallengeLevel(const char* outcome) {
  CloudServices::AnalyticsEvent("challenge_level", outcome, gameData().challengeLevel);
}

void GameControl::openPreLevelOffer() {
  const engine::ComponentRef<GameControl> self(this);
  FeatureHost::Instance().openPreLevelOffer(
      node(),
      [self](int32_t type) {
        if (GameControl* gc = self.get()) gc->WatchBringVideo(type);
      },
      [self] {
        if (GameControl* gc = self.get()) gc->BringTools();
      });
}
