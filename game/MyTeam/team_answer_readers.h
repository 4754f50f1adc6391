#pragma once
// What each operation reads from an answer's "data", as DataReaders: a
// record, a record that must carry some members, a record or nothing, a
// paged list's "list" or a bare array. Lists keep at most MAX_TEAM_LIST
// entries, the most any screen shows; the feed's lists at most MAX_FEED_LIST,
// leaving out the entries that do not read.
#include <any>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/MyTeam/protocol/team_json.h"
#include "game/MyTeam/team_manager_answer.h"

inline constexpr size_t MAX_TEAM_LIST = 50;
inline constexpr size_t MAX_FEED_LIST = 30;

// A feed list as read: the entries that read, and why each other one did not.
template <class T>
struct FeedEntries {
  std::vector<T> entries;
  std::vector<std::string> skipped;
};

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

// The "list" of a paged feed answer: a malformed entry is left out (and
// named in `skipped`, for the caller's log) rather than costing the player
// the whole list; at most MAX_FEED_LIST entries are kept.
template <MyTeam::Mapped T>
std::any feedList(const MyTeam::Json& data) {
  if (!data.is_object() || !data.contains("list") || !data["list"].is_array())
    throw MyTeam::JsonError("\"data\" lacks a \"list\" array");
  FeedEntries<T> out;
  size_t index = 0;
  for (const MyTeam::Json& entry : data["list"]) {
    if (out.entries.size() == MAX_FEED_LIST) break;
    try {
      out.entries.push_back(std::any_cast<T>(record<T>(entry)));
    } catch (const MyTeam::JsonError& e) {
      out.skipped.push_back("entry " + std::to_string(index) + ": " + e.what());
    }
    ++index;
  }
  return out;
}

// The login answer's token: a text that is not empty.
inline std::any token(const MyTeam::Json& data) {
  auto value = data.is_object() ? data.find("token") : data.end();
  if (!data.is_object() || value == data.end() || !value->is_string() || value->get<std::string>().empty())
    throw MyTeam::JsonError("the login answer holds no token");
  return value->get<std::string>();
}

}  // namespace TeamRead
