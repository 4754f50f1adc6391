#include "server/signup_limit.h"

#include <algorithm>

namespace {

// Beyond this many addresses a sweep forgets the full buckets (they hold no
// information), at most once a minute.
constexpr size_t SWEEP_ABOVE = 10'000;
constexpr int64_t SWEEP_EVERY_MS = 60'000;
// Past this many addresses with sign-ups still counting, new ones are refused:
// a flood from everywhere at once must not grow the table without bound.
constexpr size_t MAX_ADDRESSES = 200'000;

}  // namespace

double SignupLimit::refilled(const Bucket& bucket, int64_t nowMillis) const {
  double gained = static_cast<double>(std::max<int64_t>(0, nowMillis - bucket.at)) *
                  static_cast<double>(settings_.perHour) / 3'600'000.0;
  return std::min(static_cast<double>(settings_.burst), bucket.tokens + gained);
}

void SignupLimit::forgetFullBuckets(int64_t nowMillis) {
  if (buckets_.size() < SWEEP_ABOVE || nowMillis - lastSweep_ < SWEEP_EVERY_MS) return;
  lastSweep_ = nowMillis;
  std::erase_if(buckets_, [&](const auto& entry) { return refilled(entry.second, nowMillis) >= settings_.burst; });
}

bool SignupLimit::take(const std::string& key, int64_t nowMillis) {
  std::lock_guard lock(mutex_);
  forgetFullBuckets(nowMillis);
  auto it = buckets_.find(key);
  if (it == buckets_.end()) {
    if (buckets_.size() >= MAX_ADDRESSES || settings_.burst < 1) return false;
    it = buckets_.emplace(key, Bucket{static_cast<double>(settings_.burst), nowMillis}).first;
  }
  Bucket& bucket = it->second;
  bucket.tokens = refilled(bucket, nowMillis);
  bucket.at = nowMillis;
  if (bucket.tokens < 1) return false;
  bucket.tokens -= 1;
  return true;
}
