/*
 * Converts game data, time record and sticker album to and from one JSON node for the cloud.
 * Reading takes each record on its own, so a bad one is left out with a note while the others
 * still come through. A record that maps but would need a range repair is refused whole. Adopting
 * a cloud time record then mixes in values of the device and reads the start date from text in
 * either of two formats.
 */
#include "game/services/cloud_documents.h"

#include <cstdio>

#include "game/services/cloud_protocol.h"
#include "game/state/record_json.h"
#include "game/state/record_ranges.h"

namespace CloudDocuments {
namespace {

// A record of the node, or nothing (with a note) when it is absent, does not map or is out of range.
template <class T>
std::optional<T> trusted(const Json& node, const char* name, bool& present, std::vector<std::string>& notes) {
  auto it = node.find(name);
  // Set before any check, so the caller can tell a record that is absent from one that is there
  // but refused.
  present = it != node.end() && !it->is_null();
  if (!present) return std::nullopt;
  T record{};
  std::string error;
  if (!RecordJson::read(*it, record, error)) {
    notes.push_back(std::string(name) + " does not map: " + error);
    return std::nullopt;
  }
  // The repair runs on a copy and serves only as a test: one reported repair refuses the record,
  // and what is returned is the record as it was read.
  T repaired = record;
  std::vector<std::string> repairs = repairRanges(repaired);
  if (!repairs.empty()) {
    notes.push_back(std::string(name) + " is out of range: " + repairs.front());
    return std::nullopt;
  }
  return record;
}

std::optional<PasterGrid> trustedAlbum(const Json& node, std::vector<std::string>& notes) {
  auto it = node.find(CloudProtocol::PASTER_DATA);
  if (it == node.end() || it->is_null()) return std::nullopt;
  std::string error;
  std::optional<PasterList> list = PasterList::parse(it->dump(), error);
  if (!list) {
    notes.push_back("pasterData is no album: " + error);
    return std::nullopt;
  }
  // The loop below indexes the list up to Album::STICKERS, so a shorter list must be refused
  // first.
  if (list->list.size() != static_cast<size_t>(Album::STICKERS)) {
    notes.push_back("pasterData holds " + std::to_string(list->list.size()) + " stickers, not 60");
    return std::nullopt;
  }
  PasterGrid album{};
  for (int32_t i = 0; i < Album::STICKERS; ++i) pasterAt(album, i) = list->list[static_cast<size_t>(i)];
  PasterGrid repaired = album;
  std::vector<std::string> repairs = repairRanges(repaired);
  if (!repairs.empty()) {
    notes.push_back("pasterData has a bad cell: " + repairs.front());
    return std::nullopt;
  }
  return album;
}

// Reads at most maxDigits and leaves further digits for the next step to trip over: with a limit
// of 2, "123/" gives 12 and the following expect('/') meets the 3. The limits of 2 and 4 used here
// also keep the sum from overflowing.
bool readNumber(const std::string& text, size_t& at, int& out, size_t minDigits, size_t maxDigits) {
  size_t digits = 0;
  out = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < maxDigits) {
    out = out * 10 + (text[at++] - '0');
    ++digits;
  }
  return digits >= minDigits;
}

bool expect(const std::string& text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// A real calendar date and time (fromDate would clamp a wrong one instead).
std::optional<engine::DateTime> dateOf(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  engine::DateTime date = engine::DateTime::fromDate(year, month, day, hour, minute, second);
  // Comparing with the input catches days the month lacks: 30 April passes, while 31 April comes
  // back changed and is refused.
  if (date.day() != day || date.month() != month || date.year() != year) return std::nullopt;
  return date;
}

// "M/d/yyyy h:mm:ss AM" or "... PM".
std::optional<engine::DateTime> parseUsText(const std::string& text) {
  size_t at = 0;
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!readNumber(text, at, month, 1, 2) || !expect(text, at, '/') || !readNumber(text, at, day, 1, 2) ||
      !expect(text, at, '/') || !readNumber(text, at, year, 4, 4) || !expect(text, at, ' ') ||
      !readNumber(text, at, hour, 1, 2) || !expect(text, at, ':') || !readNumber(text, at, minute, 2, 2) ||
      !expect(text, at, ':') || !readNumber(text, at, second, 2, 2) || !expect(text, at, ' '))
    return std::nullopt;
  const std::string half = text.substr(at);
  // The whole rest of the text is compared, so anything after the half-day mark is refused as
  // well.
  if ((half != "AM" && half != "PM") || hour < 1 || hour > 12) return std::nullopt;
  // Twelve counts as zero before the half is added: 12 AM gives 0, 12 PM gives 12 and 3 PM gives
  // 15.
  hour = hour % 12 + (half == "PM" ? 12 : 0);
  return dateOf(year, month, day, hour, minute, second);
}

// "yyyy-MM-ddTHH:mm:ss".
std::optional<engine::DateTime> parseIsoText(const std::string& text) {
  size_t at = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The text must end after the seconds, so a zone mark or a fraction makes it fail.
  if (!readNumber(text, at, year, 4, 4) || !expect(text, at, '-') || !readNumber(text, at, month, 2, 2) ||
      !expect(text, at, '-') || !readNumber(text, at, day, 2, 2) || !expect(text, at, 'T') ||
      !readNumber(text, at, hour, 2, 2) || !expect(text, at, ':') || !readNumber(text, at, minute, 2, 2) ||
      !expect(text, at, ':') || !readNumber(text, at, second, 2, 2) || at != text.size())
    return std::nullopt;
  return dateOf(year, month, day, hour, minute, second);
}

}  // namespace

Json node(const GameData& data, const TimeInfo& time, const PasterGrid& album) {
  Json out = Json::object();
  out[CloudProtocol::GAME_DATA] = RecordJson::write(data);
  out[CloudProtocol::TIME_INFO] = RecordJson::write(time);
  // toJson() gives text; parsing it nests the album as JSON instead of as one quoted string.
  out[CloudProtocol::PASTER_DATA] = Json::parse(PasterList::of(album).toJson());
  return out;
}

Copy read(const Json& node) {
  Copy copy;
  if (!node.is_object()) {
    // A null node is simply an empty copy, without a note; other values that are not objects are
    // noted.
    if (!node.is_null()) copy.notes.push_back("the node is not an object");
    return copy;
  }
  bool timePresent = false;
  copy.gameData = trusted<GameData>(node, CloudProtocol::GAME_DATA, copy.hasGameData, copy.notes);
  copy.timeInfo = trusted<TimeInfo>(node, CloudProtocol::TIME_INFO, timePresent, copy.notes);
  copy.album = trustedAlbum(node, copy.notes);
  return copy;
}

// Starts from the cloud record, but its pasterStartDate is not used: the date comes from the
// cloud's text, or from the device when that text is missing or cannot be parsed. The pack date
// and the two cost fields stay the device's.
TimeInfo adopted(const TimeInfo& cloud, const TimeInfo& device) {
  TimeInfo out = cloud;
  std::optional<engine::DateTime> start;
  if (cloud.pasterStartDateStr) start = parseDateText(*cloud.pasterStartDateStr);
  out.pasterStartDate = start.value_or(device.pasterStartDate);
  out.packDate = device.packDate;
  out.CostUnlimitTime = device.CostUnlimitTime;
  out.CostContinueCount = device.CostContinueCount;
  return out;
}

std::string dateText(const engine::DateTime& date) {
  char text[32];
  // Zero padding gives the fixed widths parseIsoText() demands, so 2 March 2026 is written
  // "2026-03-02T..." and can be read back.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(), date.day(), date.hour(),
                date.minute(), date.second());
  return text;
}

std::optional<engine::DateTime> parseDateText(const std::string& text) {
  // The order cannot change the result: one form needs four digits and a dash at the start, the
  // other one or two digits and a slash.
  if (auto iso = parseIsoText(text)) return iso;
  return parseUsText(text);
}

}  // namespace CloudDocuments
