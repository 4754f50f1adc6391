#pragma once
// The analytics half of the cloud services: named events with one parameter.
// Events go to the log until an analytics service is connected.
#include <cstdint>
#include <string>

#include "game/state/run_values.h"

class CloudServices {
 public:
  // Starts the cloud services; none is connected on this platform yet.
  static void initServices();
  // Uploads the records while the player is signed in; there is no sign-in
  // on this platform yet, so nothing is uploaded.
  static void CloudSaveData();
  static inline bool& socialLogin = RunState::values.socialLogin;  // uploads are on
  // A record the cloud copy holds changed since the last upload (the wallet's changes).
  static void MarkDirty();
  static void AnalyticsEvent(const std::string& name, const std::string& paramName, int32_t paramValue);
};
