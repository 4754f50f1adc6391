/*
 * Plays the entrance of the plain quit popup, with its backdrop stretched over the whole root.
 */
#include "game/screens/quit_layer.h"

#include "engine/tween.h"
#include "game/frame/utils.h"

void QuitLayer::enter() {
  engine::Node* root = node();
  if (engine::Node* bg = root->find("bg")) {
    bg->setSize(root->size());
    // Read before the alpha is zeroed, so the fade ends at the template's own dimness.
    const float dim = bg->color().a;
    bg->setAlpha(0);
    engine::tween::fadeTo(bg, dim, 0.5f);
  }
  Utils::popScale(root->find("message"), 0.1f, 1);
  Utils::popScale(root->find("continueBtn"), 0.2f, 1);
  Utils::popScale(root->find("adsBtn"), 0.3f, 1);
}
