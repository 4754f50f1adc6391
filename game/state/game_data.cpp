/*
 * Replaces a null card list with {0}; an empty list stays empty.
 */
#include "game/state/game_data.h"

std::vector<int32_t>& GameData::ensureCardBgList() {
  if (!haveCardbgList) haveCardbgList = std::vector<int32_t>{0};
  return *haveCardbgList;
}
