#pragma once
// The server's "now" in milliseconds since 1970 (UTC). An offset moves it for
// tests of the four-hour and daily rules against the real program.
#include <atomic>
#include <cstdint>

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t nowMillis() const = 0;
};

class SystemClock final : public Clock {
 public:
  explicit SystemClock(int64_t offsetMillis = 0) : offset_(offsetMillis) {}
  int64_t nowMillis() const override;

 private:
  int64_t offset_;
};

// A clock that moves only when told (in-process tests).
class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t startMillis) : now_(startMillis) {}
  int64_t nowMillis() const override { return now_.load(); }
  void advance(int64_t millis) { now_ += millis; }

 private:
  std::atomic<int64_t> now_;
};
