#pragma once
// The profile popup "team/name_seting": the player's public name, avatar and
// card back. OK saves them (the name trimmed for the team server, as typed on
// the home screen); close and cancel leave without saving. At level 20,
// until the first name is chosen, nothing but OK closes it.
#include <cstdint>
#include <string>

#include "engine/node.h"

class NameSeting : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "team/name_seting";
  static constexpr const char* FIRST_CHANGE_NAME = "first_change_name";  // preference: 1 once named at level 20
  static constexpr int32_t FIRST_NAMING_LEVEL = 20;
  static constexpr size_t NAME_LIMIT = 16;  // the longest name the team server keeps
  static constexpr const char* EMPTY_NAME = "Name cannot be empty!";

  engine::NodeRef iconImage, coverImage, nameInput;
  engine::NodeRef m_closeBtn, m_cancelBtn, m_okBtn;
  int32_t icon = 0;
  int32_t cardBgId = 0;
  int32_t cardIndex = 0;

  // "When created": the player's values into the popup.
  void awake() override;
  void start() override;

  void LeftIconSelect();
  void RightIconSelect();
  void LeftCoverSelect();
  void RightCoverSelect();
  void OkClick();
  void CancelClick();

  // The first naming at level 20, which only OK ends.
  static bool firstNamingDue();
  std::string typedName() const;

 private:
  void showIcon();
  void showCover();
  void stepCover(int32_t by);
  void close();
};
