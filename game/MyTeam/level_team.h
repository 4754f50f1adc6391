#pragma once
// The leave dialog "team/QuitTeam", and the switch dialog "team/LevelTeam"
// that leaves the player's team before joining another: yes leaves; the
// action runs once the server has let the player go.
#include <functional>
#include <string>

#include "engine/node.h"

class LevelTeam : public engine::Component {
 public:
  engine::NodeRef m_loadPanel;
  std::function<void()> m_action;

  void awake() override;
  // The old team's name and logo, and the new one's (the leave dialog has no second).
  void InitName(const std::string& teamName1, const std::string& teamName2, const std::string& teamImage1,
                const std::string& teamImage2);
  void SetAction(std::function<void()> action) { m_action = std::move(action); }
  void OnYes();
  void OnLevelSuccess();

 private:
  void close();
};
