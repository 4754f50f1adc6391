#pragma once
// The device's region, a two-letter country code ("GB"). A phone asks its
// system; on the desktop it comes from the locale (LC_ALL, LC_MESSAGES or
// LANG, "en_GB.UTF-8" gives "GB"), or from --region, which wins.
#include <string>

#include "game/state/run_values.h"

class DeviceRegion {
 public:
  // "" when nothing names a region (the "C" or "POSIX" locale).
  static std::string current();
  static void setOverride(const std::string& code);
  // The region part of a locale name: "en_GB.UTF-8" -> "GB", "de_DE@euro" -> "DE", "C" -> "".
  static std::string fromLocale(const std::string& locale);

 private:
  static inline std::string& override_ = RunState::values.regionOverride;
};
