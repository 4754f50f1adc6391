#pragma once
// One team in the join and search lists ("team/teamItem"): its name, logo
// and members; the view button opens the team's info popup.
#include "engine/node.h"
#include "game/MyTeam/protocol/team_records.h"

namespace engine {
class ScrollView;
}

class TeamListItem : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "team/teamItem";
  static constexpr int32_t FULL_TEAM = 50;
  static constexpr float HEIGHT = 132;  // a card's place in its list

  engine::NodeRef m_nameText, m_iconImage, m_capacityText, m_viewBtn;
  MyTeam::TeamData m_teamData;

  void awake() override;
  void InitView(const MyTeam::TeamData& data);
  // A card for `team` at the end of `list`.
  static void addTo(engine::ScrollView* list, const MyTeam::TeamData& team);
};
