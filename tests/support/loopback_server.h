#pragma once
// A one-connection HTTP server on 127.0.0.1 for client tests: it reads one
// request, then sends a canned reply, or with no reply holds the connection
// open and says nothing (time-outs). A held server sends its reply only once
// released. Every wait is bounded, so a broken client cannot hang the test.
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "support/loopback_socket.h"

namespace testing_support {

class LoopbackServer {
 public:
  explicit LoopbackServer(std::optional<std::string> reply, bool held = false) : released_(!held) {
    listen_ = loopback::listenOnLoopback(1, port_);
    thread_ = std::thread([this, reply = std::move(reply)] { serve(reply); });
  }
  ~LoopbackServer() {
    stop_ = true;
    release();
    thread_.join();
    ::close(listen_);
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  bool answered() const { return answered_; }
  bool requestSeen() const { return requestSeen_; }
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    releasedChanged_.notify_all();
  }
  std::string request() const {
    std::lock_guard lock(mutex_);
    return request_;
  }

 private:
  bool waitReadable(int fd) const { return loopback::readableWithin(fd, stop_, 5); }

  void serve(const std::optional<std::string>& reply) {
    if (port_ == 0 || !waitReadable(listen_)) return;
    int connection = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    const std::string got = loopback::readRequest(connection, stop_, 5);
    {
      std::unique_lock lock(mutex_);
      request_ = got;
      requestSeen_ = true;
      releasedChanged_.wait_for(lock, std::chrono::seconds(5), [&] { return released_; });
    }
    if (reply) {
      ::send(connection, reply->data(), reply->size(), MSG_NOSIGNAL);
      ::shutdown(connection, SHUT_WR);
      answered_ = true;
    }
    // Until the client closes (or gives up on a silent server).
    char buffer[4096];
    while (waitReadable(connection) && ::recv(connection, buffer, sizeof buffer, 0) > 0) {
    }
    ::close(connection);
  }

  int listen_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> answered_{false};
  std::atomic<bool> requestSeen_{false};
  mutable std::mutex mutex_;
  std::condition_variable releasedChanged_;
  bool released_;
  std::string request_;
  std::thread thread_;
};

// A whole HTTP/1.1 answer with a Content-Length.
inline std::string reply(const std::string& statusLine, const std::string& body, const std::string& extra = "") {
  return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

}  // namespace testing_support
