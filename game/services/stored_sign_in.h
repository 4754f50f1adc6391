#pragma once
// The stored sign-in "signin.json" in the data folder: the cloud account's
// id, name and token, never the password; the file is readable by its owner
// alone, like every file the game writes. A file that does not read as one
// is removed with a log line: the player is signed out and signs in again,
// and no progress is lost (none is kept in it). A test run keeps it as it is.
#include <optional>

#include "game/state/run_values.h"

class StoredSignIn {
 public:
  static constexpr const char* FILE_NAME = "signin.json";

  static std::optional<CloudAccount> load();
  static bool save(const CloudAccount& account);
  static void forget();
};
