#pragma once
// The team service over HTTP (cpp-httplib, a pool of worker threads): GET
// and POST below "/social_app" go to the service, GET "/health" answers
// whether the database does, bodies above 16 KB get HTTP 413, anything else
// HTTP 404. stop() may be called from any thread; it lets requests in
// progress finish.
#include <cstddef>
#include <memory>
#include <string>

#include "server/access_log.h"
#include "server/clock.h"
#include "server/team_service.h"

inline constexpr size_t MAX_BODY_BYTES = 16 * 1024;

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  size_t threads = 16;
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

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
