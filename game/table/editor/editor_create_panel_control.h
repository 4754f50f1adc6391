#pragma once
// The editor's layout generators: the grid (rows, columns, their intervals,
// the tilt and its step, the up-down and right-left intervals) and the four
// circle buttons draw their cards into a preview (`m_tempRoot`), which the
// move buttons and the X and Y fields shift before "insert" puts its cards on
// the board (`m_gameRoot`) as new keys, one undo step.
#include <optional>
#include <string>

#include "engine/node.h"
#include "game/table/rules/cover_rule.h"

class EditorScene;

class EditorCreatePanelControl : public engine::Component {
 public:
  static constexpr double _card_width = CARD_WIDTH;
  static constexpr double _card_height = CARD_HEIGHT;

  engine::NodeRef rowsField, colsField, rowIntervalField, colIntervalField, rotationField, rotationIntervalField,
      upDownField, rightLeftField;
  engine::NodeRef radiusField, startField, intervalField, countField;
  engine::NodeRef xField, yField;
  engine::NodeRef m_tempRoot, m_gameRoot;

  // Finds the panel's parts and binds its buttons to the scene's board.
  void setUp(EditorScene& scene);

  void OnCreateEvent();
  void OnCircleEvent();
  void OnCircleEvent2();
  void OnCircleEvent3();
  void OnCircleEvent4();
  void OnInsertGameRoot();
  void OnMoveLeft();
  void OnMoveRight();
  void OnMoveUp();
  void OnMoveDown();
  // The X / Y field edited: the preview moves there (an empty or non-numeric entry is ignored).
  void OnXChanged(const std::string& text);
  void OnYChanged(const std::string& text);

 private:
  void circle(int button);
  void move(double dx, double dy);
  // The field's number: empty reads as 0; anything else that is no number is refused (nullopt).
  std::optional<double> number(const engine::NodeRef& field, const char* name);
  void done(bool changed);

  EditorScene* scene_ = nullptr;
};
