#pragma once
// The badge on the team page that counts the teammates' requests the player
// can still help ("team_message_tip"); hidden at 0.
#include <cstdint>

#include "engine/node.h"

class TeamMessageTip : public engine::Component {
 public:
  engine::NodeRef numText;

  void awake() override;
  void show(int32_t count);
};
