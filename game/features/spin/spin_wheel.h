#pragma once
// The spin wheel's one table, segments in their order on the art with their
// weights and rewards, and its rules as plain functions: the segment a draw
// lands on and the angle that puts a segment under the pointer.
#include <array>
#include <cstdint>

#include "game/state/reward_kinds.h"

struct SpinSegment {
  int32_t weight = 0;  // out of 100
  int32_t kind = 0;    // a reward kind
  int32_t amount = 0;
};

class SpinWheel {
 public:
  static constexpr int32_t SEGMENTS = 8;
  static constexpr std::array<SpinSegment, SEGMENTS> TABLE = {{
      {10, RewardKind::COIN, 600},
      {10, RewardKind::LIFE, 2},
      {20, RewardKind::ADD5, 1},
      {5, RewardKind::WILD, 2},
      {15, RewardKind::COIN, 1200},
      {30, RewardKind::LIFE, 1},
      {0, RewardKind::COIN, 3000},
      {10, RewardKind::UNDO, 2},
  }};
  static constexpr float SEGMENT_ANGLE = 45;
  // Whole turns before the wheel stops.
  static constexpr float TURNS = 6;

  // The segment of a draw b (0 to 99): the first whose running total of weights passes b.
  static int32_t segmentFor(int32_t b);
  // Where segment s's centre sits on the art: counter-clockwise of the pointer at the top.
  static float centreAngle(int32_t segment) { return SEGMENT_ANGLE * static_cast<float>(segment) + SEGMENT_ANGLE / 2; }
  // How far the wheel turns clockwise from 0 to stop on the segment (six turns and its centre).
  static float turnFor(int32_t segment) { return 360 * TURNS + centreAngle(segment); }
  // An angle brought into (-360, 360) with its sign, as a stopped wheel keeps it.
  static float kept(float degrees);
};
