#pragma once
// The tool's arguments: positional words and "--name value" options, each
// option known to its command, so a typo is an error rather than ignored.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CliArgs {
 public:
  // `valued` take a value, `flags` stand alone; anything else starting with "--" is an error.
  CliArgs(const std::vector<std::string>& args, const std::set<std::string>& valued,
          const std::set<std::string>& flags = {});
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::vector<std::string>& positional() const { return positional_; }
  bool flag(const std::string& name) const { return flags_.count(name) > 0; }
  std::optional<std::string> text(const std::string& name) const;
  // The option as a whole number in [low, high], or `fallback` when absent; an error when malformed.
  int64_t number(const std::string& name, int64_t fallback, int64_t low, int64_t high);

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::string> values_;
  std::set<std::string> flags_;
  std::string error_;
};
