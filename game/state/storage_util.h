#pragma once
// The file routines of the main player record, "/game_data.fun".
#include <string_view>

#include "game/state/game_data.h"

class StorageUtil {
 public:
  static constexpr std::string_view FILE_NAME = "/game_data.fun";

  // The stored record, its values brought into range, or its previous
  // generation when the file is unusable or gone (the player is told). A
  // first start (no file) creates the initial record and saves it at once;
  // so does a record no generation can read, after the file was moved aside,
  // and then the timers' record starts over with it.
  static GameData LoadData();
  // Replaces the file with `data`; false (and a log line) when it could not be
  // written, and then it is written again at the next save of any record.
  static bool SaveData(const GameData& data);
};
