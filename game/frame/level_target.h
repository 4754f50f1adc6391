#pragma once
// A level's own goal beside clearing the board (the challenge levels' streak
// target). The game screen asks the one on its scene, if any, at the level's
// end; the feature that sets the goal implements it.
class LevelTarget {
 public:
  virtual ~LevelTarget() = default;
  virtual bool targetComplete() const = 0;
};
