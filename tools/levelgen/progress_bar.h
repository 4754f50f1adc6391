#pragma once
// A one-line progress bar on standard error, drawn only on a terminal so
// build logs stay clean.
#include <cstddef>
#include <string>

class ProgressBar {
 public:
  // `wanted`: draw at all (and only if standard error is a terminal).
  ProgressBar(bool wanted, size_t total, std::string what);
  void show(size_t done);
  void finish();

 private:
  bool on_;
  size_t total_;
  std::string what_;
};
