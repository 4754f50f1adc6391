/*
 * Reads single record members out of JSON and converts JSON from and to text. from_json picks a
 * readMember overload by the member's C++ type, and a value of the wrong kind ends in wrongKind,
 * which throws. A null leaves numbers and booleans as they were but empties a text.
 */
#include "game/MyTeam/protocol/team_json.h"

#include <limits>

namespace MyTeam {
namespace {

[[noreturn]] void wrongKind(const char* name, const char* kind) {
  throw JsonError(std::string("member \"") + name + "\" must be " + kind);
}

}  // namespace

void detail::readMember(const Json& value, const char* name, int32_t& out) {
  if (value.is_null()) return;
  // Unsigned values are tested first, as unsigned: read as int64_t, 18446744073709551615 would
  // turn into -1 and pass the range check below.
  if (value.is_number_unsigned()) {
    auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) wrongKind(name, "a 32-bit whole number");
    out = static_cast<int32_t>(v);
    return;
  }
  // A number written with a fraction, such as 5.0, is refused too, not rounded.
  if (!value.is_number_integer()) wrongKind(name, "a whole number");
  auto v = value.get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    wrongKind(name, "a 32-bit whole number");
  out = static_cast<int32_t>(v);
}

void detail::readMember(const Json& value, const char* name, std::string& out) {
  if (value.is_null()) {
    out.clear();
    return;
  }
  if (!value.is_string()) wrongKind(name, "a text");
  out = value.get<std::string>();
}

void detail::readMember(const Json& value, const char* name, bool& out) {
  if (value.is_null()) return;
  if (!value.is_boolean()) wrongKind(name, "true or false");
  out = value.get<bool>();
}

// Takes any kind of value, null included; whoever uses the member has to check it.
void detail::readMember(const Json& value, const char*, Json& out) { out = value; }

Json parseJson(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    // A number out of every range ("1e400") is the reader's out_of_range, not a parse_error.
    throw JsonError(std::string("malformed JSON: ") + e.what());
  }
}

std::string toText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace MyTeam
