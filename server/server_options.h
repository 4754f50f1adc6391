#pragma once
// The server's command line, parsed apart from main so it can be tested; see
// serverUsage() for every option and its default.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/client_address.h"
#include "server/http_server.h"
#include "server/redeem_codes.h"
#include "server/signup_limit.h"

// `patience-server codes add|list|disable --db URL ...`: manages the redeem
// codes on the database, then exits (there is no admin endpoint).
struct CodesCommand {
  enum class Action { Add, List, Disable };
  Action action = Action::List;
  std::string db;
  bool createDb = false;
  RedeemCode code;  // add: all of it; disable: its text
};

struct ServerOptions {
  std::string db;                  // sqlite:FILE or postgresql://...
  bool createDb = false;           // make the database when it does not exist yet
  std::string host = "127.0.0.1";
  int port = 8131;                 // 0: any free port (printed)
  size_t threads = 32;
  size_t ioThreads = 2;
  std::string accessLog = "-";     // a file, "-" for standard error, "off"
  int64_t clockOffsetSeconds = 0;  // moves the server's clock (tests of the timed rules)
  bool stopWithParent = false;     // stop when the process that started it ends
  bool help = false;
  HttpLimits limits;
  TrustedProxies proxies;
  SignupLimitSettings signups;
  std::optional<CodesCommand> codes;  // the program manages codes instead of serving
};

struct ServerOptionsResult {
  std::optional<ServerOptions> options;
  std::string error;
};

// `args` are the arguments after the program name.
ServerOptionsResult parseServerOptions(const std::vector<std::string>& args);
std::string serverUsage();
