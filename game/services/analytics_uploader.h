#pragma once
// Sends the event log to the receiver of the "analytics_endpoint" setting:
// batches of up to BATCH_LINES lines, POSTed as soon as that many wait or
// every PERIOD_SECONDS, one batch at a time. A failed batch is sent again
// after FIRST_RETRY_SECONDS, doubling up to MAX_RETRY_SECONDS. The file is
// the queue: only the batch in flight is held in memory, so a dead endpoint
// never grows it. What the receiver took is reported through `acknowledged`
// (the log keeps it in its cursor file), so a restart resumes after it;
// receivers drop repeats by install id and sequence.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scheduler.h"
#include "game/services/analytics_file.h"

namespace engine {
struct HttpResponse;
}

class AnalyticsUploader {
 public:
  static constexpr size_t BATCH_LINES = 100;
  static constexpr float PERIOD_SECONDS = 30;
  static constexpr float FIRST_RETRY_SECONDS = 5;
  static constexpr float MAX_RETRY_SECONDS = 600;
  static constexpr float REQUEST_SECONDS = 20;
  static constexpr const char* CONTENT_TYPE = "application/x-ndjson";

  // Why `url` may not receive the log ("" when it may): https anywhere,
  // plain http only to this machine, so nothing leaves it in clear.
  static std::string refusal(const std::string& url);
  // The wait after the n-th failure in a row (n >= 1).
  static float retryDelay(int failures);

  // Sends the lines after `sentSeq`; `acknowledged(seq)` runs when the
  // receiver has taken every line up to seq.
  AnalyticsUploader(const AnalyticsFile& file, std::string endpoint, int64_t sentSeq,
                    std::function<void(int64_t seq)> acknowledged);
  ~AnalyticsUploader();
  AnalyticsUploader(const AnalyticsUploader&) = delete;
  AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

  // A line with sequence `seq` was appended.
  void appended(int64_t seq);
  // Every line up to this one is with the receiver or in the batch held.
  int64_t settledSeq() const { return held_ ? held_->lastSeq : sentSeq_; }
  int64_t sentSeq() const { return sentSeq_; }
  size_t heldBytes() const { return held_ ? held_->text.size() : 0; }
  int attempts() const { return attempts_; }
  bool inFlight() const { return request_ != 0; }

 private:
  void tick();
  void sendNext();
  void post();
  void answered(const engine::HttpResponse& response);

  const AnalyticsFile& file_;
  std::string endpoint_;
  int64_t sentSeq_;
  int64_t lastSeq_;
  std::function<void(int64_t)> acknowledged_;
  AnalyticsFile::Position next_;
  std::optional<AnalyticsFile::Lines> held_;  // the batch in flight or waiting to be sent again
  uint64_t request_ = 0;
  int failures_ = 0;
  int attempts_ = 0;
  engine::TimerId period_ = 0;
  engine::TimerId retry_ = 0;
};
