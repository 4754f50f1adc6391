#pragma once
// The popup queue: popups whose template carries UIInterface are shown one at
// a time, oldest first. A new one is hidden while another is open; when the
// open one is destroyed the oldest remaining one is shown.
#include <vector>

#include "engine/node.h"
#include "game/frame/base_singelton.h"

class UIManager : public BaseSingelton<UIManager> {
 public:
  // The open queued popups, oldest first (entries of destroyed popups are dropped).
  std::vector<engine::NodeRef> uIInterfaces;

  void AddUIList(engine::Node* popup);
  void RemoveUIList(engine::Node* popup);

 private:
  friend class BaseSingelton<UIManager>;
  UIManager() = default;
  void dropDead();
};

// The queue marker of a popup template: joins the queue as the popup is
// created (not at its first update, which for a popup opened from another
// component's update comes a frame after it was first drawn) and leaves it
// when the popup is destroyed.
class UIInterface : public engine::Component {
 public:
  void awake() override;
  void onDestroy() override;

 private:
  bool queued_ = false;
};
