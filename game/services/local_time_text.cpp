#include "game/services/local_time_text.h"

#include <regex>

namespace {

// "M/d/yyyy h:mm:ss AM" (or PM): month, day and hour without leading zeros.
std::optional<engine::DateTime> parseUsText(const std::string& text) {
  static const std::regex FORM(R"((\d{1,2})/(\d{1,2})/(\d{4}) (\d{1,2}):(\d{2}):(\d{2}) (AM|PM))");
  std::smatch m;
  if (!std::regex_match(text, m, FORM)) return std::nullopt;
  auto field = [&](size_t i) { return std::stoi(m[i].str()); };
  const int month = field(1), day = field(2), year = field(3), minute = field(5), second = field(6);
  int hour = field(4);
  if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 1 || hour > 12 || minute > 59 || second > 59)
    return std::nullopt;
  // 12 AM is midnight, 12 PM noon.
  hour = hour % 12 + (m[7].str() == "PM" ? 12 : 0);
  const auto time = engine::DateTime::fromDate(year, month, day, hour, minute, second, engine::DateTimeKind::Local);
  // fromDate clamps a day past the month's end: such a date is not one.
  if (time.day() != day) return std::nullopt;
  return time;
}

}  // namespace

std::string localTimeText(const engine::DateTime& time) {
  std::string text = time.toString();
  text[10] = 'T';
  return text;
}

std::optional<engine::DateTime> parseLocalTimeText(const std::string& text) {
  engine::DateTime time;
  if (engine::DateTime::parse(text, time)) return time;
  return parseUsText(text);
}
