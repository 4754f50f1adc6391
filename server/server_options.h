#pragma once
// The server's command line, parsed apart from main so it can be tested:
//   patience-server --db URL [--listen HOST:PORT] [--threads N]
//                   [--access-log FILE|-|off] [--clock-offset SECONDS]
//                   [--stop-with-parent] [--help]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ServerOptions {
  std::string db;                  // sqlite:FILE or postgresql://...
  std::string host = "127.0.0.1";
  int port = 8131;                 // 0: any free port (printed)
  size_t threads = 32;
  std::string accessLog = "-";     // a file, "-" for standard error, "off"
  int64_t clockOffsetSeconds = 0;  // moves the server's clock (tests of the timed rules)
  bool stopWithParent = false;     // stop when the process that started it ends
  bool help = false;
};

struct ServerOptionsResult {
  std::optional<ServerOptions> options;
  std::string error;
};

// `args` are the arguments after the program name.
ServerOptionsResult parseServerOptions(const std::vector<std::string>& args);
std::string serverUsage();
