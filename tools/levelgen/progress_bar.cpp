/*
 * Redraws one line in place: each show returns to the line's start, and finish fills the bar and
 * ends the line.
 */
#include "tools/levelgen/progress_bar.h"

#include <unistd.h>

#include <cstdio>

namespace {

constexpr int WIDTH = 40;

}  // namespace

ProgressBar::ProgressBar(bool wanted, size_t total, std::string what)
    : on_(wanted && isatty(STDERR_FILENO)), total_(total), what_(std::move(what)) {}

void ProgressBar::show(size_t done) {
  if (!on_ || total_ == 0) return;
  // 25 of 100 gives 10 marks; the test above keeps a zero total out of this division.
  const int filled = static_cast<int>(WIDTH * done / total_);
  std::string bar(static_cast<size_t>(filled), '#');
  bar.resize(WIDTH, '.');
  std::fprintf(stderr, "\rlevelgen [%s] %zu/%zu %s", bar.c_str(), done, total_, what_.c_str());
  std::fflush(stderr);
}

void ProgressBar::finish() {
  if (!on_) return;
  show(total_);
  std::fprintf(stderr, "\n");
}
