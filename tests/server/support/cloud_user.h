#pragma once
// A cloud account made through the server's sign-up route, for the tests of
// what an account may read, write and redeem.
#include <string>

#include <gtest/gtest.h>

#include "support/test_server.h"

namespace server_test {

struct CloudUser {
  std::string id;
  std::string token;
  std::string node() const { return "users/" + id; }
};

inline CloudUser signUpCloudUser(TestServer& server, const std::string& name) {
  Answer answer = server.post("/cloud/auth/register", MyTeam::Json{{"name", name}, {"password", "garden path"}}.dump());
  EXPECT_EQ(answer.code(), 0) << answer.body;
  return {answer.data()["id"].get<std::string>(), answer.data()["token"].get<std::string>()};
}

}  // namespace server_test
