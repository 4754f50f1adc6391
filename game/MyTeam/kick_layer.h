#pragma once
// The leader's kick dialog "team/KickLayer": yes removes the member from the
// team; a refused kick changes nothing but shows the toast.
#include <cstdint>
#include <string>

#include "engine/node.h"

class KickLayer : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "team/KickLayer";

  engine::NodeRef m_teamNameText1, m_loadPanel;
  int32_t userId = 0;

  void awake() override;
  void InitKickUserId(int32_t kickUserId, const std::string& userName);
  void OnYes();

 private:
  void close();
};
