/*
 * Reads the stored identifier, makes and stores a new one only when the stored text is not usable,
 * and builds the login identity on top of it.
 */
#include "game/MyTeam/device_id.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

#include "engine/core/prefs.h"
#include "game/state/const_value.h"

namespace {

constexpr const char* KEY = "device_id";

bool wellFormed(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string freshId() {
  unsigned char bytes[16];
  size_t got = 0;
  // getrandom may return fewer bytes than asked or be interrupted, so the loop continues from what
  // it has; another error leaves only the remaining bytes to the fallback.
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n > 0) got += static_cast<size_t>(n);
    else if (errno != EINTR) break;
  }
  std::random_device fallback;  // only when the kernel has no getrandom
  for (; got < sizeof bytes; ++got) bytes[got] = static_cast<unsigned char>(fallback());
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) {
    // High half first: 0xA7 gives "a7".
    id += DIGITS[b >> 4];
    id += DIGITS[b & 0xF];
  }
  return id;
}

}  // namespace

std::string deviceUniqueIdentifier() {
  engine::Prefs& prefs = engine::Prefs::global();
  std::string id = prefs.getString(KEY);
  // Covers a first run as well as a damaged value, such as 31 digits or upper-case ones. A new
  // identifier also changes the login identity.
  if (!wellFormed(id)) {
    id = freshId();
    prefs.setString(KEY, id);
  }
  return id;
}

std::string teamLoginIdentity() { return ConstValue::team_prefix_string + "_" + deviceUniqueIdentifier(); }
