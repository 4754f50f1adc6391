// Paths below the base are matched segment by segment; ids are positive 32-bit numbers.
#include "server/routes.h"

#include <gtest/gtest.h>

namespace {

TEST(Routes, MatchesFixedPathsAndIds) {
  struct Case {
    std::string method, path;
    bool found, allowed;
    std::vector<int64_t> ids;
  };
  // A known path with the wrong method is still found, only not allowed, as GET on the login
  // shows. The final slash counts: help_by_robot matches only with it. 2147483648 is one more than
  // the largest 32-bit id, and 0 and -3 are not positive.
  const Case cases[] = {
      {"GET", "/app/user/info/me", true, true, {}},
      {"GET", "/app/user/info/42", true, true, {42}},
      {"GET", "/app/lives/7/helps", true, true, {7}},
      {"POST", "/app/lives/7/help", true, true, {7}},
      {"POST", "/app/user/help_by_robot/", true, true, {}},
      {"POST", "/app/user/help_by_robot", false, false, {}},
      {"GET", "/app/team/info/0", false, false, {}},
      {"GET", "/app/team/info/2147483648", false, false, {}},
      {"GET", "/app/team/info/-3", false, false, {}},
      {"GET", "/app/team/info/3/more", false, false, {}},
      {"GET", "/app/team/info/", false, false, {}},
      {"GET", "/app/google/login", true, false, {}},
      {"GET", "", false, false, {}},
      {"GET", "/", false, false, {}},
  };
  for (const Case& c : cases) {
    RouteMatch match = matchRoute(c.method, c.path);
    EXPECT_EQ(match.route != nullptr, c.found) << c.path;
    EXPECT_EQ(match.methodAllowed, c.allowed) << c.path;
    // Ids are compared only where the method is allowed.
    if (c.allowed) {
      EXPECT_EQ(match.ids, c.ids) << c.path;
    }
  }
}

TEST(Routes, EachRouteIsTheOneItsPathFinds) {
  EXPECT_EQ(routes().size(), 34u) << "the team's 28, the cloud save's 5 and the redeem codes' 1";
  for (const Route& route : routes()) {
    std::string path = route.path;
    if (size_t at = path.find("{}"); at != std::string::npos) path.replace(at, 2, "5");
    // Compares addresses, not contents: a route hidden by an earlier one that matches the same
    // path would give a different pointer. The placeholder is filled with 5, a valid id.
    EXPECT_EQ(matchRoute(route.method, path).route, &route) << route.path;
  }
}

}  // namespace
