#pragma once
// The file routines of the main player record, "/game_data.fun".
#include <string_view>

#include "game/state/game_data.h"

class StorageUtil {
 public:
  static constexpr std::string_view FILE_NAME = "/game_data.fun";

  // The stored record, its values brought into range. A first start (no file)
  // creates the initial record and saves it at once; so does a file that
  // cannot be used, after it was moved aside.
  static GameData LoadData();
  // Replaces the file with `data`; false (and a log line) when it could not be
  // written, and then it is written again at the next save of any record.
  static bool SaveData(const GameData& data);
};
