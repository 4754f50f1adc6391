#pragma once
// The search tab ("team/SearchPanel"): teams by a keyword of three letters
// or more, or teams with a free place for an empty one; one or two letters
// only show a short notice. Full teams are listed here (not on the join tab).
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/MyTeam/protocol/team_records.h"

class TeamSearchView : public engine::Component {
 public:
  static constexpr size_t MIN_KEYWORD = 3;
  static constexpr size_t KEYWORD_LIMIT = 24;  // a team name's longest

  engine::NodeRef m_nameInput, m_searchBtn, m_xxBtn, m_txtObj, m_searchTxt, m_scrollRect, m_loadPanel;

  void awake() override;
  void OnSearch();
  void OnClear();
  void SearchRequestCall(const std::vector<MyTeam::TeamData>& teams);

 private:
  void askFor(const std::string& keyword);
  void showTooShort();
  engine::Vec2 noticeAnchor_;
};
