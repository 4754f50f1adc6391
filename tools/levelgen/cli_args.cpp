/*
 * Sorts the arguments into positional words, flags and named values. The first error stops the
 * parsing and is kept, so callers read what they need and then ask ok() once.
 */
#include "tools/levelgen/cli_args.h"

#include <charconv>

CliArgs::CliArgs(const std::vector<std::string>& args, const std::set<std::string>& valued,
                 const std::set<std::string>& flags) {
  for (size_t i = 0; i < args.size() && error_.empty(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      positional_.push_back(a);
      continue;
    }
    const std::string name = a.substr(2);
    if (flags.count(name)) {
      flags_.insert(name);
    } else if (!valued.count(name)) {
      error_ = "unknown option " + a;
    } else if (i + 1 >= args.size()) {
      error_ = a + " needs a value";
    } else {
      // Takes the next argument whatever it looks like, so "--extra -2" works. A repeated option
      // keeps its last value.
      values_[name] = args[++i];
    }
  }
}

std::optional<std::string> CliArgs::text(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

int64_t CliArgs::number(const std::string& name, int64_t fallback, int64_t low, int64_t high) {
  const auto value = text(name);
  if (!value) return fallback;
  int64_t n = 0;
  const char* end = value->data() + value->size();
  auto [ptr, ec] = std::from_chars(value->data(), end, n);
  // from_chars stops at the first character it cannot use, so the end test is what rejects "12x".
  if (value->empty() || ec != std::errc() || ptr != end || n < low || n > high) {
    if (error_.empty())
      error_ = "--" + name + " " + *value + " is not a number from " + std::to_string(low) + " to " + std::to_string(high);
    return fallback;
  }
  return n;
}
