/*
 * Words the give-up question by what the level's start cost, then fades in the backdrop and pops
 * in message and buttons 0.1 s apart.
 */
#include "game/screens/quit_layer.h"

#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/utils.h"
#include "game/state/run_values.h"

std::string QuitLayer::message(bool paidWithLife, int32_t paidCoins) {
  // A life takes precedence over coins; with neither, the text speaks of lost progress.
  if (paidWithLife) return "Leave this level now?\nThe life you spent on it\nstays spent.";
  if (paidCoins > 0) return "Leave this level now?\nThe " + Utils::FormatMoney(paidCoins) + " coins you paid\nfor it stay spent.";
  return "Leave this level now?\nYour progress on it\nwill be lost.";
}

void QuitLayer::enter() {
  engine::Node* root = node();
  if (auto* text = root->find<engine::Text>("message/Text"))
    text->setText(message(RunState::values.levelPaidWithLife, RunState::values.levelPaidCoins));
  if (engine::Node* bg = root->find("bg")) {
    bg->setSize(root->size());
    // The backdrop's own alpha is the fade's goal, so it must be read before being set to 0.
    const float dim = bg->color().a;
    bg->setAlpha(0);
    engine::tween::fadeTo(bg, dim, 0.5f);
  }
  Utils::popScale(root->find("message"), 0.1f, 1);
  Utils::popScale(root->find("continueBtn"), 0.2f, 1);
  Utils::popScale(root->find("adsBtn"), 0.3f, 1);
}
