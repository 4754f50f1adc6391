#pragma once
// The cloud services: the analytics half (named events and user properties,
// recorded in the event log, AnalyticsLog, once it is ready) and the cloud
// save, the database half. The cloud save keeps the player's three records in
// their node "users/<id>" on the project's server, for another device: a
// sign-in reads the copy and adopts it when its level is strictly higher than
// the device's; while the player is signed in, the device's state is uploaded
// after wins, map unlocks, purchases and every change of a balance. Signed
// out, nothing is sent. The work itself is CloudSync's.
#include <cstdint>
#include <functional>
#include <string>

#include "game/state/run_values.h"

class CloudServices {
 public:
  // The preference holding the id of the last account signed in; never cleared.
  static constexpr const char* USER_ID = "UserId";

  // Starts the cloud services. The analytics service is ready once its log
  // opened, in the next frame (the platform's dependency check answers
  // later): then the first-days bookkeeping runs. Else one error line. With a
  // stored sign-in, the read of its copy starts too.
  static void initServices();
  // Uploads the records while the player is signed in: at once once a read
  // of this account's copy succeeded in this run, else after such a read.
  static void CloudSaveData();
  // Uploads are on: a read of the signed-in account's copy succeeded in this run.
  static inline bool& socialLogin = RunState::values.socialLogin;
  // A record the cloud copy holds changed since the last upload (the wallet's
  // changes, the album's saves); while the uploads are on it is uploaded.
  static void MarkDirty();
  static void writeNewUser(const std::string& userId);
  // Reads the account's copy and merges it; `action` hears "success", or
  // "error" and then "success" when the read failed.
  static void readUserData(const std::string& userId, std::function<void(const std::string&)> action);
  static inline bool& servicesInitialized = RunState::values.servicesInitialized;
  // An analytics event with one parameter (its value in decimal), or none;
  // every one is logged, and recorded once the service is ready.
  static void AnalyticsEvent(const std::string& name, const std::string& paramName, int32_t paramValue);
  static void AnalyticsEvent(const std::string& name);
  static void SetUserProperty(const std::string& name, const std::string& value);
};
