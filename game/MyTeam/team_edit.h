#pragma once
// The leader's edit popup "team/TeamEdit": a team's description, logo, type
// and required level (its name stays). A refused change changes nothing.
#include "engine/node.h"
#include "game/MyTeam/protocol/team_records.h"
#include "game/MyTeam/team_settings_controls.h"

class TeamEdit : public engine::Component {
 public:
  engine::NodeRef m_descriptionInput, m_saveBtn, m_closeBtn, m_loadPanel;
  TeamSettingsControls settings;
  MyTeam::TeamData m_teamData;

  void awake() override;
  void InitData(const MyTeam::TeamData& data);
  void OnSave();

 private:
  void close();
};
