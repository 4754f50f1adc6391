#pragma once
// The store account's receipts, one JSON line each in "receipts.jsonl" of the
// account folder: a "paid" line for every purchase the store charged, then
// the "begin" and "done" lines of each step of its delivery (a step is one
// save of one record file; "begin" holds that file's hash before it), then
// "confirmed" once everything was delivered. Every change rewrites the file
// atomically, like every save, so it is never torn; a confirmed receipt keeps
// only its "paid" and "confirmed" lines. A line that cannot be read is
// logged and skipped, and the file as it was is kept aside. In a test run
// nothing reaches the disk.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct Receipt {
  std::string id;       // random, never reused
  std::string product;  // the product identifier
  std::string context;  // where it was bought: a page, a popup or a pack
  std::string variant;  // the coin amounts in force ("data/ProductConfig_1")
  int64_t priceCents = 0;
  std::string time;     // when it was paid, local time
};

struct ReceiptRecord {
  Receipt receipt;
  std::map<int32_t, std::string> begun;  // step -> its file's hash before the step
  std::set<int32_t> done;
  bool confirmed = false;
};

class ReceiptLedger {
 public:
  static constexpr const char* FILE_NAME = "receipts.jsonl";

  // The ledger of the account folder `dir` (created when missing).
  static ReceiptLedger open(const std::string& dir);

  // Each adds its line and rewrites the file; false (logged, nothing
  // changed) when it could not be written.
  bool paid(const Receipt& receipt);
  bool begin(const std::string& receipt, int32_t step, const std::string& file, const std::string& hash);
  bool done(const std::string& receipt, int32_t step);
  bool confirm(const std::string& receipt);

  const std::vector<ReceiptRecord>& records() const { return records_; }
  const ReceiptRecord* find(const std::string& receipt) const;
  const std::string& path() const { return path_; }

 private:
  // Applies one line to the records; false for a line that is not one of ours.
  bool apply(const std::string& line);
  // The file's text for the records plus `line`, then the line applied.
  bool write(const std::string& line);
  std::string text() const;
  std::string path_;
  std::vector<ReceiptRecord> records_;
  // Each receipt's lines as the file holds them; its step lines are dropped once it is confirmed.
  struct Lines {
    std::string paid;
    std::vector<std::string> steps;
    std::string confirmed;
  };
  std::map<std::string, Lines> lines_;
};

// The hash a "begin" line holds: FNV-1a of the file's bytes, "none" for a missing file.
std::string fileHash(const std::string& path);
