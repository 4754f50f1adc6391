#pragma once
// The player's team on the team page ("team/Myteam"): a header with the
// team's name and logo (the cached ones first) and the info button over the
// team's feed. A team the server no longer has the player in sends the page
// back to its tabs; a team that cannot be read shows the connection-lost
// panel.
#include <cstdint>
#include <optional>

#include "engine/node.h"
#include "game/MyTeam/protocol/team_records.h"

class MyTeamView : public engine::Component {
 public:
  int32_t teamId = 0;
  engine::NodeRef m_loadPanel;

  void awake() override;
  void start() override;
  void TeamInfoAction(const std::optional<MyTeam::TeamData>& team);
  void TeamInfoFail();
  void ShowInfoView();
  // The feed's poll of chat and lives requests (it comes with the feed).
  void startFeedPoll();

 private:
  void showHeader(const std::string& name, const std::string& logo);
};
