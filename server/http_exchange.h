#pragma once
// One HTTP exchange apart from the sockets: the request as a connection read
// it, the answer as the server made it, and the answer's bytes on the wire.
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct IncomingRequest {
  std::string method;  // "GET", "HEAD", "POST", ... ("" when not read that far)
  std::string target;  // path and query, as sent
  std::optional<std::string> token;
  std::string forwardedFor;  // "X-Forwarded-For", "" when absent
  std::string body;
};

struct HttpAnswer {
  int status = 200;
  std::string body;    // JSON
  bool close = false;  // close the connection after it
};

// The envelope {"msg","code","data":null} with HTTP `status` (and code
// `status`), for what is not the protocol or outside the limits.
HttpAnswer httpRefusal(int status, std::string msg, bool close);

// The answer's bytes: status line, headers, and the body unless `head`.
std::string answerText(const HttpAnswer& answer, bool head, bool close);

struct Target {
  std::string path;                          // percent-decoded
  std::map<std::string, std::string> query;  // decoded ("+" is a space); the first of repeats
};
Target decodeTarget(std::string_view target);
