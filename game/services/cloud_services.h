#pragma once
// The cloud services: the cloud copy of the records and the analytics service.
// The analytics service is the event log (AnalyticsLog): events and user
// properties are dropped until it is ready.
#include <cstdint>
#include <string>

#include "game/state/run_values.h"

class CloudServices {
 public:
  // Starts the cloud services. The analytics service is ready once its log
  // opened, in the next frame (the platform's dependency check answers
  // later): then the first-days bookkeeping runs. Else one error line.
  static void initServices();
  // Uploads the records while the player is signed in; there is no sign-in
  // on this platform yet, so nothing is uploaded.
  static void CloudSaveData();
  static inline bool& socialLogin = RunState::values.socialLogin;  // uploads are on
  // A record the cloud copy holds changed since the last upload (the wallet's changes).
  static void MarkDirty();
  static inline bool& servicesInitialized = RunState::values.servicesInitialized;
  // An analytics event with one parameter (its value in decimal), or none;
  // every one is logged, and recorded once the service is ready.
  static void AnalyticsEvent(const std::string& name, const std::string& paramName, int32_t paramValue);
  static void AnalyticsEvent(const std::string& name);
  static void SetUserProperty(const std::string& name, const std::string& value);
};
