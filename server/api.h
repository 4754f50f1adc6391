#pragma once
// One request as the service sees it, apart from the HTTP library, and its
// answer; tests and the fuzzer call the service with these directly.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct ApiRequest {
  std::string method;  // "GET" or "POST"
  std::string path;    // without the query
  std::map<std::string, std::string> query;  // decoded
  std::optional<std::string> token;          // the "token" header, if sent
  std::string body;
  std::string client;  // the client's address (client_address.h); "" when unknown
};

struct ApiResponse {
  int status = 200;  // an HTTP error only for what is not the protocol at all
  std::string body;
  int32_t code = 0;     // the envelope's code, for the access log
  int64_t userId = 0;   // the signed-in player, 0 when none
};
