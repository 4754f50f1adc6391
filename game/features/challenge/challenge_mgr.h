#pragma once
// The challenge levels' target tracker on the game screen (present only in
// the challenge game scene).
class Card;

class ChallengeMgr {
 public:
  void OnChallenge(Card* current);
  void OffChallenge();
  void undoChallenge();

  bool targetComplete = false;
};
