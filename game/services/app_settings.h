#pragma once
// The game's outside addresses and identifiers (country check, privacy page,
// time service, store page, analytics receiver, attribution tokens).
// Like the team server's address they are preferences ("prefs.json"); a key
// the preferences do not hold falls back to the packaged "data/settings".
// An unset or empty value means the feature has no address and reports so
// when used.
#include <map>
#include <optional>
#include <string>

#include "game/state/run_values.h"

class AppSettings {
 public:
  static constexpr const char* IP_COUNTRY_URL = "ip_country_url";  // answers {"countryCode": "GB", ...}
  static constexpr const char* PRIVACY_URL = "privacy_url";        // the privacy policy page
  static constexpr const char* TIME_URL = "time_url";              // answers with a "Date" header
  static constexpr const char* STORE_URL = "store_url";            // the game's page, opened by a good rating
  static constexpr const char* ANALYTICS_ENDPOINT = "analytics_endpoint";  // receives the event log's batches
  // The attribution service's event tokens (short codes it issues).
  static constexpr const char* TOKEN_FIRST_VIDEO = "attribution_token_first_video";
  static constexpr const char* TOKEN_VIDEO = "attribution_token_video";
  static constexpr const char* TOKEN_INTERSTITIAL = "attribution_token_interstitial";
  static constexpr const char* TOKEN_APP_START = "attribution_token_app_start";
  static constexpr const char* TOKEN_LOGIN_DAY = "attribution_token_login_day";
  static constexpr const char* TOKEN_PURCHASE = "attribution_token_purchase";

  // The preference, else the packaged default, else "".
  static std::string get(const std::string& key);
  // Stores the value as the preference (tests, a settings screen).
  static void set(const std::string& key, const std::string& value);

 private:
  static const std::map<std::string, std::string>& defaults();
  static inline std::optional<std::map<std::string, std::string>>& defaults_ = RunState::values.settingDefaults;
};
