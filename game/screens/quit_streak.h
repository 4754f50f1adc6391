#pragma once
// The give-up confirmation while a win streak runs ("Prefabs/quitStreak"):
// it shows the streak at stake, and giving up lowers it.
#include "game/screens/give_up_popup.h"

class QuitStreak : public GiveUpPopup {
 protected:
  void enter() override;
  const char* giveUpButton() const override { return "bg/continueBtn"; }
  const char* playOnButton() const override { return "bg/adsBtn"; }
  void beforeGivingUp() override;
};
