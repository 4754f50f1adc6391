/*
 * Takes the parent's size so that a tap anywhere over it reaches close, which undoes the hiding
 * done by SetPreObj.
 */
#include "game/features/pass/gold_pass_guide.h"

#include "game/frame/cue.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"

void GoldPassGuide::start() {
  engine::Node* root = node();
  if (engine::Node* parent = root->parent()) root->setSize(parent->size());
  root->setTakesTaps(true);
  root->onClick = [this](const engine::PointerEvent&) { close(); };
  Utils::popScale(root->find("bg"), 0, ScreenAdapt::factor());
}

void GoldPassGuide::SetPreObj(engine::Node* object) {
  preObj = object;
  if (object) object->setActive(false);
}

void GoldPassGuide::close() {
  // A second tap before the node is gone must not repeat the cue and the destroy.
  if (closed_) return;
  closed_ = true;
  if (preObj) preObj->setActive(true);
  playCue("button");
  node()->destroy();
}
