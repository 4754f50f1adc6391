/*
 * Turns the argument list into ServerOptions or into an error text with no options. The list is
 * read left to right: an option that needs a value also consumes the next argument, a repeated
 * option overwrites the earlier value, and the first fault ends the parse. Whether a database was
 * named is checked only after the whole list is read.
 */
#include "server/server_options.h"

#include <charconv>

namespace {

// from_chars stops at the first character it cannot use, so comparing `at` with the end refuses
// "80x". A leading minus is accepted, which the clock offset needs, and an overflowing number is
// reported through `ec`.
std::optional<int64_t> number(const std::string& text, int64_t min, int64_t max) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || at != end || value < min || value > max) return std::nullopt;
  return value;
}

// "HOST:PORT"; the host may be a bracketed IPv6 address.
bool parseListen(const std::string& text, ServerOptions& options) {
  // The last colon separates the port, so "[::1]:8131" splits into "[::1]" and "8131". A colon at
  // position 0 means an empty host and is refused.
  size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  auto port = number(text.substr(colon + 1), 0, 65535);
  if (!port) return false;
  options.host = host;
  options.port = static_cast<int>(*port);
  return true;
}

}  // namespace

ServerOptionsResult parseServerOptions(const std::vector<std::string>& args) {
  ServerOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Advances `i` as well, so the loop does not read the value as an option. The value is taken
    // whatever it looks like: "--db --help" names a database "--help".
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--stop-with-parent") {
      options.stopWithParent = true;
    } else if (arg == "--db" || arg == "--listen" || arg == "--threads" || arg == "--access-log" ||
               arg == "--clock-offset") {
      const std::string* text = value();
      if (!text) return {std::nullopt, arg + " needs a value"};
      if (arg == "--db") {
        options.db = *text;
      } else if (arg == "--listen") {
        if (!parseListen(*text, options)) return {std::nullopt, "--listen wants HOST:PORT, not \"" + *text + "\""};
      } else if (arg == "--threads") {
        auto threads = number(*text, 1, 1024);
        if (!threads) return {std::nullopt, "--threads wants 1 to 1024"};
        options.threads = static_cast<size_t>(*threads);
      } else if (arg == "--access-log") {
        options.accessLog = *text;
      } else {
        // The bounds are 100 years of 365 days, 3153600000 seconds either way; the LL suffix is
        // needed because that product does not fit a 32-bit int.
        auto offset = number(*text, -100LL * 365 * 86400, 100LL * 365 * 86400);
        if (!offset) return {std::nullopt, "--clock-offset wants whole seconds"};
        options.clockOffsetSeconds = *offset;
      }
    } else {
      return {std::nullopt, "unknown argument \"" + arg + "\""};
    }
  }
  // Help is exempt, so --help works on its own.
  if (!options.help && options.db.empty()) return {std::nullopt, "--db is required"};
  return {options, ""};
}

// The defaults in this text repeat those of ServerOptions, so change both together.
std::string serverUsage() {
  return "usage: patience-server --db URL [--listen HOST:PORT] [--threads N]\n"
         "                       [--access-log FILE|-|off] [--clock-offset SECONDS] [--stop-with-parent]\n"
         "  --db URL              sqlite:FILE or postgresql://user@host/database (libpq URI)\n"
         "  --listen HOST:PORT    address to serve on (default 127.0.0.1:8131; port 0 picks a free one)\n"
         "  --threads N           worker threads, each with its database connection (default 32)\n"
         "  --access-log FILE     JSON lines of every request: a file, - for standard error (default), off\n"
         "  --clock-offset S      run the server's clock S seconds ahead (negative: behind), for tests\n"
         "  --stop-with-parent    stop when the process that started the server ends\n";
}
