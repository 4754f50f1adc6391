// GameControl: what a match and a broken streak show and sound like, and the
// combo meter's type. The counters themselves are the model's.
#include <string>

#include "game/frame/audio_manger.h"
#include "game/table/game_control.h"

void GameControl::onHit(const PlayResult& played) {
  reportMatch();
  const int m = played.streak;
  const std::string cue = m <= 10 ? "match_card" + std::to_string(m) : "match_card_fire" + std::to_string((m - 1) % 18 + 1);
  AudioManger::getInstance().PlaySound(cue, 1);
  updataScore(0.2f);
}

void GameControl::offHit(const DrawResult& /*drawn*/) { reportStreakBroken(); }

void GameControl::setHitType(std::optional<int32_t> type) {
  if (type)
    model_->setHitType(*type);
  else
    model_->setRandomHitType();
}

void GameControl::addCoinCard(engine::Vec2 /*at*/) {}
