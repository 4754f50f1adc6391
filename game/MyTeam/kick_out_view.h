#pragma once
// The small menu on a member card of the leader's team ("team/KickOutView"):
// its button opens the kick dialog for that member; the first tap anywhere
// closes it. Shown below the card (up arrow) or above it (down arrow).
#include <cstdint>
#include <string>

#include "engine/node.h"

class KickOutView : public engine::Component {
 public:
  engine::NodeRef m_viewBtn;
  bool isShow = false;
  int32_t userId = 0;
  std::string userName;

  void awake() override;
  void ShowUp(int32_t id, const std::string& names);
  void ShowDown(int32_t id, const std::string& names);
  void OnView();

 private:
  void show(int32_t id, const std::string& names, bool below);
  void close();
};
