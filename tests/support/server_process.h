#pragma once
// The real patience-server program, started for a test: on a free loopback
// port (read from its first line of output), stopped with SIGTERM or killed.
#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

// How the program is started besides its arguments.
struct ServerProcessSetup {
  std::string errorLog;          // standard error goes to this file ("": inherited)
  size_t fileSizeLimit = 0;      // RLIMIT_FSIZE in bytes (0: none): a disk that fills up
};

class ServerProcess {
 public:
  // Starts the program with --listen 127.0.0.1:0 and `args`; waits for its address line.
  explicit ServerProcess(std::vector<std::string> args, const ServerProcessSetup& setup = {});
  ~ServerProcess();  // kills it if it still runs
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  const std::string& firstLine() const { return firstLine_; }
  // Sends `signal`, waits for the end and returns the exit status (128 + n when killed by signal n).
  int stop(int signal);
  // Everything the program wrote to standard output (after the first line too) once it ended.
  const std::string& output() const { return output_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int port_ = -1;
  std::string firstLine_;
  std::string output_;
};

// Runs the program to its end with `args` (no --listen added); its exit status.
int runServerProgram(const std::vector<std::string>& args, std::string* errorOutput = nullptr);

}  // namespace testing_support
