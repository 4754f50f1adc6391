#pragma once
// The recycling popup "Prefabs/recoverlayer": the duplicates by rarity, the
// stars they are worth and the bar of 40 stars to the next life. Recycling
// pays at the tap (lives, then the stars left over, then the album without
// its duplicates, all saved); the stars then count up into the bar, a life
// popping out at every 40, and the lives are shown on the reward popup.
#include <cstdint>

#include "engine/node.h"
#include "engine/scheduler.h"
#include "game/features/album/recycling.h"

class RecoveryLayer : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/recoverlayer";

  engine::NodeRef barText, barImage, totalText, recoveryBtn, freeNode, freeText;
  int32_t totalNum = 0;  // stars still to count into the bar
  int32_t starNum = 0;   // stars in the bar
  int32_t lifeNum = 0;   // lives counted out so far

  void awake() override;
  void start() override;
  void RecycleClick();
  void closeClick();

 private:
  void step();
  void showBar();
  Recycling recycling_;
  engine::TimerId steps_ = 0;
  int32_t perStep_ = 1;
};
