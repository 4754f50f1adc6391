#pragma once
// The team page, page 1 of the home screen's pager: below level 20 a panel
// that announces teams; then the player's record is fetched and the page
// shows the player's team (the my-team view) or the join, create and search
// tabs, and the connection-lost panel (with Retry) when the server cannot be
// reached. The page lives with the home screen. It also shows the team
// screens' short tips and swaps its title for the coin counter while coins fly.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/node.h"
#include "game/MyTeam/protocol/team_records.h"

class TeamTopBar;

class TeamControl : public engine::Component {
 public:
  static constexpr const char* PAGE = "team/teamPage";
  static constexpr const char* MY_TEAM = "team/Myteam";
  static constexpr const char* TIP = "team/Showtip";
  static constexpr int32_t OPEN_LEVEL = 20;

  // The live page's controller, or null (a weak handle: the page may be gone).
  static TeamControl* Instance();

  engine::NodeRef m_topBar, m_connectionLost, m_myTeamView, m_workSoon, m_loadPanel, m_coinBar, m_titleObj;
  bool m_isConnectionLost = false;
  bool m_isShowTip = false;
  int32_t flyCount = 0;
  int32_t coinsArriving = 0;  // paid already, still flying to the counter

  void awake() override;
  // "When created", once the home screen has set the player's level.
  void start() override;
  void onDestroy() override;

  void GetUserInfoSuccess(const MyTeam::UserInfo& info);
  void GetUserInfoFail();
  // The connection-lost panel instead of the tabs or the player's team.
  void ShowConnectionLost();
  // The connection-lost panel's Retry: the player's record is asked for again.
  void Retry();

  void ShowMyTeamView();
  void DestroyTeamView();
  void ShowCreateView();
  void ShowJoinView();
  // A short tip on the home screen at `pos`; ignored while another shows.
  void ShowTip(const std::string& txt, engine::Vec2 pos);
  // Counts one more coin flight and shows the coin counter instead of the
  // title; the flight's `arriving` coins, paid already, show as they land.
  void ShowCoinBar(int32_t arriving = 0);
  void CoinsLanded(int32_t coins);
  void ShowTitle();

 private:
  TeamTopBar* topBar() const;
  void fetchPlayer();
  void showCoins();
  // The first fetch ever: the server learns the player's name and level.
  void firstLogin();
};
