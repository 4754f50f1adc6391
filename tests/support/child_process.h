#pragma once
// A program run as a child process, its output read line by line: its
// standard output alone, or with its standard error on the same pipe. A child
// still running when this is dropped is killed with SIGKILL and reaped.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class ChildProcess {
 public:
  enum class Output { StdoutOnly, StdoutAndStderr };
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               Output output = Output::StdoutAndStderr);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // The next line of output; nullopt at its end or after `timeoutMs` of silence.
  std::optional<std::string> line(int timeoutMs = 30000);
  // Everything the child still writes, until it closes its output.
  std::string rest(int timeoutMs = 30000);
  // Waits for the child's end: its exit code, or minus the signal that ended it.
  int wait();
  // SIGKILL now, then wait().
  int killNow();

 private:
  bool fill(int timeoutMs);
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

// Reads the child's lines until one holds `marker`; that line, or nothing.
std::optional<std::string> lineWith(ChildProcess& child, const std::string& marker);

}  // namespace testing_support
