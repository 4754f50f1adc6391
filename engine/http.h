#pragma once
// HTTP over libcurl's multi interface, polled once per frame on the main
// thread: completions are delivered during App::step, bound to an owner node
// (a late answer after its screen closed is dropped). Every request has a
// time-out; a failure arrives as a response with ok = false and an error text.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

struct HttpRequest {
  std::string method = "GET";  // GET or POST
  std::string url;             // http:// or https:// only
  std::map<std::string, std::string> headers;
  std::string body;
  float timeoutSeconds = 10;   // the whole transfer; 0 or less means the default 10
  size_t maxBodyBytes = 0;     // a larger answer is an error; 0 means Http::MAX_BODY_BYTES
};

struct HttpResponse {
  bool ok = false;     // transport succeeded (any status)
  long status = 0;
  std::string body;
  std::string error;   // transport error, time-out
  // The answer's header fields by lower-case name ("date"); a repeated field keeps its last value.
  std::map<std::string, std::string> headers;
};

// Redirects are not followed: a 3xx arrives as the response, so custom headers
// (the team server's "token") never travel to another host.
class Http {
 public:
  static constexpr size_t MAX_BODY_BYTES = 16 << 20;  // a larger answer is an error, unless a request sets less

  Http();
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  static Http& global();
  using Callback = std::function<void(const HttpResponse&)>;
  // Returns a request id; the callback runs on the main thread in a later
  // frame. With an owner, the request is dropped (callback never run) once the
  // owner is destroyed; without one (null) it is always delivered.
  uint64_t send(Node* owner, HttpRequest request, Callback done);
  void cancel(uint64_t id);
  void poll();         // the app calls this once a frame; never blocks
  size_t inFlight() const;
  // Waits up to `maxMillis` for network activity of the requests in flight
  // (tools and tests that have no frame loop to wait in).
  void waitForActivity(int maxMillis);
  // Drops every request; the next send starts afresh.
  void shutdown();

 private:
  struct Impl;
  Impl& impl();
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
