/*
 * Makes, checks and trims profile values, keeping no state of its own.
 */
#include "game/MyTeam/profile.h"

#include "engine/core/random.h"

std::string Profile::freshName() { return "user" + std::to_string(engine::Random::effects().range(100000, 9999999)); }

int32_t Profile::shownIcon(int32_t icon) { return icon >= 0 && icon < AVATARS ? icon : 0; }

std::string Profile::trimmed(const std::string& name) {
  const size_t begin = name.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  // For " Ann " begin is 1 and the last kept position 3, so 3 characters are copied.
  return name.substr(begin, name.find_last_not_of(" \t") - begin + 1);
}
