#pragma once
// The member names of a JSON object in their order, and those a record writes.
#include <string>
#include <vector>

#include "game/MyTeam/protocol/team_json.h"

namespace server_test {

inline std::vector<std::string> keysOf(const MyTeam::Json& object) {
  std::vector<std::string> keys;
  if (object.is_object())
    for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

template <class R>
std::vector<std::string> membersOf() {
  return keysOf(MyTeam::Json(R{}));
}

}  // namespace server_test
