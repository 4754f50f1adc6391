/*
 * Puts the team service behind httplib. The pre-routing handler starts a request's timer, handle()
 * turns the request into an ApiRequest and copies the service's answer back, and the logger writes
 * the access entry last. These steps share a thread-local record, because httplib's callbacks
 * offer no place for the result code and user. bind() must succeed before run(), which blocks
 * until stop().
 */
#include "server/http_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>

#include "game/MyTeam/protocol/team_json.h"
#include "server/reply.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// What the request handler tells the access log, which httplib calls next on the same thread.
struct Pending {
  // Stays false when httplib logs a request that never reached the pre-routing handler; the
  // entry's duration is then left unset.
  bool started = false;
  SteadyClock::time_point start;
  int32_t code = 0;
  int64_t userId = 0;
};
// A worker thread handles one request at a time, so one record per thread is enough and needs no
// lock.
thread_local Pending pending;

constexpr const char* JSON_TYPE = "application/json; charset=utf-8";

std::string statusText(int status) {
  switch (status) {
    case 400: return "bad request";
    case 404: return "no such path";
    // The size is written out here, so it must change together with MAX_BODY_BYTES.
    case 413: return "the body is larger than 16 KB";
    default: return "HTTP error " + std::to_string(status);
  }
}

ApiRequest apiRequest(const httplib::Request& req) {
  ApiRequest request;
  request.method = req.method;
  request.path = req.path;
  for (const auto& [name, value] : req.params) request.query.emplace(name, value);  // the first of repeats
  if (req.has_header("token")) request.token = req.get_header_value("token");
  request.body = req.body;
  return request;
}

// httplib listens with a backlog of 5: a burst of new connections would wait
// for SYN retries. Listening again on the bound socket widens the queue.
class WideServer : public httplib::Server {
 public:
  // Works only once the socket is bound. The result is ignored: if the call fails, the server goes
  // on with the shorter queue.
  void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

}  // namespace

struct HttpServer::Impl {
  const TeamService& service;
  const Clock& clock;
  HttpServerOptions options;
  WideServer server;

  Impl(const TeamService& s, const Clock& c, HttpServerOptions o) : service(s), clock(c), options(std::move(o)) {
    // Copied so that the lambda holds a plain number; httplib calls it when serving starts and
    // owns the pool it returns.
    size_t threads = options.threads;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_payload_max_length(MAX_BODY_BYTES);
    server.set_keep_alive_max_count(1000);
    // An idle kept-alive connection holds a worker (and delays a graceful stop) this long.
    server.set_keep_alive_timeout(2);
    server.set_tcp_nodelay(true);
    // Starts each request with a fresh record, so a kept-alive connection does not carry over the
    // previous user or code. Unhandled lets routing go on.
    server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
      pending = Pending{true, SteadyClock::now()};
      return httplib::Server::HandlerResponse::Unhandled;
    });
    auto serve = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    // The pattern matches every path, so an unknown GET or POST path is answered by the service,
    // not by httplib.
    server.Get(".*", serve);
    server.Post(".*", serve);
    // Errors httplib answers itself (413, 404 for other methods, 400 for broken HTTP) get an envelope too.
    server.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request&, httplib::Response& res) {
          // httplib also calls this for error statuses set by handle(); a body that is already
          // there is the service's own answer and must stay.
          if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
          pending.code = res.status;
          res.set_content(envelopeText(Reply{res.status, statusText(res.status), nullptr}), JSON_TYPE);
          return httplib::Server::HandlerResponse::Handled;
        }));
    server.set_logger([this](const httplib::Request& req, const httplib::Response& res) { log(req, res); });
  }

  void handle(const httplib::Request& req, httplib::Response& res) {
    // Answered without service.handle, so its log entry keeps code 0 and user 0.
    if (req.path == "/health") {
      bool up = req.method == "GET" && service.healthy();
      res.status = up ? 200 : 503;
      res.set_content(up ? R"({"status":"ok"})" : R"({"status":"unavailable"})", JSON_TYPE);
      return;
    }
    ApiResponse response = service.handle(apiRequest(req));
    pending.code = response.code;
    pending.userId = response.userId;
    res.status = response.status;
    res.set_content(response.body, JSON_TYPE);
  }

  void log(const httplib::Request& req, const httplib::Response& res) {
    if (!options.accessLog) return;
    AccessEntry entry{req.remote_addr, req.method, req.path, res.status, pending.code, pending.userId};
    // The duration uses the steady clock, which adjustments of the system time cannot disturb; the
    // entry's timestamp comes from the injected clock.
    if (pending.started)
      entry.millis = std::chrono::duration<double, std::milli>(SteadyClock::now() - pending.start).count();
    options.accessLog->write(entry, clock.nowMillis());
    // Cleared so that a request logged without pre-routing cannot inherit this one's start, code
    // or user.
    pending = Pending{};
  }
};

HttpServer::HttpServer(const TeamService& service, const Clock& clock, HttpServerOptions options)
    : impl_(std::make_unique<Impl>(service, clock, std::move(options))) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
HttpServer::~HttpServer() = default;

int HttpServer::bind() {
  HttpServerOptions& o = impl_->options;
  // Port 0 lets the system choose, and the chosen port is returned; a fixed port is returned as
  // given, or -1 if it could not be bound.
  int port = o.port == 0 ? impl_->server.bind_to_any_port(o.host)
                         : (impl_->server.bind_to_port(o.host, o.port) ? o.port : -1);
  if (port > 0) impl_->server.widenBacklog();
  return port;
}

bool HttpServer::run() { return impl_->server.listen_after_bind(); }

void HttpServer::stop() { impl_->server.stop(); }
