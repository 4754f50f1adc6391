#pragma once
// The plain give-up confirmation ("Prefabs/quitlayer"): the dim backdrop
// fades in, then the message and the two buttons pop in one after another.
#include "game/screens/give_up_popup.h"

class QuitLayer : public GiveUpPopup {
 protected:
  void enter() override;
  const char* giveUpButton() const override { return "continueBtn"; }
  const char* playOnButton() const override { return "adsBtn"; }
};
