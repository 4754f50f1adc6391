#pragma once
// The player's public profile as the screens show it: a first name for a
// player who has none, the avatar drawn for a stored number, and the trim
// the server's copy of a name gets.
#include <cstdint>
#include <string>

class Profile {
 public:
  static constexpr int32_t AVATARS = 7;  // "team/teamPrfab/0" to "6"

  // "user" followed by a random number from 100000 up to, not including, 9999999.
  static std::string freshName();
  // The avatar shown for a stored number: 0 for one without art (old saves hold 15).
  static int32_t shownIcon(int32_t icon);
  // Without spaces at either end.
  static std::string trimmed(const std::string& name);
};
