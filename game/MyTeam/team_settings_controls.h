#pragma once
// The logo, type and required level of a team being made or edited, with
// their controls under the screen's "settings" part: the logo (and its
// choose button) opens the picker, the type arrows swap "Open" and "Close",
// the level arrows step the required level by 50 up to the player's level.
#include <cstdint>
#include <string>

#include "engine/node.h"

class TeamSettingsControls {
 public:
  static constexpr int32_t LEVEL_STEP = 50;

  int32_t m_typeId = 0;   // 0 "Open", 1 "Close"
  int32_t m_lvIndex = 0;  // the required level over 50
  std::string logo;       // the logo's name, "" for none

  // Wires the controls under `screen`'s "settings" part.
  void bind(engine::Node* screen);
  void setLogo(const std::string& name);
  void setType(int32_t typeId);
  void setLevelIndex(int32_t index);
  std::string typeText() const { return m_typeId == 1 ? "Close" : "Open"; }
  int32_t requiredLevel() const { return m_lvIndex * LEVEL_STEP; }

  void OnChooseLogo();
  void OnTypeArrow();
  void OnLevelLeft();
  void OnLevelRight();

 private:
  engine::NodeRef settings_;
};
