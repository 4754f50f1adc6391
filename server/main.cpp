// patience-server: the team service on one database. Prints the address it
// listens on, serves until SIGTERM or SIGINT, then lets the requests in
// progress finish and exits 0. `patience-server codes ...` manages the
// redeem codes instead and exits.
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include "server/codes_command.h"
#include "server/db/database.h"
#include "server/http_server.h"
#include "server/server_options.h"

namespace {

// The log's stream: standard error, a file (appended), or none.
std::unique_ptr<AccessLog> openAccessLog(const std::string& target, std::FILE*& file) {
  if (target == "off") return nullptr;
  if (target == "-") return std::make_unique<AccessLog>(stderr);
  file = std::fopen(target.c_str(), "a");
  if (!file) return nullptr;
  return std::make_unique<AccessLog>(file);
}

// Every connection is a file descriptor: the soft limit (often 1024) is
// raised to the hard one, and the connection limit kept below what that allows.
void fitConnectionsToFileLimit(HttpLimits& limits, size_t threads) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  getrlimit(RLIMIT_NOFILE, &files);
  size_t spare = 2 * threads + 64;  // database connections, logs, listening socket
  size_t room = files.rlim_cur > spare ? static_cast<size_t>(files.rlim_cur) - spare : 1;
  if (limits.connections <= room) return;
  std::cerr << "patience-server: only " << files.rlim_cur << " open files allowed: at most " << room
            << " connections\n";
  limits.connections = room;
}

}  // namespace

int main(int argc, char** argv) {
  ServerOptionsResult parsed = parseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "patience-server: " << parsed.error << "\n" << serverUsage();
    return 2;
  }
  const ServerOptions& options = *parsed.options;
  if (options.help) {
    std::cout << serverUsage();
    return 0;
  }
  if (options.codes) return runCodesCommand(*options.codes, std::cout, std::cerr);
  if (options.stopWithParent) {
    pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) return 0;  // the parent ended before the request took hold
  }

  // Every thread made from here on inherits the mask; one thread waits for the signals.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the server
  signal(SIGXFSZ, SIG_IGN);  // a file size limit makes writes fail (the disk is full), not the server end

  std::unique_ptr<db::Database> database;
  try {
    database = db::open(options.db, options.threads, options.createDb);
  } catch (const std::exception& e) {
    std::cerr << "patience-server: " << e.what() << "\n";
    return 1;
  }
  std::FILE* logFile = nullptr;
  std::unique_ptr<AccessLog> accessLog = openAccessLog(options.accessLog, logFile);
  if (!accessLog && options.accessLog != "off") {
    std::cerr << "patience-server: cannot open the access log " << options.accessLog << "\n";
    return 1;
  }

  SystemClock clock(options.clockOffsetSeconds * 1000);
  TeamService service(*database, clock, options.signups);
  HttpLimits limits = options.limits;
  fitConnectionsToFileLimit(limits, options.threads);
  HttpServer server(service, clock,
                    {options.host, options.port, options.threads, options.ioThreads, limits, options.proxies,
                     accessLog.get()});
  int port = server.bind();
  if (port < 0) {
    std::cerr << "patience-server: cannot listen on " << options.host << ":" << options.port << "\n";
    return 1;
  }
  std::cout << "patience-server: listening on " << options.host << ":" << port << " (" << database->dialect()
            << ")" << std::endl;

  std::thread waiter([&] {
    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
  });
  bool served = server.run();
  pthread_kill(waiter.native_handle(), SIGTERM);  // wakes the waiter when the server ended by itself
  waiter.join();
  if (logFile) std::fclose(logFile);
  std::cout << "patience-server: stopped" << std::endl;
  return served ? 0 : 1;
}
