/*
 * Receipts are kept as a log of JSON lines, and a line is taken only if it fits those before it.
 * open() replays the file through apply(); new events go through write(), which tries apply() on a
 * copy, saves the copy's whole text and only then takes it over. Reading and writing thus obey the
 * same rules, and a failed save leaves the ledger in memory as it was. A receipt starts with its
 * paid line, gathers begin and done lines and is closed by confirmed.
 */
#include "game/services/receipt_ledger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "game/services/debug_mgr.h"
#include "game/state/run_values.h"

namespace {

using Json = nlohmann::ordered_json;

// A missing key and a value of another type both give nothing, so a number where text belongs does
// not throw.
std::optional<std::string> field(const Json& line, const char* key) {
  const auto it = line.find(key);
  if (it == line.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A value written as 1.0 is a float to the parser and is refused.
std::optional<int64_t> number(const Json& line, const char* key) {
  const auto it = line.find(key);
  if (it == line.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}

// The "price" in dollars as whole cents.
std::optional<int64_t> cents(const Json& line) {
  const auto it = line.find("price");
  if (it == line.end() || !it->is_number()) return std::nullopt;
  const double dollars = it->get<double>();
  // Negated so that a value that is not a number fails as well. The upper bound keeps the cents
  // below a thousand million.
  if (!(dollars >= 0 && dollars < 1e7)) return std::nullopt;
  // Rounded, not cut off: 19.99 * 100 comes out just under 1999 in binary and would otherwise lose
  // a cent.
  return std::llround(dollars * 100);
}

std::optional<int32_t> step(const Json& line) {
  const auto n = number(line, "step");
  if (!n || *n < 0 || *n > 1000) return std::nullopt;
  return static_cast<int32_t>(*n);
}

}  // namespace

// A file that is missing or cannot be read gives "none", which can never equal the sixteen hex
// digits of a real hash.
std::string fileHash(const std::string& path) {
  const auto bytes = engine::Files::readAll(path, nullptr, engine::Files::MAX_SAVE_BYTES);
  if (!bytes) return "none";
  uint64_t hash = 14695981039346656037ULL;
  for (unsigned char byte : *bytes) {
    // Unsigned overflow in the multiplication wraps by definition. Saved begin lines hold these
    // hashes and are compared with new ones, so a change to the sum would make untouched files
    // look changed.
    hash ^= byte;
    hash *= 1099511628211ULL;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

ReceiptLedger ReceiptLedger::open(const std::string& dir) {
  ReceiptLedger ledger;
  ledger.path_ = dir + "/" + FILE_NAME;
  // A dry run starts empty and touches neither folder nor file; write() leaves the disk alone too.
  if (RunState::values.dryRun) return ledger;
  if (!engine::Files::makeDirs(dir)) DebugMgr::LogError("store: the account folder " + dir + " cannot be made");
  if (!engine::Files::exists(ledger.path_)) return ledger;
  std::string error;
  const auto bytes = engine::Files::readAll(ledger.path_, &error, engine::Files::MAX_SAVE_BYTES);
  if (!bytes) {
    // Moved out of the way, so the next write makes a new file instead of replacing contents that
    // could not be read.
    const std::string aside = engine::Files::moveAside(ledger.path_);
    DebugMgr::LogError("store: " + ledger.path_ + " cannot be read (" + error + "); kept as " + aside);
    return ledger;
  }
  bool keptAside = false;
  size_t number = 0;
  size_t from = 0;
  while (from < bytes->size()) {
    size_t end = bytes->find('\n', from);
    // A last line without a newline is still read; `from` then passes the end and the loop stops.
    if (end == std::string::npos) end = bytes->size();
    const std::string line = bytes->substr(from, end - from);
    from = end + 1;
    ++number;
    if (line.empty() || ledger.apply(line)) continue;
    DebugMgr::LogError("store: " + ledger.path_ + " line " + std::to_string(number) + " is no receipt line; skipped");
    // A skipped line is not in memory, so the next write would drop it from the file. The copy is
    // made at the first such line and once per open.
    if (!keptAside) {
      keptAside = true;
      DebugMgr::LogError("store: the ledger as it was is kept as " + engine::Files::copyAside(ledger.path_));
    }
  }
  return ledger;
}

bool ReceiptLedger::apply(const std::string& line) {
  // With exceptions turned off, broken text gives a discarded value, which the object test
  // rejects.
  const auto json = Json::parse(line, nullptr, false);
  if (!json.is_object()) return false;
  const auto event = field(json, "event");
  const auto id = field(json, "receipt");
  if (!event || !id || id->empty()) return false;
  auto record = std::find_if(records_.begin(), records_.end(), [&](const ReceiptRecord& r) { return r.receipt.id == *id; });
  if (*event == "paid") {
    const auto product = field(json, "product");
    const auto price = cents(json);
    // A second paid line for a known id is refused. Context, variant and time may be missing and
    // are then empty.
    if (record != records_.end() || !product || !price) return false;
    ReceiptRecord fresh;
    fresh.receipt = {*id, *product, field(json, "context").value_or(""), field(json, "variant").value_or(""), *price,
                     field(json, "time").value_or("")};
    records_.push_back(std::move(fresh));
    lines_[*id].paid = line;
    return true;
  }
  if (record == records_.end() || record->confirmed) return false;
  Lines& lines = lines_[*id];
  if (*event == "confirmed") {
    record->confirmed = true;
    // A closed receipt needs only its paid and confirmed lines, which keeps the file short.
    // `begun` and `done` stay in memory until the ledger is next opened.
    lines.steps.clear();
    lines.confirmed = line;
    return true;
  }
  const auto n = step(json);
  if (!n) return false;
  if (*event == "begin") {
    const auto hash = field(json, "hash");
    if (!hash) return false;
    // A repeated begin for the same step replaces the hash to compare with.
    record->begun[*n] = *hash;
  } else if (*event == "done") {
    record->done.insert(*n);
  } else {
    return false;
  }
  lines.steps.push_back(line);
  return true;
}

// Lines are grouped by receipt, in the order the receipts were paid: paid A, paid B, begin A is
// saved as paid A, begin A, paid B. They are kept word for word, so keys that apply() does not
// read survive a rewrite.
std::string ReceiptLedger::text() const {
  std::string out;
  for (const ReceiptRecord& record : records_) {
    const Lines& lines = lines_.at(record.receipt.id);
    out += lines.paid + "\n";
    for (const std::string& line : lines.steps) out += line + "\n";
    if (record.confirmed) out += lines.confirmed + "\n";
  }
  return out;
}

bool ReceiptLedger::write(const std::string& line) {
  ReceiptLedger next = *this;
  if (!next.apply(line)) {
    DebugMgr::LogError("store: a receipt line out of turn was not written: " + line);
    return false;
  }
  // A dry run still takes the new state over in memory, so later steps find their begin and done.
  if (!RunState::values.dryRun) {
    const engine::FileResult written = engine::Files::writeAtomic(path_, next.text());
    if (!written) {
      DebugMgr::LogError("store: " + path_ + " cannot be written: " + written.error);
      return false;
    }
  }
  *this = std::move(next);
  return true;
}

// The price goes out in dollars and comes back through cents(): 499 is written as 4.99 and read as
// 499.
bool ReceiptLedger::paid(const Receipt& receipt) {
  Json line{{"event", "paid"},         {"receipt", receipt.id},      {"product", receipt.product},
            {"context", receipt.context}, {"variant", receipt.variant}, {"price", static_cast<double>(receipt.priceCents) / 100},
            {"time", receipt.time}};
  return write(line.dump());
}

// `file` is there for whoever reads the ledger; apply() needs only the step and the hash.
bool ReceiptLedger::begin(const std::string& receipt, int32_t step, const std::string& file, const std::string& hash) {
  return write(Json{{"event", "begin"}, {"receipt", receipt}, {"step", step}, {"file", file}, {"hash", hash}}.dump());
}

bool ReceiptLedger::done(const std::string& receipt, int32_t step) {
  return write(Json{{"event", "done"}, {"receipt", receipt}, {"step", step}}.dump());
}

bool ReceiptLedger::confirm(const std::string& receipt) {
  return write(Json{{"event", "confirmed"}, {"receipt", receipt}}.dump());
}

// The pointer holds until the next successful write, which replaces the records.
const ReceiptRecord* ReceiptLedger::find(const std::string& receipt) const {
  for (const ReceiptRecord& record : records_)
    if (record.receipt.id == receipt) return &record;
  return nullptr;
}
