#pragma once
// A small blocking HTTP/1.1 client for the server's tests and the load tool:
// one kept-alive connection to a host and port (opened again when the server
// closed it), every wait bounded by a time-out.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace server_test {

struct HttpResult {
  int status = 0;
  std::string body;
};

class HttpClient {
 public:
  HttpClient(std::string host, int port, int timeoutSeconds = 30);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Nothing when no answer came (refused, closed, timed out).
  std::optional<HttpResult> send(const std::string& method, const std::string& target,
                                 const std::map<std::string, std::string>& headers = {}, const std::string& body = "");
  std::optional<HttpResult> get(const std::string& target, const std::map<std::string, std::string>& headers = {}) {
    return send("GET", target, headers);
  }
  std::optional<HttpResult> post(const std::string& target, const std::map<std::string, std::string>& headers,
                                 const std::string& body) {
    return send("POST", target, headers, body);
  }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace server_test
