/*
 * Runs a popup from opening to destruction. start sizes the backdrop, finds the body and plays the
 * opening through onEnable, which can play it again on a later enable. A close enters at
 * OnCloseEvent and ends in closeNow or in the last callback of HideUiAni, and either one destroys
 * the node.
 */
#include "game/frame/base_ui.h"

#include "engine/app.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/swallow_touch.h"

void BaseUI::start() {
  engine::Node* root = node();
  scale = 1;
  // The backdrop covers whatever the canvas is, not only the 720-wide layout.
  if (engine::Node* parent = root->parent()) root->setSize(parent->size());
  root->setTakesTaps(true);
  root->onClick = [this](const engine::PointerEvent&) {
    if (isPointer) OnCloseEvent();
  };
  bg = root->find("bg");
  if (engine::Node* body = bg.get()) {
    if (!body->getComponent<SwallowTouch>()) body->addComponent<SwallowTouch>();
    body->setGroupAlpha(1);
  }
  if (ScreenAdapt::isNarrow()) scale = ScreenAdapt::factor();
  EventManager::Instance().TriggerEvent(EventManager::HIDE_BTN);
  // Set only once bg and scale are ready, so an onEnable before this point plays nothing.
  initialised_ = true;
  onEnable();
}

void BaseUI::onEnable() {
  if (initialised_ && enableUiAni) ShowUiAni(bg.get(), 0, scale);
}

void BaseUI::ShowUiAni(engine::Node* body, float delay, float toScale) {
  if (!body) return;
  engine::tween::killTweensOf(body);
  body->setActive(true);
  body->setScale(0.9f * toScale);
  engine::tween::sequence(body)
      .appendInterval(delay)
      .append(engine::tween::scaleTo(body, 1.05f * toScale, 0.1f))
      .append(engine::tween::scaleTo(body, toScale, 0.1f));
}

void BaseUI::HideUiAni(engine::Node* body, float delay, float toScale) {
  // Only closeNow shows preObj again, so the animated path below runs just when there is none to
  // restore.
  if (preObj || !body) {
    closeNow();
    return;
  }
  engine::Node* root = node();
  engine::tween::killTweensOf(body);
  // The fade is not part of the sequence, so it does not wait for the delay; with delay 0 both
  // last 0.2 s.
  engine::tween::fadeTo(root, 0, 0.2f);
  engine::tween::sequence(root)
      .appendInterval(delay)
      .append(engine::tween::scaleTo(body, 1.05f * toScale, 0.1f))
      .append(engine::tween::scaleTo(body, 0.9f * toScale, 0.1f))
      .join(engine::tween::fadeGroupTo(body, 0, 0.1f))
      .appendCallback([root] { root->destroy(); });
}

void BaseUI::OnCloseEvent() {
  // Without this, a second tap during the pop-out would play the sound again and start another
  // close.
  if (isClosing) return;
  isClosing = true;
  playCue("button");
  if (enableUiAni)
    HideUiAni(bg.get(), 0, scale);
  else
    closeNow();
}

void BaseUI::closeNow() {
  if (engine::Node* previous = preObj.get()) previous->setActive(true);
  node()->destroy();
}
