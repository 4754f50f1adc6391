/*
 * Turns game records into numbered JSON lines, appends them to the log file and tells the sender
 * about each one. Opening comes first: the file's tail and the cursor file together give the next
 * sequence number and the install id, and only then may the sender start, since its callback
 * writes the cursor with that id. Each record is built, checked for length, given room by a
 * rotation if needed and appended. The sequence number moves on only after the append succeeds, so
 * a dropped record leaves no gap.
 */
#include "game/services/analytics_log.h"

#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "game/services/app_settings.h"
#include "game/services/debug_mgr.h"
#include "game/services/local_time_text.h"
#include "game/state/run_values.h"

namespace {

const char* kindName(AnalyticsLog::Kind kind) {
  switch (kind) {
    case AnalyticsLog::Kind::Event:
      return "event";
    case AnalyticsLog::Kind::Property:
      return "property";
    case AnalyticsLog::Kind::Attribution:
      return "attribution";
    case AnalyticsLog::Kind::Stats:
      return "stats";
    case AnalyticsLog::Kind::Log:
      return "log";
  }
  // Reached only by a value outside the enum; the named kinds return above.
  return "log";
}

// Hex digits from the system's entropy: ids must differ between devices even
// when every run is seeded alike.
std::string randomHex(int digits) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::random_device device;
  std::string text;
  while (static_cast<int>(text.size()) < digits) {
    // One draw gives up to eight digits, lowest four bits first: a 16-digit run id takes two
    // draws, a 32-digit install id four.
    uint32_t bits = device();
    for (int i = 0; i < 8 && static_cast<int>(text.size()) < digits; ++i, bits >>= 4) text += HEX[bits & 15];
  }
  return text;
}

bool isInstallId(const nlohmann::json& value) {
  // The type test must come first, as get_ref throws on a value that is not a string.
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string dumped(const nlohmann::ordered_json& json) {
  // Text that is not UTF-8 (a name from a damaged file) is replaced, not thrown over.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// The dry run test comes before Instance(), so a test run does not open or create the log from
// here.
bool AnalyticsLog::write(Kind kind, std::string_view name, const Params& params) {
  if (RunState::values.dryRun) return false;
  return Instance().record(kind, name, params);
}

AnalyticsLog::AnalyticsLog() : file_(engine::Files::dataPath(FILE_NAME)), runId_(randomHex(16)) {
  open_ = file_.open(openError_);
  if (!open_) return;
  const int64_t sentSeq = readCursor();
  // Taking the larger keeps numbers rising when either file was lost: an empty log (0) with a
  // cursor at 250 goes on at 251, a log ending at 300 with that cursor at 301.
  nextSeq_ = std::max(file_.seqAtOpen(), sentSeq) + 1;
  startUploader(sentSeq);
}

int64_t AnalyticsLog::readCursor() {
  const std::string path = engine::Files::dataPath(CURSOR_NAME);
  int64_t sentSeq = 0;
  if (engine::Files::exists(path)) {
    auto text = engine::Files::readAll(path, nullptr, 4096);
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // Text that does not parse gives a discarded value, which is_object() refuses, so value() is
    // not called on a type it would throw for. A negative or fractional "sent" is refused too.
    if (json.is_object() && isInstallId(json.value("install", nlohmann::json())) &&
        json.value("sent", nlohmann::json()).is_number_unsigned()) {
      installId_ = json["install"].get<std::string>();
      sentSeq = json["sent"].get<int64_t>();
      return sentSeq;
    }
    DebugMgr::LogError("analytics: " + path + " cannot be read; kept as " + engine::Files::moveAside(path) +
                       ", the log is sent again from its start");
  }
  // The log's own lines still name the install when only the cursor was lost.
  auto last = nlohmann::json::parse(file_.lastLineAtOpen(), nullptr, false);
  installId_ = last.is_object() && isInstallId(last.value("install", nlohmann::json()))
                   ? last["install"].get<std::string>()
                   : randomHex(32);
  // Stored at once, because without a sender no acknowledgement would ever write the new id.
  writeCursor(sentSeq);
  return sentSeq;
}

void AnalyticsLog::writeCursor(int64_t sentSeq) {
  nlohmann::ordered_json cursor = {{"install", installId_}, {"sent", sentSeq}};
  const std::string path = engine::Files::dataPath(CURSOR_NAME);
  if (auto result = engine::Files::writeAtomic(path, cursor.dump() + "\n"); !result)
    DebugMgr::LogError("analytics: cannot write " + path + ": " + result.error);
}

void AnalyticsLog::startUploader(int64_t sentSeq) {
  const std::string endpoint = AppSettings::get(AppSettings::ANALYTICS_ENDPOINT);
  if (endpoint.empty()) return;
  if (const std::string refused = AnalyticsUploader::refusal(endpoint); !refused.empty()) {
    DebugMgr::LogError("analytics: the log is not sent to \"" + endpoint + "\": " + refused);
    return;
  }
  // The sender refers to file_ and calls back into this object. As uploader_ is declared last it
  // is destroyed first, while both are still whole.
  uploader_ = std::make_unique<AnalyticsUploader>(file_, endpoint, sentSeq, [this](int64_t seq) { writeCursor(seq); });
}

std::string AnalyticsLog::line(Kind kind, std::string_view name, const Params& params, int64_t seq) const {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) values[key] = value;
  nlohmann::ordered_json record = {{"time", localTimeText(engine::LocalClock::now())},
                                   {"seq", seq},
                                   {"run", runId_},
                                   {"install", installId_},
                                   {"kind", kindName(kind)},
                                   {"name", std::string(name)},
                                   {"params", std::move(values)}};
  return dumped(record);
}

bool AnalyticsLog::rotate() {
  // Counted before the turn, which drops the old file. Lines in the held batch do not count as
  // lost, since the sender has their text in memory.
  const size_t unsent = uploader_ ? file_.countOld(uploader_->settledSeq()) : 0;
  std::string error;
  if (!file_.rotate(error)) {
    if (!rotateFailed_) DebugMgr::LogError("analytics: " + error + "; records are dropped while the log is full");
    rotateFailed_ = true;
    return false;
  }
  rotateFailed_ = false;
  if (unsent == 0) return true;
  DebugMgr::LogError("analytics: " + std::to_string(unsent) + " lines were rotated out before they were sent");
  // This calls back into record(), but the current file has just been emptied, so the short line
  // does not cause another rotation.
  record(Kind::Log, "rotated_out_unsent", {{"lines", std::to_string(unsent)}});
  return true;
}

bool AnalyticsLog::record(Kind kind, std::string_view name, const Params& params) {
  if (!open_) return false;
  std::string text = line(kind, name, params, nextSeq_);
  if (text.size() > AnalyticsFile::MAX_LINE_BYTES) {
    DebugMgr::LogError("analytics: a " + std::string(kindName(kind)) + " record of " + std::to_string(text.size()) +
                       " bytes is too long; dropped");
    return false;
  }
  if (file_.wouldRotate(text.size())) {
    if (!rotate()) return false;
    // Built again because rotate() may have used the number for its own record: if this line was
    // 501, the note took 501 and this one becomes 502.
    text = line(kind, name, params, nextSeq_);
  }
  std::string error;
  if (!file_.append(text, error)) {
    if (!writeFailed_) DebugMgr::LogError("analytics: " + error + "; records are dropped");
    writeFailed_ = true;
    return false;
  }
  // The sender is told only once the line is in the file, since it reads lines back from there and
  // may do so within this call.
  const int64_t seq = nextSeq_++;
  if (uploader_) uploader_->appended(seq);
  return true;
}
