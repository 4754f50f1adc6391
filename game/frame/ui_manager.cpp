/*
 * Queues popups by hiding newcomers and waking the front one when an entry leaves. UIInterface
 * feeds the queue from its popup's awake and destroy events.
 */
#include "game/frame/ui_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace {

// A popup inside a subtree that is being destroyed (a scene change) is not worth showing.
bool dying(const engine::Node* node) {
  // The node itself may not be marked yet while an ancestor already is, so the whole chain is
  // checked.
  for (const engine::Node* n = node; n; n = n->parent())
    if (n->isDestroyed()) return true;
  return false;
}

}  // namespace

void UIManager::dropDead() {
  std::erase_if(uIInterfaces, [](const engine::NodeRef& ref) { return !ref; });
}

void UIManager::AddUIList(engine::Node* popup) {
  if (!popup) return;
  dropDead();
  // Dead entries were dropped just above; one left over would hide this popup behind nothing.
  if (!uIInterfaces.empty()) popup->setActive(false);
  engine::log::info("AddUIList Count" + std::to_string(uIInterfaces.size()));
  uIInterfaces.emplace_back(popup);
}

void UIManager::RemoveUIList(engine::Node* popup) {
  auto it = std::find(uIInterfaces.begin(), uIInterfaces.end(), engine::NodeRef(popup));
  if (it != uIInterfaces.end()) {
    engine::log::info("RemoveUIList Count " + std::to_string(uIInterfaces.size()));
    uIInterfaces.erase(it);
  }
  dropDead();
  if (!uIInterfaces.empty() && !dying(uIInterfaces.front().get())) uIInterfaces.front()->setActive(true);
}

void UIInterface::awake() {
  // Lets onDestroy() skip the queue for a marker that never woke.
  queued_ = true;
  UIManager::Instance().AddUIList(node());
}

void UIInterface::onDestroy() {
  if (queued_) UIManager::Instance().RemoveUIList(node());
}
