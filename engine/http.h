#pragma once
// HTTP over libcurl's multi interface, polled once per frame on the main
// thread: completions are delivered during App::step, bound to an owner node
// (a late answer after its screen closed is dropped). Every request has a
// time-out; a failure arrives as a response with ok = false and an error text.
#include <functional>
#include <map>
#include <string>

#include "engine/node.h"

namespace engine {

struct HttpRequest {
  std::string method = "GET";  // GET or POST
  std::string url;
  std::map<std::string, std::string> headers;
  std::string body;
  float timeoutSeconds = 10;
};

struct HttpResponse {
  bool ok = false;     // transport succeeded (any status)
  long status = 0;
  std::string body;
  std::string error;   // transport error, time-out
};

class Http {
 public:
  static Http& global();
  using Callback = std::function<void(const HttpResponse&)>;
  // Returns a request id; the callback runs on the main thread in a later frame.
  uint64_t send(Node* owner, HttpRequest request, Callback done);
  void cancel(uint64_t id);
  void poll();         // the app calls this once a frame
  size_t inFlight() const;
  void shutdown();
};

}  // namespace engine
