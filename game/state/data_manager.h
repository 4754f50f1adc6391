#pragma once
// Owner of the one live GameData: loaded on first request, then changed in
// place by every screen, which saves right after a change.
#include <optional>

#include "game/state/game_data.h"
#include "game/state/run_values.h"

class DataManager {
 public:
  static inline std::optional<GameData>& m_gameData = RunState::values.gameData;

  static GameData& GetGameData();
  // Saves the live record; false when it could not (it is tried again at the next save).
  static bool SetGameData();
  // Makes `data` the live record, then saves it.
  static bool SetGameData(const GameData& data);
  // Makes `data` the live record without saving (the cloud copy's adoption).
  static void SetGameData2(const GameData& data);
  // Drops the live record so the next request loads again (tests use a fresh data folder each).
  static void forget();
};
