#pragma once
// The in-game tips and tutorial steps of a game screen. The screen asks it at
// fixed moments whether a tip is due; the tips themselves come with the
// tutorial feature, so for now no tip is ever due.
#include <cstdint>

class GameControl;

class GameGrade {
 public:
  explicit GameGrade(GameControl* gameControl);

  // The level's tutorial state machine; true when the caller should wait and
  // call again with show = true.
  bool showGrade(bool show);
  void hideGrade();
  void showUndoTip();
  void showAdd5Tip();
  void showWildTip();
  // The card-combo reward tip of level 2 and the first-balloon tip.
  void showGrade_Combo();
  void showGrade_Gem();

  GameControl* gameControl = nullptr;
  int32_t curLevel = 1;
  int32_t gradeStep = 0;
};
