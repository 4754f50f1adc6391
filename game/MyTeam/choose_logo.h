#pragma once
// The logo picker "team/ChooseLogo": a grid of every team logo, in name
// order; a tap hands the logo's name to the action and closes the picker.
#include <functional>
#include <string>

#include "engine/node.h"

class ChooseLogo : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "team/ChooseLogo";
  static constexpr const char* CELL = "team/logoItem";
  static constexpr int COLUMNS = 4;

  engine::NodeRef m_scrollRect, m_closeBtn;
  std::function<void(const std::string& name)> m_action;

  void awake() override;
  void SetAction(std::function<void(const std::string& name)> action) { m_action = std::move(action); }
  void OnIconClick(const std::string& iconname);

  // Opens the picker on the home screen; null when it could not open.
  static ChooseLogo* open(std::function<void(const std::string& name)> action);

 private:
  void close();
};
