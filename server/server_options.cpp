/*
 * Turns the argument list into either a filled ServerOptions or an error text. A first argument of
 * "codes" hands the rest to a parser of its own, whose result travels in the same struct.
 * Otherwise one loop takes the plain flags first, then the numeric options from a table of names,
 * ranges and setters, then the few text options. The first bad argument ends the parse, while
 * required options are checked after the loop, so their order on the command line does not matter.
 */
#include "server/server_options.h"

#include <charconv>
#include <functional>

namespace {

// Reads the whole text or nothing. from_chars skips no leading space, takes no plus sign and
// reports overflow, and `at` must reach the end, so "12x", "+5" and "" all give nullopt. Both
// bounds are inclusive.
std::optional<int64_t> number(const std::string& text, int64_t min, int64_t max) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || at != end || value < min || value > max) return std::nullopt;
  return value;
}

// "HOST:PORT"; the host may be a bracketed IPv6 address.
bool parseListen(const std::string& text, ServerOptions& options) {
  // The last colon separates the port, because an IPv6 host has colons of its own: "[::1]:8131"
  // splits into "[::1]" and "8131".
  size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string host = text.substr(0, colon);
  // The brackets only mark where the address ends, so "[::1]" is stored as "::1".
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  auto port = number(text.substr(colon + 1), 0, 65535);
  if (!port) return false;
  // Written only after the port has passed, so a refused text leaves both fields as they were.
  options.host = host;
  options.port = static_cast<int>(*port);
  return true;
}

// The options that take a whole number: name, range, where it goes.
struct NumberOption {
  const char* name;
  int64_t min, max;
  std::function<void(ServerOptions&, int64_t)> set;
};

template <class T>
auto into(T ServerOptions::*field) {
  // The setter keeps the pointer to member and narrows the number to the field's type. The cast
  // checks nothing, so the range in the option's table row has to fit that type.
  return [field](ServerOptions& o, int64_t v) { o.*field = static_cast<T>(v); };
}
template <class T>
auto intoLimit(T HttpLimits::*field) {
  return [field](ServerOptions& o, int64_t v) { o.limits.*field = static_cast<T>(v); };
}
auto intoSeconds(std::chrono::milliseconds HttpLimits::*field) {
  // The command line counts in seconds and the field in milliseconds; chrono converts, so 10 is
  // stored as 10000 ms.
  return [field](ServerOptions& o, int64_t v) { o.limits.*field = std::chrono::seconds(v); };
}

// Built on the first call and shared afterwards. A new row is enough for the parser, which takes
// the range in its error message from the row too, but serverUsage() needs its own line for the
// option.
const std::vector<NumberOption>& numberOptions() {
  // 3,153,600,000 seconds, more than 32 bits hold, so the LL on the first factor makes the whole
  // product 64-bit.
  constexpr int64_t YEARS_100 = 100LL * 365 * 86400;
  static const std::vector<NumberOption> table = {
      {"--threads", 1, 1024, into(&ServerOptions::threads)},
      {"--io-threads", 1, 64, into(&ServerOptions::ioThreads)},
      {"--clock-offset", -YEARS_100, YEARS_100, into(&ServerOptions::clockOffsetSeconds)},
      {"--max-request-line", 256, 1 << 20, intoLimit(&HttpLimits::requestLineBytes)},
      {"--max-header-bytes", 1024, 1 << 20, intoLimit(&HttpLimits::headerBytes)},
      {"--max-headers", 8, 10'000, intoLimit(&HttpLimits::headerCount)},
      {"--max-body", 1024, 1 << 24, intoLimit(&HttpLimits::bodyBytes)},
      {"--max-cloud-body", 1024, 1 << 24, intoLimit(&HttpLimits::cloudBodyBytes)},
      {"--request-deadline", 1, 3600, intoSeconds(&HttpLimits::requestDeadline)},
      {"--idle-timeout", 1, 3600, intoSeconds(&HttpLimits::idleTimeout)},
      {"--max-connections", 1, 1'000'000, intoLimit(&HttpLimits::connections)},
      {"--max-connections-per-address", 1, 1'000'000, intoLimit(&HttpLimits::connectionsPerAddress)},
      {"--new-player-burst", 0, 1'000'000, [](ServerOptions& o, int64_t v) { o.signups.burst = v; }},
      {"--new-players-per-hour", 0, 100'000'000, [](ServerOptions& o, int64_t v) { o.signups.perHour = v; }},
  };
  return table;
}

// "TYPE:NUM", both whole numbers (their ranges are checked with the whole reward).
std::optional<CodeReward> rewardItem(const std::string& text) {
  // Splits at the first colon: "1:500" gives type 1 and number 500, while "1:2:3" fails because
  // "2:3" is no whole number. The 32-bit bounds below make the casts lossless.
  size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  auto type = number(text.substr(0, colon), INT32_MIN, INT32_MAX);
  auto num = number(text.substr(colon + 1), INT32_MIN, INT32_MAX);
  if (!type || !num) return std::nullopt;
  return CodeReward{static_cast<int32_t>(*type), static_cast<int32_t>(*num)};
}

// The arguments after "codes".
ServerOptionsResult parseCodesCommand(const std::vector<std::string>& args) {
  CodesCommand command;
  // With nothing after "codes" the action is empty and falls through to the refusal below, so
  // args[0] is not read. "list" needs no assignment because it is the command's default.
  const std::string action = args.empty() ? "" : args[0];
  if (action == "add") command.action = CodesCommand::Action::Add;
  else if (action == "disable") command.action = CodesCommand::Action::Disable;
  else if (action != "list") return {std::nullopt, "codes wants add, list or disable"};
  // These record that an option was given, so a missing one gets its own message. An empty --code
  // value counts as given and is left to codeProblem.
  bool hasCode = false, hasTimes = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--create-db") {
      command.createDb = true;
      continue;
    }
    // What is allowed depends on the action: --code for add and disable, --times and --reward for
    // add alone. So "codes list --code X" is refused as an unknown argument instead of being
    // quietly ignored.
    const bool takesCode = command.action != CodesCommand::Action::List && arg == "--code";
    const bool adds = command.action == CodesCommand::Action::Add && (arg == "--times" || arg == "--reward");
    if (arg != "--db" && !takesCode && !adds) return {std::nullopt, "unknown argument \"" + arg + "\" for codes " + action};
    if (i + 1 == args.size()) return {std::nullopt, arg + " needs a value"};
    // Moves the index onto the value, so the loop's own step then passes it and does not read it
    // as an option.
    const std::string& text = args[++i];
    if (arg == "--db") {
      command.db = text;
    } else if (arg == "--code") {
      command.code.ids = text;
      hasCode = true;
    } else if (arg == "--times") {
      auto times = number(text, 1, INT32_MAX);
      if (!times) return {std::nullopt, "--times wants a whole number from 1 to " + std::to_string(INT32_MAX)};
      command.code.times = *times;
      hasTimes = true;
    } else {
      auto item = rewardItem(text);
      if (!item) return {std::nullopt, "--reward wants TYPE:NUM, not \"" + text + "\""};
      // Repeated --reward options add up in the order given; for --db, --code and --times the last
      // one wins.
      command.code.reward.push_back(*item);
    }
  }
  // An empty value given to --db is treated like a missing one.
  if (command.db.empty()) return {std::nullopt, "--db is required"};
  if (command.action != CodesCommand::Action::List) {
    if (!hasCode) return {std::nullopt, "--code is required"};
    if (std::string problem = codeProblem(command.code.ids); !problem.empty()) return {std::nullopt, problem};
  }
  if (command.action == CodesCommand::Action::Add) {
    if (!hasTimes) return {std::nullopt, "--times is required"};
    // An empty problem text means the reward is accepted. With no --reward at all, the empty list
    // is judged here as well.
    if (std::string problem = rewardProblem(command.code.reward); !problem.empty()) return {std::nullopt, problem};
  }
  ServerOptions options;
  // The database URL stays in codes->db and options.db is left empty, so a caller has to look at
  // `codes` before it uses the server fields.
  options.codes = command;
  return {options, ""};
}

}  // namespace

ServerOptionsResult parseServerOptions(const std::vector<std::string>& args) {
  // Recognised only as the first argument; later on, where an option is expected, "codes" is an
  // unknown argument.
  if (!args.empty() && args[0] == "codes") return parseCodesCommand({args.begin() + 1, args.end()});
  ServerOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Steps `i` onto the value, or gives null when the option came last. `arg` still refers to the
    // option's own text afterwards, so the messages below name the right one.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (arg == "--help" || arg == "-h") {
      // The loop goes on after this, so a bad argument beside --help is still an error; only the
      // --db requirement is waived.
      options.help = true;
      continue;
    }
    if (arg == "--stop-with-parent" || arg == "--create-db") {
      (arg == "--create-db" ? options.createDb : options.stopWithParent) = true;
      continue;
    }
    const NumberOption* numeric = nullptr;
    for (const NumberOption& option : numberOptions())
      if (arg == option.name) numeric = &option;
    // The name is checked before its value is fetched, so a misspelt last option is reported as
    // unknown and not as lacking a value.
    if (!numeric && arg != "--db" && arg != "--listen" && arg != "--access-log" && arg != "--trusted-proxy")
      return {std::nullopt, "unknown argument \"" + arg + "\""};
    const std::string* text = value();
    if (!text) return {std::nullopt, arg + " needs a value"};
    if (numeric) {
      // For example "--threads 0" lies outside 1 to 1024 and is answered with "--threads wants a
      // whole number from 1 to 1024".
      auto n = number(*text, numeric->min, numeric->max);
      if (!n)
        return {std::nullopt, arg + " wants a whole number from " + std::to_string(numeric->min) + " to " +
                                  std::to_string(numeric->max)};
      numeric->set(options, *n);
    } else if (arg == "--db") {
      options.db = *text;
    } else if (arg == "--listen") {
      if (!parseListen(*text, options)) return {std::nullopt, "--listen wants HOST:PORT, not \"" + *text + "\""};
    } else if (arg == "--access-log") {
      options.accessLog = *text;
    } else {
      auto proxies = TrustedProxies::parse(*text);
      if (!proxies) return {std::nullopt, "--trusted-proxy wants ADDRESS[/BITS],..., not \"" + *text + "\""};
      // A second --trusted-proxy replaces the first list, so several proxies belong in one
      // comma-separated value.
      options.proxies = *proxies;
    }
  }
  if (!options.help && options.db.empty()) return {std::nullopt, "--db is required"};
  return {options, ""};
}

// The defaults here are typed out by hand, not read from the option structs, so a changed default
// has to be changed in this text too.
std::string serverUsage() {
  return "usage: patience-server --db URL [--create-db] [--listen HOST:PORT] [--threads N] [--io-threads N]\n"
         "                       [--access-log FILE|-|off] [--trusted-proxy LIST] [limits]\n"
         "                       [--clock-offset SECONDS] [--stop-with-parent]\n"
         "  --db URL              sqlite:FILE or postgresql://user@host/database (libpq URI)\n"
         "  --create-db           make the database (a SQLite file, the tables) if it does not exist yet;\n"
         "                        without it a missing or empty database is refused\n"
         "  --listen HOST:PORT    address to serve on (default 127.0.0.1:8131; port 0 picks a free one)\n"
         "  --threads N           workers running requests, each with its database connection (default 32)\n"
         "  --io-threads N        threads reading and writing the connections (default 2)\n"
         "  --access-log FILE     JSON lines of every request: a file, - for standard error (default), off\n"
         "  --trusted-proxy LIST  proxies (ADDRESS[/BITS], comma-separated) whose X-Forwarded-For names the client\n"
         "  --clock-offset S      run the server's clock S seconds ahead (negative: behind), for tests\n"
         "  --stop-with-parent    stop when the process that started the server ends\n"
         "limits (over one: HTTP 414, 431, 413 or 400 and the connection closed; 503 for connections):\n"
         "  --max-request-line B  bytes of the request line (default 8192)\n"
         "  --max-header-bytes B  bytes of the request line and header fields together (default 16384)\n"
         "  --max-headers N       header fields (default 64)\n"
         "  --max-body B          bytes of a body, chunked or not (default 16384)\n"
         "  --max-cloud-body B    bytes of a body below /social_app/cloud/ (default 270336)\n"
         "  --request-deadline S  seconds for a whole request from its first byte, and for its answer (default 10)\n"
         "  --idle-timeout S      seconds a kept-alive connection may wait for its next request (default 5)\n"
         "  --max-connections N   open connections in all (default 10000)\n"
         "  --max-connections-per-address N  open connections from one client address (default 256)\n"
         "  --new-player-burst N  logins that make a player, at once from one address (default 20)\n"
         "  --new-players-per-hour N  then at this rate per address (default 120)\n"
         "redeem codes (each runs once and exits; non-zero when it stored nothing):\n"
         "  patience-server codes add --db URL [--create-db] --code TEXT --times N --reward TYPE:NUM...\n"
         "      a code of 1 to 64 bytes (compared exactly), N uses for all players, one --reward per item:\n"
         "      TYPE 1 coins, 2 lives, 3 wild, 4 undo, 5 +5 cards; NUM 1 to 1000000\n"
         "  patience-server codes list --db URL      every code: its uses left, its reward, disabled or not\n"
         "  patience-server codes disable --db URL --code TEXT   no player redeems it any more\n";
}
