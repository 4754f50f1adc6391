/*
 * Pools the samples of several threads and reduces them to a rate and percentiles, sorting only as
 * far as a percentile needs.
 */
#include "latency.h"

#include <algorithm>
#include <cstdio>

void Latencies::merge(const Latencies& other) {
  millis.insert(millis.end(), other.millis.begin(), other.millis.end());
  refused += other.refused;
  failed += other.failed;
}

double Latencies::quantile(double q) const {
  if (millis.empty()) return 0;
  std::vector<double> sorted = millis;
  // With 5 samples, q 0.5 gives index 2, the middle one; q 1 would give 5, so it is clamped to 4.
  size_t at = std::min(sorted.size() - 1, static_cast<size_t>(q * static_cast<double>(sorted.size())));
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at), sorted.end());
  return sorted[at];
}

std::string Latencies::summary(double seconds) const {
  char text[200];
  std::snprintf(text, sizeof text, "%zu requests in %.1f s = %.0f/s; p50 %.2f ms, p99 %.2f ms (%lld refused, %lld failed)",
                millis.size(), seconds, static_cast<double>(millis.size()) / seconds, quantile(0.5), quantile(0.99),
                static_cast<long long>(refused), static_cast<long long>(failed));
  return text;
}
