#include "game/table/game_grade.h"

#include "game/table/game_control.h"

GameGrade::GameGrade(GameControl* control) : gameControl(control), curLevel(control ? control->curLevel : 1) {}

bool GameGrade::showGrade(bool /*show*/) { return false; }

void GameGrade::hideGrade() {}

void GameGrade::showUndoTip() {}

void GameGrade::showAdd5Tip() {}

void GameGrade::showWildTip() {}

void GameGrade::showGrade_Combo() {}

void GameGrade::showGrade_Gem() {}
