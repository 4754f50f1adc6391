/*
 * Accepts TCP connections, counts them against the limits and runs their complete requests on
 * worker threads. A connection is admitted on the accept strand, lives on its own strand and hands
 * a request to serve(), which posts it to a pool; there answer() calls the service and passes the
 * result to the connection's callback. The open counts and the live map are shared under one
 * mutex, and released() takes a connection out of them. bind() has to succeed before run(), and
 * stop() ends accepting and tells the live connections to finish.
 */
#include "server/http_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "game/MyTeam/protocol/paths.h"
#include "game/MyTeam/protocol/team_json.h"
#include "game/services/cloud_protocol.h"
#include "server/http_connection.h"
#include "server/server_log.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using SteadyClock = std::chrono::steady_clock;

namespace {

// A failed accept (no file descriptors left) is tried again after this pause, not in a busy loop.
constexpr std::chrono::milliseconds ACCEPT_PAUSE{50};

const std::string& overloadedText() {
  // Static because async_write() only refers to the bytes: they must outlive the write to each
  // refused socket.
  static const std::string text =
      answerText(httpRefusal(503, "too many connections: try again later", true), false, true);
  return text;
}

// What /health answers.
HttpAnswer healthAnswer(const std::optional<db::Trouble>& trouble) {
  if (!trouble) return HttpAnswer{200, R"({"status":"ok"})", false};
  MyTeam::Json body = {{"status", "unavailable"}, {"reason", db::troubleName(trouble->kind)}};
  return HttpAnswer{503, MyTeam::toText(body), false};
}

}  // namespace

struct HttpServer::Impl final : ConnectionHost {
  const TeamService& service;
  const Clock& clock;
  HttpServerOptions options;

  std::mutex mutex;  // guards what follows, up to the I/O objects
  bool stopping = false;
  size_t open = 0;
  std::unordered_map<std::string, size_t> perAddress;  // by addressKey
  // Weak, so the map does not keep a finished connection open; stop() locks the entries still
  // alive.
  std::unordered_map<const HttpConnection*, std::weak_ptr<HttpConnection>> live;

  // Declared last: destroyed first, while the counts above still stand.
  asio::thread_pool workers;
  asio::thread_pool probes{1};  // the health check, never behind requests waiting for the database
  asio::io_context io;
  // Accepting and stopping take turns on one strand: the acceptor is not for two threads at once.
  asio::strand<asio::io_context::executor_type> acceptStrand{io.get_executor()};
  tcp::acceptor acceptor{acceptStrand};
  asio::steady_timer acceptPause{acceptStrand};

  Impl(const TeamService& s, const Clock& c, HttpServerOptions o)
      : service(s), clock(c), options(std::move(o)), workers(options.threads ? options.threads : 1) {}

  const HttpLimits& limits() const override { return options.limits; }

  size_t bodyLimit(std::string_view target) const override {
    // The base path is tested first because substr() throws when the target is shorter than it.
    // The target is compared undecoded.
    const bool cloud = target.starts_with(MyTeam::paths::BASE_PATH) &&
                       target.substr(MyTeam::paths::BASE_PATH.size()).starts_with(CloudProtocol::PREFIX);
    return cloud ? options.limits.cloudBodyBytes : options.limits.bodyBytes;
  }

  void serve(const std::string& peer, IncomingRequest request, std::function<void(HttpAnswer)> done) override {
    // Decoded as in answer(), so "/health?x=1" and "/%68ealth" go to the probes pool too.
    bool health = decodeTarget(request.target).path == "/health";
    auto run = [this, peer, request = std::move(request), done = std::move(done)] { done(answer(peer, request)); };
    if (health) asio::post(probes, std::move(run));
    else asio::post(workers, std::move(run));
  }

  void refused(const std::string& peer, const IncomingRequest& request, int status) override {
    if (!options.accessLog) return;
    AccessEntry entry{peer, request.method, decodeTarget(request.target).path, status, status, 0};
    options.accessLog->write(entry, clock.nowMillis());
  }

  void released(const HttpConnection* connection, const std::string& peer) override {
    std::lock_guard lock(mutex);
    live.erase(connection);
    --open;
    auto it = perAddress.find(addressKey(peer));
    // An entry goes at zero, so the map does not grow with addresses that have left.
    if (it != perAddress.end() && --it->second == 0) perAddress.erase(it);
  }

  HttpAnswer answer(const std::string& peer, const IncomingRequest& request) {
    // Timed from here, so the wait in the pool's queue is not part of the logged milliseconds.
    auto start = SteadyClock::now();
    Target target = decodeTarget(request.target);
    std::string client = options.proxies.clientOf(peer, request.forwardedFor);
    HttpAnswer answer;
    int32_t code = 0;
    int64_t userId = 0;
    if (target.path == "/health") {
      if (request.method == "GET" || request.method == "HEAD") answer = healthAnswer(service.trouble());
      else answer = httpRefusal(405, "use GET or HEAD here", false);
      code = answer.status == 200 ? 0 : answer.status;
    } else {
      // The service sees HEAD as GET, while the log below keeps the method as sent. Only the query
      // is moved out, since target.path is needed again for the log.
      ApiRequest api{request.method == "HEAD" ? "GET" : request.method, target.path, std::move(target.query),
                     request.token, request.body, client};
      ApiResponse response = service.handle(api);
      answer = HttpAnswer{response.status, std::move(response.body), false};
      code = response.code;
      userId = response.userId;
    }
    if (options.accessLog) {
      AccessEntry entry{client, request.method, target.path, answer.status, code, userId};
      entry.millis = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
      options.accessLog->write(entry, clock.nowMillis());
    }
    return answer;
  }

  void accept() {
    acceptor.async_accept(asio::make_strand(io), [this](error_code ec, tcp::socket socket) {
      // The is_open() test also ends the loop after stop() cancels the pause: its handler calls
      // accept() on the closed acceptor, which fails with an error of its own and lands here.
      if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
      if (ec) {
        if (ec != asio::error::connection_aborted) logServerError("accept: " + ec.message());
        acceptPause.expires_after(ACCEPT_PAUSE);
        acceptPause.async_wait([this](error_code) { accept(); });
        return;
      }
      admit(std::move(socket));
      accept();
    });
  }

  void admit(tcp::socket socket) {
    error_code ec;
    tcp::endpoint remote = socket.remote_endpoint(ec);
    if (ec) return;  // gone already
    socket.set_option(tcp::no_delay(true), ec);
    std::string peer = remote.address().to_string();
    std::string key = addressKey(peer);
    {
      std::lock_guard lock(mutex);
      // Trusted proxies skip the per-address test but are counted below all the same, because
      // released() lowers the count for any peer.
      bool counted = !options.proxies.trusts(peer);
      if (stopping || open >= options.limits.connections ||
          (counted && perAddress[key] >= options.limits.connectionsPerAddress)) {
        // operator[] may have just made a zero entry for this address; it is removed so that a
        // refused client leaves nothing behind.
        if (perAddress[key] == 0) perAddress.erase(key);
        refuseConnection(std::move(socket));
        return;
      }
      ++open;
      ++perAddress[key];
    }
    // Built after the counts are raised, since its destructor reports to released(), which lowers
    // them.
    auto connection = std::make_shared<HttpConnection>(std::move(socket), *this, peer);
    {
      std::lock_guard lock(mutex);
      live.emplace(connection.get(), connection);
    }
    connection->start();
  }

  // Over a limit: told so at once and closed, never queued.
  void refuseConnection(tcp::socket socket) {
    // The handler's copy of the pointer keeps the socket alive until the write ends. This socket
    // is not in the counts.
    auto held = std::make_shared<tcp::socket>(std::move(socket));
    asio::async_write(*held, asio::buffer(overloadedText()), [held](error_code, size_t) {
      error_code ignored;
      held->shutdown(tcp::socket::shutdown_both, ignored);
      held->close(ignored);
    });
  }

  void stop() {
    asio::post(acceptStrand, [this] {
      error_code ignored;
      acceptor.close(ignored);
      acceptPause.cancel();
      // Declared outside the lock: dropping the last pointer to a connection runs released(),
      // which locks the same mutex and would deadlock.
      std::vector<std::shared_ptr<HttpConnection>> connections;
      {
        std::lock_guard lock(mutex);
        stopping = true;
        for (auto& [raw, weak] : live)
          if (auto connection = weak.lock()) connections.push_back(connection);
        live.clear();
      }
      for (auto& connection : connections) connection->stop();
    });
  }
};

HttpServer::HttpServer(const TeamService& service, const Clock& clock, HttpServerOptions options)
    : impl_(std::make_unique<Impl>(service, clock, std::move(options))) {}

HttpServer::~HttpServer() {
  // Waits for requests queued or running, which still use impl_, before its members are destroyed.
  impl_->workers.join();
  impl_->probes.join();
}

int HttpServer::bind() {
  error_code ec;
  auto address = asio::ip::make_address(impl_->options.host, ec);
  if (ec) return -1;
  tcp::endpoint endpoint(address, static_cast<unsigned short>(impl_->options.port));
  tcp::acceptor& acceptor = impl_->acceptor;
  acceptor.open(endpoint.protocol(), ec);
  if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    // With the acceptor closed, a later run() returns false.
    acceptor.close(ec);
    return -1;
  }
  // With port 0 the system chooses, so the number is read back from the socket.
  return acceptor.local_endpoint().port();
}

bool HttpServer::run() {
  if (!impl_->acceptor.is_open()) return false;
  // Comes before any thread enters io.run(), which would return at once without work.
  impl_->accept();
  std::vector<std::thread> others;
  // Starts at 1 because the calling thread serves too: ioThreads = 2 adds one thread, 0 or 1 adds
  // none.
  for (size_t i = 1; i < std::max<size_t>(1, impl_->options.ioThreads); ++i)
    others.emplace_back([this] { impl_->io.run(); });
  impl_->io.run();
  for (auto& thread : others) thread.join();
  return true;
}

void HttpServer::stop() { impl_->stop(); }
