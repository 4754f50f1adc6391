#pragma once
// The analytics, attribution and statistics records of the game, one JSON
// line each in "analytics.jsonl" in the data folder:
//   {"time":"2026-03-02T10:00:00","seq":7,"run":"...","install":"...",
//    "kind":"event","name":"level_start","params":{"level":"7"}}
// "seq" counts up across runs, "run" is new each run and "install" is made
// once, so a receiver can put every line of every device in order and drop
// repeats. With the "analytics_endpoint" setting the log is sent there
// (AnalyticsUploader); "analytics.cursor" keeps the install id and the last
// line the receiver took. A test run (dry run) writes nothing.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/frame/base_singelton.h"
#include "game/services/analytics_file.h"
#include "game/services/analytics_uploader.h"

class AnalyticsLog : public BaseSingelton<AnalyticsLog> {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";
  static constexpr const char* CURSOR_NAME = "analytics.cursor";

  // "log" is the log's own record: lines rotated out before they were sent.
  enum class Kind { Event, Property, Attribution, Stats, Log };
  using Params = std::vector<std::pair<std::string, std::string>>;

  // Writes one record (opening the log on first use); false when it was not
  // written: a test run, a log that cannot be opened, a write that failed.
  static bool write(Kind kind, std::string_view name, const Params& params = {});

  bool isOpen() const { return open_; }
  const std::string& openError() const { return openError_; }
  const std::string& installId() const { return installId_; }
  const std::string& runId() const { return runId_; }
  // The sender, when an endpoint is set and allowed.
  const AnalyticsUploader* uploader() const { return uploader_.get(); }

 private:
  friend class BaseSingelton<AnalyticsLog>;
  AnalyticsLog();

  bool record(Kind kind, std::string_view name, const Params& params);
  std::string line(Kind kind, std::string_view name, const Params& params, int64_t seq) const;
  // Rotates the file; with a sender, counts the lines that go unsent. False
  // when the file could not turn: it is full, so records are dropped.
  bool rotate();
  // Reads "analytics.cursor" (install id, last line sent); makes the id when there is none.
  int64_t readCursor();
  void writeCursor(int64_t sentSeq);
  void startUploader(int64_t sentSeq);

  AnalyticsFile file_;
  bool open_ = false;
  std::string openError_;
  bool writeFailed_ = false;   // logged once
  bool rotateFailed_ = false;  // logged once
  std::string installId_;
  std::string runId_;
  int64_t nextSeq_ = 1;
  std::unique_ptr<AnalyticsUploader> uploader_;
};
