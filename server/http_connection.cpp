/*
 * Serves one client socket: reads bytes into a buffer, feeds them to a Beast parser, passes the
 * finished request to the host, writes the answer, then goes on to the next request or closes. It
 * handles one request at a time and reads nothing while an answer is being worked out or written.
 * start(), stop() and the host's answer post to the socket's executor; the state has no lock, so
 * that executor must run the handlers one at a time. Pending handlers hold a shared_ptr to the
 * connection, so it must be owned by one before start().
 */
#include "server/http_connection.h"

#include <algorithm>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>

#include "server/http_server.h"

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

namespace {

// Most requests fit the first read; a larger one grows the buffer.
constexpr size_t FIRST_READ = 512;
constexpr size_t READ_CHUNK = 8 * 1024;
// A refused client gets this long (and this much of what it still sends) to read its answer.
constexpr std::chrono::seconds LINGER{1};
constexpr size_t LINGER_BYTES = 1 << 20;
constexpr size_t DRAIN_CHUNK = 16 * 1024;

std::string kilobytes(size_t bytes) { return std::to_string(bytes / 1024) + " KB"; }

}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, ConnectionHost& host, std::string peer)
    : socket_(std::move(socket)),
      timer_(socket_.get_executor()),
      host_(host),
      limits_(host.limits()),
      peer_(std::move(peer)),
      buffer_(limits_.headerBytes + READ_CHUNK) {}

HttpConnection::~HttpConnection() { host_.released(this, peer_); }

void HttpConnection::start() {
  asio::post(socket_.get_executor(), [self = shared_from_this()] {
    self->setDeadline(Clock::now() + self->limits_.idleTimeout);
    self->timer_.async_wait([self](error_code) { self->onTimer(); });
    self->read();
  });
}

// Between requests, or with a request half read, it closes at once. If an answer is still to be
// written, write() sees stopping_ and closes after it.
void HttpConnection::stop() {
  asio::post(socket_.get_executor(), [self = shared_from_this()] {
    self->stopping_ = true;
    if (!self->busy_) self->close();
  });
}

void HttpConnection::setDeadline(Clock::time_point at) { timer_.expires_at(at); }

// Every change of the deadline cancels the wait, which lands here and waits again.
void HttpConnection::onTimer() {
  if (closed_) return;
  // The error code is ignored because the expiry itself tells the cases apart: past means time is
  // up, still ahead means the deadline was moved.
  if (timer_.expiry() <= Clock::now()) {
    close();
    return;
  }
  timer_.async_wait([self = shared_from_this()](error_code) { self->onTimer(); });
}

void HttpConnection::read() {
  if (closed_) return;
  size_t room = buffer_.max_size() - buffer_.size();
  size_t want = std::min(buffer_.size() == 0 && !requestStarted_ ? FIRST_READ : READ_CHUNK, room);
  if (want == 0) {
    refuse(431, "the request's header is larger than " + kilobytes(limits_.headerBytes));
    return;
  }
  socket_.async_read_some(buffer_.prepare(want), [self = shared_from_this()](error_code ec, size_t got) {
    if (ec || self->closed_) {
      self->close();
      return;
    }
    self->buffer_.commit(got);
    if (!self->requestStarted_) {
      self->requestStarted_ = true;
      // Set by the first bytes of a request; later ones do not extend it, so a client sending a
      // byte now and then still runs out of time.
      self->setDeadline(Clock::now() + self->limits_.requestDeadline);
    }
    self->parse();
  });
}

std::optional<std::pair<int, std::string>> HttpConnection::headerProblem() {
  if (!lineChecked_) {
    // Beast takes the request line only once it is whole: until then the buffer starts with it.
    std::string_view seen(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    // The 2 is for CR and LF: with a limit of 8192, the LF after a line that long is byte 8194.
    // Once found, the result is kept, because the buffer no longer starts with the request line
    // when the parser has taken it.
    lineChecked_ = seen.substr(0, limits_.requestLineBytes + 2).find('\n') != std::string_view::npos;
    if (!lineChecked_ && seen.size() > limits_.requestLineBytes)
      return std::pair(414, "the request line is longer than " + kilobytes(limits_.requestLineBytes));
  }
  // parse() calls this before and after each put; headerChecked_ makes the checks below run once
  // per request.
  if (!parser_->is_header_done() || headerChecked_) return std::nullopt;
  headerChecked_ = true;
  const auto& header = parser_->get();
  if (static_cast<size_t>(std::distance(header.begin(), header.end())) > limits_.headerCount)
    return std::pair(431, "more than " + std::to_string(limits_.headerCount) + " header fields");
  // Beast takes repeated equal lengths; a proxy in front might read either, so neither is taken.
  auto lengths = header.equal_range(http::field::content_length);
  if (std::distance(lengths.first, lengths.second) > 1 ||
      (lengths.first != lengths.second && lengths.first->value().find(',') != std::string_view::npos))
    return std::pair(400, "Content-Length is given more than once");
  // The target decides the body's limit: the parser now reads the body against it.
  const auto target = header.target();
  bodyLimit_ = host_.bodyLimit(std::string_view(target.data(), target.size()));
  // Refuses a declared length before the rest of the body is read; body_limit below also covers a
  // body sent without one, such as a chunked one.
  if (parser_->content_length() && *parser_->content_length() > bodyLimit_)
    return std::pair(413, "the body is larger than " + kilobytes(bodyLimit_));
  parser_->body_limit(bodyLimit_);
  parser_->eager(true);
  return std::nullopt;
}

void HttpConnection::parse() {
  if (closed_) return;
  if (!parser_) {
    parser_.emplace();
    parser_->header_limit(static_cast<uint32_t>(limits_.headerBytes));
    // Until the header is read (and with it the target), the largest limit;
    // the parser stops after the header so the target's own can be set.
    bodyLimit_ = std::max(limits_.bodyBytes, limits_.cloudBodyBytes);
    parser_->body_limit(bodyLimit_);
    parser_->eager(false);
    lineChecked_ = false;
    headerChecked_ = false;
  }
  while (buffer_.size() > 0 && !parser_->is_done()) {
    if (auto problem = headerProblem()) {
      refuse(problem->first, problem->second);
      return;
    }
    error_code ec;
    size_t used = parser_->put(buffer_.data(), ec);
    buffer_.consume(used);
    if (auto problem = headerProblem()) {
      refuse(problem->first, problem->second);
      return;
    }
    if (ec == http::error::need_more) break;
    if (ec == http::error::header_limit) {
      refuse(431, "the request's header is larger than " + kilobytes(limits_.headerBytes));
      return;
    }
    if (ec == http::error::body_limit) {
      refuse(413, "the body is larger than " + kilobytes(bodyLimit_));
      return;
    }
    if (ec == http::error::bad_content_length) {
      refuse(400, "Content-Length is not a length");
      return;
    }
    if (ec) {
      refuse(400, "bad request: " + ec.message());
      return;
    }
    // Neither progress nor an error: without this the loop would spin on the same bytes.
    if (used == 0) break;
  }
  if (parser_->is_done()) {
    dispatch();
    return;
  }
  read();
}

IncomingRequest HttpConnection::partialRequest() const {
  IncomingRequest request;
  if (parser_ && parser_->is_header_done()) {
    request.method = std::string(parser_->get().method_string());
    request.target = std::string(parser_->get().target());
  }
  return request;
}

void HttpConnection::dispatch() {
  http::request<http::string_body> message = parser_->release();
  parser_.reset();
  // Bytes left over are the start of the next request; written() parses them before reading more.
  requestStarted_ = buffer_.size() > 0;
  busy_ = true;
  // The worker's time is the database's to bound; the next deadline is the answer's write.
  setDeadline(Clock::time_point::max());
  head_ = message.method() == http::verb::head;
  keepAlive_ = message.keep_alive();
  IncomingRequest request;
  request.method = std::string(message.method_string());
  request.target = std::string(message.target());
  if (auto token = message.find("token"); token != message.end()) request.token = std::string(token->value());
  if (auto forwarded = message.find("X-Forwarded-For"); forwarded != message.end())
    request.forwardedFor = std::string(forwarded->value());
  request.body = std::move(message.body());
  // The host may answer from another thread, so the write is posted back to the executor; the
  // callback's self keeps the connection alive meanwhile.
  host_.serve(peer_, std::move(request), [self = shared_from_this()](HttpAnswer answer) {
    asio::post(self->socket_.get_executor(),
               [self, answer = std::move(answer)]() mutable { self->write(std::move(answer)); });
  });
}

void HttpConnection::refuse(int status, std::string msg) {
  // Comes before the reset, since partialRequest() takes the method and target from the parser.
  host_.refused(peer_, partialRequest(), status);
  parser_.reset();
  busy_ = true;
  head_ = false;
  write(httpRefusal(status, std::move(msg), true));
}

void HttpConnection::write(HttpAnswer answer) {
  if (closed_) return;
  bool close = answer.close || !keepAlive_ || stopping_;
  // async_write just refers to the bytes, so they stay in a member until written() clears them.
  outgoing_ = answerText(answer, head_, close);
  setDeadline(Clock::now() + limits_.requestDeadline);
  asio::async_write(socket_, asio::buffer(outgoing_), [self = shared_from_this(), close](error_code ec, size_t) {
    if (ec) {
      self->close();
      return;
    }
    self->written(close);
  });
}

void HttpConnection::written(bool close) {
  busy_ = false;
  outgoing_.clear();
  outgoing_.shrink_to_fit();
  if (close) {
    lingerThenClose();
    return;
  }
  // The next request, or part of it, is already buffered; calling read() first could wait for
  // bytes that have come.
  if (requestStarted_) {
    setDeadline(Clock::now() + limits_.requestDeadline);
    parse();
    return;
  }
  // Idle: keep only a small buffer while waiting.
  if (buffer_.capacity() > FIRST_READ) buffer_.shrink_to_fit();
  setDeadline(Clock::now() + limits_.idleTimeout);
  read();
}

// Ends the sending side but keeps reading: closing with unread input can make TCP reset the
// connection, and the client could lose the answer.
void HttpConnection::lingerThenClose() {
  error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  setDeadline(Clock::now() + LINGER);
  drainBuffer_ = std::make_unique<char[]>(DRAIN_CHUNK);
  drain();
}

// Throws away what arrives until the client closes, more than 1 MiB has come, or the LINGER
// deadline closes the socket.
void HttpConnection::drain() {
  if (closed_) return;
  socket_.async_read_some(asio::buffer(drainBuffer_.get(), DRAIN_CHUNK),
                          [self = shared_from_this()](error_code ec, size_t got) {
                            self->drained_ += got;
                            if (ec || self->drained_ > LINGER_BYTES) self->close();
                            else self->drain();
                          });
}

// Several handlers may get here; the first does the work. Closing the socket and cancelling the
// timer ends the pending waits, whose handlers then let go of the connection.
void HttpConnection::close() {
  if (closed_) return;
  closed_ = true;
  error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
  timer_.cancel();
}
