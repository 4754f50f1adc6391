/*
 * Builds the sprite name from the step's colour and rank, where point 0 means no rank: red gives
 * "target/red_5" for 5 and "target/pai_red" for 0. Other colours use their number alone and ignore
 * the rank.
 */
#include "game/features/challenge/target_icons.h"

std::string targetIconSprite(const TargetData& target) {
  const std::string rank = std::to_string(target.point);
  switch (target.color) {
    case ColorType::Any: return target.point ? "target/White_" + rank : "target/pai_bai";
    case ColorType::Red: return target.point ? "target/red_" + rank : "target/pai_red";
    case ColorType::Black: return target.point ? "target/hei_" + rank : "target/pai_hei";
    default: return "target/huase_" + std::to_string(static_cast<int32_t>(target.color));
  }
}
