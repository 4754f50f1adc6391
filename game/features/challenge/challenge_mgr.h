#pragma once
// The challenge levels' target tracker on the game screen (present only in
// the challenge game scene).
#include <cstdint>

class ChallengeMgr {
 public:
  // After every play, with the card that just became current: its kind, suit and rank.
  void OnChallenge(int32_t code, int32_t suit, int32_t rank);
  void OffChallenge();
  void undoChallenge();

  bool targetComplete = false;
};
