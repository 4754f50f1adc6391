// LevelEnd: the score bar and its three stars.
#include <algorithm>

#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/utils.h"
#include "game/table/game_control.h"
#include "game/table/level_end.h"
#include "game/table/rules/level_score.h"

namespace {

constexpr const char* STAR_GLOW = "Particals/glow1";
constexpr float STAR_GLOW_SCALE = 0.6f;

}  // namespace

void LevelEnd::updataScore(float duration) {
  const int32_t score = gc_.model().counters.scoreNum;
  if (auto* bar = scoreBar.as<engine::Image>()) {
    engine::tween::killTweensOf(bar);
    const float fill = std::min(1.0f, static_cast<float>(score) / SCORE_BAR_FULL);
    engine::tween::fillTo(bar, fill, duration);
  }
  // Stars are never taken back, and a score that jumps past two thresholds lights both.
  const int32_t reached = starsForScore(score);
  while (starNum < reached) lightStar(starNum++);
}

void LevelEnd::lightStar(int index) {
  engine::Node* star = starImages[static_cast<size_t>(index)].get();
  if (!star) return;
  if (auto* image = dynamic_cast<engine::Image*>(star)) image->setSprite(starSprie);
  Utils::PopScaleSoon(star, 0, 1);
  if (engine::Node* glow = Utils::createEffect(STAR_GLOW, star, {0, 0})) glow->setScale(STAR_GLOW_SCALE);
}
