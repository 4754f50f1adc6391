#pragma once
// The JSON mapping of the team records: a record becomes an object with every
// member in declared order; reading takes the members present, leaves the
// others at their defaults, reads a null text as empty text, and refuses a
// member of the wrong kind or out of range (a JsonError naming it), so a
// hostile or broken peer never turns into a wrong value.
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/MyTeam/protocol/team_records.h"

namespace MyTeam {

using Json = nlohmann::ordered_json;

template <class R>
concept Mapped = requires(R& r) { R::fields(r, [](const char*, auto&) {}); };

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
void readMember(const Json& value, const char* name, int32_t& out);
void readMember(const Json& value, const char* name, std::string& out);
void readMember(const Json& value, const char* name, bool& out);
void readMember(const Json& value, const char* name, Json& out);
template <Mapped R>
void readMember(const Json& value, const char* name, R& out);
}  // namespace detail

template <Mapped R>
void to_json(Json& j, const R& record) {
  j = Json::object();
  R::fields(record, [&j](const char* name, const auto& value) { j[name] = value; });
}

template <Mapped R>
void from_json(const Json& j, R& record) {
  if (!j.is_object()) throw JsonError("expected a JSON object");
  R::fields(record, [&j](const char* name, auto& value) {
    auto it = j.find(name);
    if (it != j.end()) detail::readMember(*it, name, value);
  });
}

template <Mapped R>
void detail::readMember(const Json& value, const char* name, R& out) {
  if (value.is_null()) return;
  if (!value.is_object()) throw JsonError(std::string("member \"") + name + "\" must be an object");
  from_json(value, out);
}

// Parses `text` as JSON; throws JsonError for malformed text (invalid UTF-8 included).
Json parseJson(std::string_view text);

// The record read from JSON text; throws JsonError.
template <Mapped R>
R fromText(std::string_view text) {
  R record;
  from_json(parseJson(text), record);
  return record;
}

// JSON text of any value; text that is not valid UTF-8 is written with
// replacement characters instead of failing.
std::string toText(const Json& value);

template <Mapped R>
std::string toText(const R& record) {
  return toText(Json(record));
}

}  // namespace MyTeam
