#pragma once
// The game's outside addresses (country check, privacy page, time service),
// kept out of the code: the packaged "data/settings" gives the defaults and a
// "settings.json" in the data folder, when present, overrides them key by
// key. An unset or empty value means the feature has no address and reports
// so when used. Values are read once per run.
#include <map>
#include <optional>
#include <string>

class AppSettings {
 public:
  static constexpr const char* IP_COUNTRY_URL = "ip_country_url";  // answers {"countryCode": "GB", ...}
  static constexpr const char* PRIVACY_URL = "privacy_url";        // the privacy policy page
  static constexpr const char* TIME_URL = "time_url";              // answers with a "Date" header
  static constexpr const char* FILE_NAME = "settings.json";

  // The value, or "" when no source sets it.
  static std::string get(const std::string& key);
  // Replaces the value for the rest of the run (tests, the command line).
  static void set(const std::string& key, const std::string& value);
  // Forgets what was read and set; the next get reads the sources again.
  static void reset();

 private:
  static std::map<std::string, std::string>& values();
  static void read(std::map<std::string, std::string>& into, const std::string& text, const std::string& from);
  static inline std::optional<std::map<std::string, std::string>> values_;
};
