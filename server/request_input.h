#pragma once
// Reading what a request carries, refusing (code 400) anything malformed: a
// body that is not a JSON object or has a member of the wrong kind, a missing
// or out-of-range number, text that is not valid UTF-8 or is too long.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/MyTeam/protocol/team_json.h"
#include "server/api.h"
#include "server/reply.h"

MyTeam::Json bodyJson(const ApiRequest& request);

template <MyTeam::Mapped R>
R bodyAs(const ApiRequest& request) {
  R record;
  try {
    from_json(bodyJson(request), record);
  } catch (const MyTeam::JsonError& e) {
    refuse(code::BAD_REQUEST, e.what());
  }
  return record;
}

// A query parameter holding a whole number in [min, max]; `fallback` when absent.
int64_t queryNumber(const ApiRequest& request, const std::string& name, int64_t min, int64_t max, int64_t fallback);
// A query parameter holding an id (a positive whole number); refused when absent.
int64_t queryId(const ApiRequest& request, const std::string& name);
// A query text (empty when absent), valid UTF-8 and at most `maxCharacters` long.
std::string queryText(const ApiRequest& request, const std::string& name, size_t maxCharacters);
// `text` trimmed when `trim`, then checked: valid UTF-8, no control
// characters (line breaks allowed when `multiline`), between `min` and `max`
// characters. Returns the checked text.
std::string checkedText(std::string_view text, std::string_view what, size_t min, size_t max, bool trim = false,
                        bool multiline = false);
// Parses a whole decimal number in [min, max] without sign or spaces, or refuses it naming `what`.
int64_t parseNumber(std::string_view text, std::string_view what, int64_t min, int64_t max);
