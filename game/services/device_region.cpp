/*
 * Picks the region from the override first, then from the first locale variable that is not empty.
 */
#include "game/services/device_region.h"

#include <cctype>
#include <cstdlib>

std::string DeviceRegion::fromLocale(const std::string& locale) {
  const size_t underscore = locale.find('_');
  // Both letters must be there: "en_G" has 4 characters but needs 2 + 3 = 5, so it gives "".
  if (underscore == std::string::npos || underscore + 3 > locale.size()) return "";
  std::string code = locale.substr(underscore + 1, 2);
  for (char& c : code) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return "";
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return code;
}

std::string DeviceRegion::current() {
  if (!override_.empty()) return override_;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // LC_ALL=C gives "" even when LANG names a region.
    if (value && *value) return fromLocale(value);
  }
  return "";
}

void DeviceRegion::setOverride(const std::string& code) { override_ = code; }

