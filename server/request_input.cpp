/*
 * Turns the raw parts of a request into checked values, throwing a refusal at the first fault so
 * that callers receive only usable results. Numbers and ids from the query end in parseNumber and
 * texts in checkedText, which keeps the rules and the wording of refusals in one place.
 */
#include "server/request_input.h"

#include <charconv>

#include "server/text_rules.h"

MyTeam::Json bodyJson(const ApiRequest& request) {
  try {
    MyTeam::Json body = MyTeam::parseJson(request.body);
    // A Refusal is not a JsonError, so this one passes the catch below and keeps its own message.
    if (!body.is_object()) refuse(code::BAD_REQUEST, "the body must be a JSON object");
    return body;
  } catch (const MyTeam::JsonError&) {
    refuse(code::BAD_REQUEST, "the body is not valid JSON");
  }
}

int64_t parseNumber(std::string_view text, std::string_view what, int64_t min, int64_t max) {
  int64_t value = 0;
  // Eighteen digits always fit in int64_t, so from_chars cannot overflow and its result needs no
  // check. Leading zeros are accepted but count towards the 18.
  bool digits = !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string_view::npos;
  if (digits) std::from_chars(text.data(), text.data() + text.size(), value);
  if (!digits || value < min || value > max)
    refuse(code::BAD_REQUEST, std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                                  std::to_string(max));
  return value;
}

int64_t queryNumber(const ApiRequest& request, const std::string& name, int64_t min, int64_t max, int64_t fallback) {
  auto it = request.query.find(name);
  // The fallback is returned as given, without a check against min and max.
  if (it == request.query.end()) return fallback;
  return parseNumber(it->second, name, min, max);
}

int64_t queryId(const ApiRequest& request, const std::string& name) {
  auto it = request.query.find(name);
  if (it == request.query.end()) refuse(code::BAD_REQUEST, name + " is missing");
  return parseNumber(it->second, name, 1, INT32_MAX);
}

std::string queryText(const ApiRequest& request, const std::string& name, size_t maxCharacters) {
  auto it = request.query.find(name);
  if (it == request.query.end()) return "";
  return checkedText(it->second, name, 0, maxCharacters, true);
}

std::string checkedText(std::string_view text, std::string_view what, size_t min, size_t max, bool trim,
                        bool multiline) {
  // Validity is settled on the raw text, but the length is counted after trimming, so whatever
  // trimming removes does not count towards min or max.
  if (!characterCount(text)) refuse(code::BAD_REQUEST, std::string(what) + " is not valid UTF-8");
  std::string value = trim ? trimmed(text) : std::string(text);
  if (hasControlCharacter(value, multiline))
    refuse(code::BAD_REQUEST, std::string(what) + " holds a control character");
  size_t length = *characterCount(value);
  if (length < min || length > max)
    refuse(code::BAD_REQUEST, std::string(what) + " must be " + std::to_string(min) + " to " + std::to_string(max) +
                                  " characters");
  return value;
}
