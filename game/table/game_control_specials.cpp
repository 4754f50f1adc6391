// GameControl: the special cards' reactions (arrow steps, balloons, what a
// card does when it turns face up).
#include "game/table/game_control.h"

void GameControl::checkUpOrDown() {}

void GameControl::EarnMoney(int32_t /*key*/, engine::Node* /*balloon*/) {}

void GameControl::onCardFlipped(Card* /*card*/) {}
