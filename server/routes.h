#pragma once
// The route table: each operation's method, path (below "/social_app"; "{}"
// stands for a decimal id) and how it runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/handlers.h"

enum class RouteMode {
  Public,  // no token (the logins); the operation runs its own transactions
  Read,    // signed in, inside one read transaction
  Write,   // signed in, inside one write transaction
  Own,     // signed in; the operation runs its own transactions
  Cloud,   // signed in with a cloud account's token; the operation runs its own transactions
};

struct Route {
  std::string method;
  std::string path;
  RouteMode mode;
  Reply (*handler)(Call&);
};

struct RouteMatch {
  const Route* route = nullptr;  // null: no path matched
  bool methodAllowed = false;
  std::vector<int64_t> ids;
};

const std::vector<Route>& routes();
// `path` is below the base path.
RouteMatch matchRoute(std::string_view method, std::string_view path);
