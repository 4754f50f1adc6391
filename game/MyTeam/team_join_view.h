#pragma once
// The join tab ("team/JoinPanel"): teams with a free place, asked for each
// time the tab is shown.
#include <vector>

#include "engine/node.h"
#include "game/MyTeam/protocol/team_records.h"

class TeamJoinView : public engine::Component {
 public:
  engine::NodeRef m_scrollRect, m_loadPanel;

  void awake() override;
  void start() override;
  void onEnable() override;
  void RequestCall(const std::vector<MyTeam::TeamData>& teams);

 private:
  void refresh();
  bool started_ = false;
};
