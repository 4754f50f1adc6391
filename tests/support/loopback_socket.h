#pragma once
// The socket work the loopback test servers share: a listening socket on
// 127.0.0.1 at a free port, a bounded wait for input, and one HTTP request
// read whole (its head and the body its Content-Length announces).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace testing_support::loopback {

// A listening socket; `port` is 0 when it could not be set up.
inline int listenOnLoopback(int backlog, uint16_t& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd, backlog) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  return fd;
}

// Whether `fd` has input within `seconds`, unless `stop` is set first.
inline bool readableWithin(int fd, const std::atomic<bool>& stop, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!stop && std::chrono::steady_clock::now() < deadline) {
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, 20) > 0) return true;
  }
  return false;
}

inline bool requestComplete(const std::string& got) {
  size_t head = got.find("\r\n\r\n");
  if (head == std::string::npos) return false;
  size_t body = 0;
  size_t at = got.find("Content-Length: ");
  if (at != std::string::npos && at < head) body = std::stoul(got.substr(at + 16));
  return got.size() >= head + 4 + body;
}

// What the connection sent until its request was complete, it went quiet for
// `seconds` or it closed.
inline std::string readRequest(int connection, const std::atomic<bool>& stop, int seconds) {
  std::string got;
  char buffer[4096];
  while (!requestComplete(got) && readableWithin(connection, stop, seconds)) {
    ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

}  // namespace testing_support::loopback
