#pragma once
// The team service over HTTP/1.1, event-driven (Boost.Beast's parser on
// Asio): a few I/O threads read and write every connection, so thousands of
// idle or slow clients cost memory, not threads; each complete request goes
// to a pool of workers that run the service, and its answer comes back to the
// connection in order (pipelined requests included). GET and POST below
// "/social_app" go to the service, GET and HEAD "/health" answer whether the
// database can serve (503 with the reason when not); anything outside the
// limits is refused with an HTTP error and the connection closed. stop() may
// be called from any thread; it lets requests in progress finish.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "server/access_log.h"
#include "server/client_address.h"
#include "server/clock.h"
#include "server/team_service.h"

// Every limit on what one client may send or hold, with its default.
struct HttpLimits {
  size_t requestLineBytes = 8 * 1024;
  size_t headerBytes = 16 * 1024;  // the request line and every header field
  size_t headerCount = 64;
  size_t bodyBytes = 16 * 1024;    // whatever the framing, chunked included
  // Below "/social_app/cloud/": a cloud value of 256 KB with its path and rev.
  size_t cloudBodyBytes = 264 * 1024;
  // A whole request, from its first byte to its last, and the answer's write.
  std::chrono::milliseconds requestDeadline{10'000};
  // A kept-alive connection waiting for its next request.
  std::chrono::milliseconds idleTimeout{5'000};
  // Open connections; the rest are refused at once with 503, never queued.
  size_t connections = 10'000;
  // Per client address (trusted proxies are not counted).
  size_t connectionsPerAddress = 256;
};

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;           // 0: any free port
  size_t threads = 32;    // workers, each running one request at a time
  size_t ioThreads = 2;   // reading and writing every connection
  HttpLimits limits;
  TrustedProxies proxies;
  AccessLog* accessLog = nullptr;  // null: no access log
};

class HttpServer {
 public:
  HttpServer(const TeamService& service, const Clock& clock, HttpServerOptions options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds the listening socket; the port bound, or -1 when that failed.
  int bind();
  // Serves until stop(); false when it could not serve at all.
  bool run();
  void stop();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};
