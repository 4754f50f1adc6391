/*
 * Speaks to a server on the loopback address through plain sockets, so that a test decides each
 * byte sent. `send` writes bytes as they are, `answers` collects what comes back in `pending_` and
 * cuts whole answers from it, and `closedWithin` waits for the end of the connection. A connection
 * that could not be made leaves `fd_` at -1, which the other methods check.
 */
#include "support/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>

namespace server_test {

namespace http = boost::beast::http;
using SteadyClock = std::chrono::steady_clock;

RawConnection::RawConnection(int port, const std::string& source) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // Binding before connecting fixes the source address; the port stays 0, so the system picks a
  // free one.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) ::close(fd_);
}

bool RawConnection::send(std::string_view bytes) {
  while (fd_ >= 0 && !bytes.empty()) {
    // The kernel may take only a part, so the loop goes on with the rest. Without MSG_NOSIGNAL,
    // writing to a closed connection would raise SIGPIPE and end the test process.
    ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return fd_ >= 0;
}

std::vector<RawAnswer> RawConnection::answers(size_t count, int millis, bool head) {
  std::vector<RawAnswer> got;
  auto deadline = SteadyClock::now() + std::chrono::milliseconds(millis);
  while (got.size() < count) {
    // Parse what is there first: several answers may have come in one read.
    http::response_parser<http::string_body> parser;
    parser.skip(head);
    parser.eager(true);
    boost::system::error_code ec;
    // Each pass parses `pending_` from its beginning with a new parser, and bytes are removed only
    // with a complete answer. With one and a half answers there, the first is cut off, and the
    // half stays until more has come, even into the next call.
    size_t used = pending_.empty() ? 0 : parser.put(boost::asio::buffer(pending_), ec);
    if (!ec && parser.is_done()) {
      pending_.erase(0, used);
      got.push_back({static_cast<int>(parser.get().result_int()), parser.get().body(), !parser.get().keep_alive()});
      continue;
    }
    if (ec && ec != http::error::need_more) break;
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count());
    pollfd entry{fd_, POLLIN, 0};
    // The time left is checked before `poll`, for which a negative time-out means waiting without
    // end.
    if (fd_ < 0 || left <= 0 || ::poll(&entry, 1, left) <= 0) break;
    char buffer[65536];
    ssize_t read = ::recv(fd_, buffer, sizeof buffer, 0);
    if (read <= 0) break;
    pending_.append(buffer, static_cast<size_t>(read));
  }
  return got;
}

bool RawConnection::closedWithin(int millis) {
  auto deadline = SteadyClock::now() + std::chrono::milliseconds(millis);
  while (fd_ >= 0) {
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count());
    pollfd entry{fd_, POLLIN, 0};
    if (left <= 0 || ::poll(&entry, 1, left) <= 0) return false;
    char buffer[4096];
    // Both an orderly close (0) and a reset (-1) count as closed. The deadline is fixed
    // beforehand, so a server that keeps sending cannot prolong the wait.
    if (::recv(fd_, buffer, sizeof buffer, 0) <= 0) return true;
  }
  return true;
}

std::string crlf(std::string_view text) {
  std::string out;
  for (char c : text) {
    // "a\nb" becomes "a\r\nb"; text that already has "\r\n" would get a second "\r".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace server_test
