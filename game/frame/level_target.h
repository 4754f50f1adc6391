#pragma once
// A level's own goal beside clearing the board (the challenge levels' streak
// target). The game screen finds the one among its parts, if any, and asks it
// at the level's end; the feature that sets the goal implements it.
#include <cstdint>

class LevelTarget {
 public:
  virtual ~LevelTarget() = default;
  virtual bool targetComplete() const = 0;
  // How many steps of the target the current streak has met (the bot aims with it).
  virtual int32_t targetProgress() const = 0;
};
