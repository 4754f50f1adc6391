/*
 * Sends one request at a time over a Boost.Beast socket and keeps that socket for the next one.
 * `send` builds the request and passes it to `Impl::once`, which connects if no socket is held,
 * writes, reads one answer and then keeps or drops the socket. The socket and its read buffer live
 * on between calls without a lock, so a client belongs to one thread at a time.
 */
#include "support/http_client.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace server_test {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

struct HttpClient::Impl {
  std::string host;
  int port;
  int timeoutSeconds;
  asio::io_context io;
  std::optional<tcp::socket> socket;
  boost::beast::flat_buffer buffer;

  bool connect() {
    boost::system::error_code ec;
    socket.emplace(io);
    socket->connect(tcp::endpoint(asio::ip::make_address(host), static_cast<unsigned short>(port)), ec);
    if (ec) {
      socket.reset();
      return false;
    }
    socket->set_option(tcp::no_delay(true));
    timeval timeout{timeoutSeconds, 0};
    setsockopt(socket->native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(socket->native_handle(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // Bytes left from an earlier connection would otherwise be parsed as the start of the next
    // answer.
    buffer.clear();
    return true;
  }

  std::optional<HttpResult> once(const http::request<http::string_body>& request) {
    if (!socket && !connect()) return std::nullopt;
    boost::system::error_code ec;
    http::write(*socket, request, ec);
    http::response_parser<http::string_body> parser;
    // 64 << 20 is 67108864 bytes; a larger body ends as a read error and gives no result.
    parser.body_limit(64 << 20);
    parser.skip(request.method() == http::verb::head);  // an answer to HEAD has no body
    if (!ec) http::read(*socket, buffer, parser, ec);
    if (ec) {
      // After a failure the connection may stand in the middle of a message, so it is never used
      // again; the next call connects anew.
      socket.reset();
      return std::nullopt;
    }
    if (!parser.get().keep_alive()) socket.reset();
    return HttpResult{static_cast<int>(parser.get().result_int()), std::move(parser.get().body())};
  }
};

HttpClient::HttpClient(std::string host, int port, int timeoutSeconds)
    : impl_(std::make_unique<Impl>()) {
  impl_->host = std::move(host);
  impl_->port = port;
  impl_->timeoutSeconds = timeoutSeconds;
}

HttpClient::~HttpClient() = default;

std::optional<HttpResult> HttpClient::send(const std::string& method, const std::string& target,
                                           const std::map<std::string, std::string>& headers, const std::string& body) {
  http::request<http::string_body> request;
  request.method_string(method);
  request.target(target);
  request.version(11);
  request.set(http::field::host, impl_->host);
  for (const auto& [name, value] : headers) request.set(name, value);
  // For GET and HEAD the `body` argument is ignored. For the others `prepare_payload` sets the
  // Content-Length from the body, so the body must be in place first.
  if (method != "GET" && method != "HEAD") {
    request.set(http::field::content_type, "application/json");
    request.body() = body;
    request.prepare_payload();
  }
  // A kept-alive connection the server has since closed fails at once: one fresh try.
  bool reused = impl_->socket.has_value();
  auto result = impl_->once(request);
  // The failed try has dropped the socket, so this one opens a new connection. A failure on a new
  // connection is not tried again.
  if (!result && reused) result = impl_->once(request);
  return result;
}

}  // namespace server_test
