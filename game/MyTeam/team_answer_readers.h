#pragma once
// What each operation reads from an answer's "data", as DataReaders: a
// record, a record that must carry some members, a record or nothing, a
// paged list's "list" or a bare array. Lists keep at most MAX_TEAM_LIST
// entries, the most any screen shows.
#include <any>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/MyTeam/protocol/team_json.h"
#include "game/MyTeam/team_manager_answer.h"

inline constexpr size_t MAX_TEAM_LIST = 50;

namespace TeamRead {

template <MyTeam::Mapped T>
std::any record(const MyTeam::Json& data) {
  if (!data.is_object()) throw MyTeam::JsonError("\"data\" must be an object");
  T value;
  from_json(data, value);
  return value;
}

// A record whose answer must name each of `members`.
template <MyTeam::Mapped T>
DataReader recordWith(std::initializer_list<const char*> members) {
  std::vector<std::string> needed(members.begin(), members.end());
  return [needed](const MyTeam::Json& data) {
    for (const std::string& member : needed)
      if (!data.is_object() || !data.contains(member))
        throw MyTeam::JsonError("\"data\" lacks \"" + member + "\"");
    return record<T>(data);
  };
}

// Null, absent or an empty object: no record.
template <MyTeam::Mapped T>
std::any recordOrNone(const MyTeam::Json& data) {
  if (data.is_null() || (data.is_object() && data.empty())) return std::optional<T>();
  return std::optional<T>(std::any_cast<T>(record<T>(data)));
}

template <MyTeam::Mapped T>
std::any array(const MyTeam::Json& data) {
  if (!data.is_array()) throw MyTeam::JsonError("\"data\" must be an array");
  std::vector<T> out;
  for (const MyTeam::Json& entry : data) {
    if (out.size() == MAX_TEAM_LIST) break;
    out.push_back(std::any_cast<T>(record<T>(entry)));
  }
  return out;
}

// The "list" of a paged answer.
template <MyTeam::Mapped T>
std::any list(const MyTeam::Json& data) {
  if (!data.is_object() || !data.contains("list")) throw MyTeam::JsonError("\"data\" lacks \"list\"");
  return array<T>(data["list"]);
}

// The login answer's token: a text that is not empty.
inline std::any token(const MyTeam::Json& data) {
  auto value = data.is_object() ? data.find("token") : data.end();
  if (!data.is_object() || value == data.end() || !value->is_string() || value->get<std::string>().empty())
    throw MyTeam::JsonError("the login answer holds no token");
  return value->get<std::string>();
}

}  // namespace TeamRead
