#pragma once
// The team info popup "team/TeamInfo": a team's name, logo, description and
// numbers over its ranked members, with the one action that applies: join
// (another team), leave (the player's own) or edit (its leader). In the
// leader's own team a tap on another member opens the kick menu.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/node.h"
#include "game/MyTeam/protocol/team_records.h"

class TeamInfo : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "team/TeamInfo";
  static constexpr const char* LEAVE_DIALOG = "team/QuitTeam";
  static constexpr const char* SWITCH_DIALOG = "team/LevelTeam";
  static constexpr const char* EDIT_POPUP = "team/TeamEdit";
  static constexpr const char* KICK_MENU = "team/KickOutView";

  engine::NodeRef m_levelBtn, m_JoinBtn, m_EditBtn, m_closeBtn, m_logoImage, m_scrollRect, m_loadPanel;
  int32_t m_teamId = 0;
  std::optional<MyTeam::TeamData> m_teamData;

  // Opens the popup on the home screen; null when it could not open.
  static TeamInfo* open();

  void awake() override;
  void start() override;
  void onDestroy() override;

  void InitMyTeamInfo();
  void InitOtherTeamInfo(int32_t teamId);
  void GetTeamInfoCall(const std::optional<MyTeam::TeamData>& team);
  void GetTeamFailCall();
  void GetTeamUserListCall(const std::vector<MyTeam::UserInfo>& members);

  // ----- joining (team_info_join.cpp)
  void OnJoinTeamEvent();
  // After the old team was left: the join itself.
  void OnJoin();
  void JoinSuccess();
  void JoinFailAction();

 private:
  void requestTeam();
  void requestMembers();
  void showActions(bool join, bool leave, bool edit);
  void OnLeave();
  void OnEdit();
  void close();
  // The kick menu on `card` for the member `member`.
  void openKickMenu(engine::Node* card, const MyTeam::UserInfo& member);
  void sendJoin();

  struct Actions {
    bool join = false, leave = false, edit = false;
  } actions_;
};
