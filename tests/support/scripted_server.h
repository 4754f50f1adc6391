#pragma once
// An HTTP server on 127.0.0.1 for client tests that need several answers:
// each connection carries one request, answered with the next reply of the
// script for its path (the first rule whose prefix the request line's path
// starts with), or with the fallback. It records every request it read.
// A held reply waits, on a thread of its own, until the test releases it
// (answers out of order); a server that stopped answering closes every
// connection it reads (a server gone mid-session).
// Every wait is bounded, so a broken client cannot hang the test.
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/loopback_server.h"
#include "support/loopback_socket.h"

namespace testing_support {

class ScriptedServer {
 public:
  explicit ScriptedServer(std::string fallback = reply("200 OK", R"({"msg":"success","code":0,"data":null})"))
      : fallback_(std::move(fallback)) {
    listen_ = loopback::listenOnLoopback(16, port_);
    thread_ = std::thread([this] { serve(); });
  }
  ~ScriptedServer() {
    stop_ = true;
    thread_.join();
    for (const auto& gate : gates_) gate->open();
    for (std::thread& held : held_) held.join();
    ::close(listen_);
  }
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Answers the next request whose path starts with `pathPrefix` with `whole`
  // (a whole HTTP answer, see reply()); rules are used up in the order added.
  void then(const std::string& pathPrefix, std::string whole) {
    std::lock_guard lock(mutex_);
    script_.push_back({pathPrefix, std::move(whole), nullptr});
  }
  // Like then(), but the reply goes out only once the returned function is called.
  std::function<void()> thenHeld(const std::string& pathPrefix, std::string whole) {
    auto gate = std::make_shared<Gate>();
    std::lock_guard lock(mutex_);
    gates_.push_back(gate);
    script_.push_back({pathPrefix, std::move(whole), gate});
    return [gate] { gate->open(); };
  }
  // While not answering, every request is read and recorded, then its connection closed.
  void setAnswering(bool answering) { answering_ = answering; }

  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  // The request line of request `i` ("GET /social_app/app/user/info/me HTTP/1.1").
  std::string line(size_t i) const {
    auto all = requests();
    return i < all.size() ? all[i].substr(0, all[i].find("\r\n")) : "";
  }
  // The value of header `name` in request `i`, or "(none)".
  std::string header(size_t i, const std::string& name) const {
    auto all = requests();
    if (i >= all.size()) return "(none)";
    const std::string key = "\r\n" + name + ": ";
    size_t at = all[i].find(key);
    if (at == std::string::npos) return "(none)";
    at += key.size();
    return all[i].substr(at, all[i].find("\r\n", at) - at);
  }

 private:
  // A reply that waits for its gate to open (at most 10 s).
  struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open_ = false;
    void open() {
      std::lock_guard lock(mutex);
      open_ = true;
      opened.notify_all();
    }
    void wait() {
      std::unique_lock lock(mutex);
      opened.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
    }
  };
  struct Rule {
    std::string prefix;
    std::string whole;
    std::shared_ptr<Gate> gate;
  };

  Rule answerFor(const std::string& request) {
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    for (auto it = script_.begin(); it != script_.end(); ++it) {
      if (path.rfind(it->prefix, 0) != 0) continue;
      Rule rule = std::move(*it);
      script_.erase(it);
      return rule;
    }
    return {"", fallback_, nullptr};
  }

  void serve() {
    while (!stop_) {
      if (port_ == 0 || !loopback::readableWithin(listen_, stop_, 1)) continue;
      int connection = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      const std::string got = loopback::readRequest(connection, stop_, 5);
      if (!loopback::requestComplete(got)) {
        ::close(connection);
        continue;
      }
      Rule rule = answerFor(got);
      if (!answering_) {
        ::close(connection);
      } else if (rule.gate) {
        held_.emplace_back([connection, rule = std::move(rule)] {
          rule.gate->wait();
          ::send(connection, rule.whole.data(), rule.whole.size(), MSG_NOSIGNAL);
          ::close(connection);
        });
      } else {
        ::send(connection, rule.whole.data(), rule.whole.size(), MSG_NOSIGNAL);
        ::close(connection);
      }
    }
  }

  std::string fallback_;
  int listen_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> answering_{true};
  mutable std::mutex mutex_;
  std::deque<Rule> script_;
  std::vector<std::string> requests_;
  std::thread thread_;
  std::vector<std::thread> held_;  // replies waiting for their gates
  std::vector<std::shared_ptr<Gate>> gates_;
};

}  // namespace testing_support
