#pragma once
// The create tab ("team/CreatePanel"): a new team's name, description,
// logo, type and required level, for 100 coins paid when the server has
// made the team (a refused team costs nothing).
#include <string>

#include "engine/node.h"
#include "game/MyTeam/protocol/team_records.h"
#include "game/MyTeam/team_settings_controls.h"

class TeamCreateView : public engine::Component {
 public:
  static constexpr size_t MIN_NAME = 3;
  static constexpr size_t NAME_LIMIT = 24;
  static constexpr size_t DESCRIPTION_LIMIT = 120;

  engine::NodeRef m_nameInput, m_descriptionInput, m_createBtn, m_loadPanel;
  TeamSettingsControls settings;

  void awake() override;
  void OnCreate();
  // The team the server made (its record and price already taken care of).
  void CreateSuccess();
  void CreateFail();

 private:
  MyTeam::TeamData teamAsked() const;
};
