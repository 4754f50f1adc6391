// GameControl: cards that reach the pile from outside the boosters (the
// pre-level tools, the video offers).
#include "game/table/game_control.h"

void GameControl::showAdBox() {}

bool GameControl::BringTools() { return false; }

void GameControl::WatchBringVideo(int32_t /*rewardType*/) {}

void GameControl::add2Card(engine::Vec2 /*from*/) {}
