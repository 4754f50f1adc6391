#pragma once
// One client connection, driven by Asio on its own strand: reads requests
// through Beast's parser within the limits, hands each complete one to its
// host and writes the answers in order (a pipelined request waits in the
// buffer until the one before it is answered). The connection times itself:
// the idle time-out between requests, one deadline for a whole request from
// its first byte, the same for the answer's write.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/http_exchange.h"

struct HttpLimits;
class HttpConnection;

// What a connection needs from the server that accepted it.
class ConnectionHost {
 public:
  virtual ~ConnectionHost() = default;
  virtual const HttpLimits& limits() const = 0;
  // The largest body a request to `target` (path and query, as sent) may carry.
  virtual size_t bodyLimit(std::string_view target) const = 0;
  // Runs `request` away from the connection's threads; `done` takes its answer (from any thread).
  virtual void serve(const std::string& peer, IncomingRequest request, std::function<void(HttpAnswer)> done) = 0;
  // A request the connection refused by itself (the access log hears of it).
  virtual void refused(const std::string& peer, const IncomingRequest& request, int status) = 0;
  // The connection is gone (called from its destructor).
  virtual void released(const HttpConnection* connection, const std::string& peer) = 0;
};

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  // `socket` runs on a strand of its own.
  HttpConnection(boost::asio::ip::tcp::socket socket, ConnectionHost& host, std::string peer);
  ~HttpConnection();
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  void start();
  // From any thread: closes at once unless an answer is being made or
  // written, and after that one otherwise.
  void stop();

 private:
  using Clock = std::chrono::steady_clock;
  using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

  void read();
  void parse();
  // Why the request read so far breaks a limit, if it does: status and text.
  std::optional<std::pair<int, std::string>> headerProblem();
  void dispatch();
  void refuse(int status, std::string msg);
  void write(HttpAnswer answer);
  void written(bool close);
  void setDeadline(Clock::time_point at);
  void onTimer();
  // Lets a refused client read its answer before the connection goes.
  void lingerThenClose();
  void drain();
  void close();
  IncomingRequest partialRequest() const;

  boost::asio::ip::tcp::socket socket_;
  boost::asio::steady_timer timer_;
  ConnectionHost& host_;
  const HttpLimits& limits_;
  std::string peer_;
  boost::beast::flat_buffer buffer_;
  std::optional<Parser> parser_;
  size_t bodyLimit_ = 0;        // of the request being read, once its target is known
  bool lineChecked_ = false;    // the request line is whole and within its limit
  bool headerChecked_ = false;
  bool requestStarted_ = false;  // a byte of the next request has come
  bool busy_ = false;            // an answer is being made or written
  bool head_ = false;
  bool keepAlive_ = true;
  bool stopping_ = false;
  bool closed_ = false;
  std::string outgoing_;
  std::unique_ptr<char[]> drainBuffer_;
  size_t drained_ = 0;
};
