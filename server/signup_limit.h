#pragma once
// How fast one client address may make new players: a token bucket per
// address key (client_address.h) that holds `burst` sign-ups and refills at
// `perHour`. Only a login that makes a player takes from it; a known
// identity signs in whatever the bucket holds. The buckets live in this
// process: each instance of the server counts on its own.
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

struct SignupLimitSettings {
  // A family or a school class installing together, then one every 30 s.
  int64_t burst = 20;
  int64_t perHour = 120;
};

class SignupLimit {
 public:
  explicit SignupLimit(SignupLimitSettings settings = {}) : settings_(settings) {}
  // Takes one sign-up for `key` at `nowMillis`; false when its bucket is empty.
  bool take(const std::string& key, int64_t nowMillis);

 private:
  struct Bucket {
    double tokens = 0;
    int64_t at = 0;  // ms of the last refill
  };
  double refilled(const Bucket& bucket, int64_t nowMillis) const;
  void forgetFullBuckets(int64_t nowMillis);

  SignupLimitSettings settings_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  int64_t lastSweep_ = 0;
};
