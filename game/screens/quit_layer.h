#pragma once
// The plain give-up confirmation ("Prefabs/quitlayer"): the dim backdrop
// fades in, then the message (saying what the level's start cost, which a
// give-up does not give back) and the two buttons pop in one after another.
#include <cstdint>
#include <string>

#include "game/screens/give_up_popup.h"

class QuitLayer : public GiveUpPopup {
 public:
  // The message for what the level's start cost.
  static std::string message(bool paidWithLife, int32_t paidCoins);

 protected:
  void enter() override;
  const char* giveUpButton() const override { return "continueBtn"; }
  const char* playOnButton() const override { return "adsBtn"; }
};
