#pragma once
// The challenge levels' target tracker, a behaviour of the challenge game
// screen: it follows the table's plays, draws and undos through the game's
// events and answers the screen's question whether the level's streak target
// was reached.
#include <cstdint>

#include "engine/node.h"
#include "game/frame/level_target.h"

class ChallengeMgr : public engine::Component, public LevelTarget {
 public:
  // Follows the table's events for as long as the screen lives.
  void awake() override;
  // After every play, with the card that just became current: its kind, suit and rank.
  void OnChallenge(int32_t code, int32_t suit, int32_t rank);
  void OffChallenge();
  void undoChallenge();
  bool targetComplete() const override { return isTargetComplete; }

  bool isTargetComplete = false;
};
