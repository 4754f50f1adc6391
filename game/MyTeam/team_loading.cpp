/*
 * Puts a waiting overlay over a screen and takes it down again, with the caller's NodeRef as the
 * only state. A filled reference makes show do nothing, so repeated calls never stack overlays;
 * hide empties it and may be called with none up.
 */
#include "game/MyTeam/team_loading.h"

#include "engine/resources.h"
#include "engine/tween.h"

void TeamLoading::show(engine::NodeRef& panel, engine::Node* parent, int index) {
  if (panel || !parent) return;
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(TEMPLATE);
  if (!made) return;
  engine::Node* added = parent->addChild(std::move(made));
  added->setSize(parent->size());
  if (index >= 0) added->setSiblingIndex(index);
  // One full turn takes 1.2 s, and linear easing keeps the endless loop from slowing at each seam.
  if (engine::Node* flower = added->find("flower")) engine::tween::rotateBy(flower, -360, 1.2f).ease(engine::Ease::Linear).loops(-1);
  panel = engine::NodeRef(added);
}

void TeamLoading::hide(engine::NodeRef& panel) {
  if (engine::Node* shown = panel.get()) shown->destroy();
  panel = engine::NodeRef();
}
