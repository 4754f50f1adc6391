#pragma once
// Typed, checked access to one recipe line's key=value parameters. Every key
// read is remembered, so a misspelt key is reported instead of silently ignored.
#include <set>
#include <string>
#include <vector>

#include "cue_list.h"

namespace sound {

class Params {
 public:
  explicit Params(const CueLayer& layer);

  // The value of key within [low, high], or fallback when absent.
  double number(const std::string& key, double fallback, double low, double high);
  int count(const std::string& key, int fallback, int low, int high);
  // A comma-separated list of notes as frequencies; required.
  std::vector<double> notes(const std::string& key);
  std::string word(const std::string& key, const std::string& fallback);

  // Call after the last read: flags any key that no read asked for.
  void finish();
  // The first problem met ("line N: ..."), or empty.
  const std::string& error() const { return error_; }
  void fail(const std::string& message);

 private:
  const std::string* find(const std::string& key);

  const CueLayer& layer_;
  std::set<std::string> used_;
  std::string error_;
};

}  // namespace sound
