// The cloud save's accounts: names and passwords checked, names unique
// ignoring case, a wrong name answered like a wrong password, five wrong
// passwords shutting a name's logins for 15 minutes, tokens apart from the
// team's, and no password or token kept or answered in clear.
#include <gtest/gtest.h>

#include "game/services/cloud_protocol.h"
#include "server/session.h"
#include "support/snapshot.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using MyTeam::Json;

struct CloudUser {
  std::string id;
  std::string token;
};

class TeamCloudAuth : public ::testing::Test {
 protected:
  TestDatabase database;
  TestServer server{database};

  static std::string credentials(const std::string& name, const std::string& password) {
    return Json{{"name", name}, {"password", password}}.dump();
  }
  Answer registerAs(const std::string& name, const std::string& password) {
    return server.post("/cloud/auth/register", credentials(name, password));
  }
  Answer loginAs(const std::string& name, const std::string& password) {
    return server.post("/cloud/auth/login", credentials(name, password));
  }
  static CloudUser userOf(const Answer& answer) {
    EXPECT_EQ(answer.code(), 0) << answer.body;
    if (answer.code() != 0) return {};
    return {answer.data()["id"].get<std::string>(), answer.data()["token"].get<std::string>()};
  }
  Answer readOwn(const CloudUser& user, const std::optional<std::string>& token) {
    return server.get("/cloud/db?path=users/" + user.id, token);
  }
};

TEST_F(TeamCloudAuth, RegisterThenLoginGivesTheSameIdAndWorkingTokens) {
  CloudUser made = userOf(registerAs("Rose_1", "petals and thorns"));
  EXPECT_TRUE(CloudProtocol::validSegment(made.id)) << made.id;
  EXPECT_EQ(made.token.size(), 64u);
  CloudUser again = userOf(loginAs("rose_1", "petals and thorns"));
  EXPECT_EQ(again.id, made.id) << "a name signs in ignoring case";
  EXPECT_NE(again.token, made.token);
  EXPECT_EQ(readOwn(made, made.token).code(), 0);
  EXPECT_EQ(readOwn(made, again.token).code(), 0);
  EXPECT_NE(userOf(registerAs("Lily", "another password")).id, made.id);
}

TEST_F(TeamCloudAuth, BadNamesAndPasswordsAreRefusedWith400) {
  const struct {
    std::string name, password, why;
  } cases[] = {
      {"ab", "long enough", "a name of 2"},
      {std::string(25, 'a'), "long enough", "a name of 25"},
      {"with space", "long enough", "a space"},
      {"r\xC3\xB6se", "long enough", "a letter outside A-Z"},
      {"../etc", "long enough", "a slash"},
      {"Rose", "seven77", "a password of 7 bytes"},
      {"Rose", std::string(129, 'p'), "a password of 129 bytes"},
  };
  const std::string before = snapshot(server.database());
  for (const auto& c : cases) {
    EXPECT_EQ(registerAs(c.name, c.password).code(), 400) << c.why;
    EXPECT_EQ(loginAs(c.name, c.password).code(), 400) << c.why;
  }
  EXPECT_EQ(server.post("/cloud/auth/register", R"({"name":"Rose"})").code(), 400) << "no password";
  EXPECT_EQ(server.post("/cloud/auth/register", "not json").code(), 400);
  EXPECT_EQ(snapshot(server.database()), before);
  EXPECT_EQ(registerAs("abc", std::string(128, 'p')).code(), 0) << "the bounds themselves are good";
  EXPECT_EQ(registerAs(std::string(24, 'z'), "eight888").code(), 0);
}

TEST_F(TeamCloudAuth, ANameDifferingOnlyInCaseIsTaken) {
  userOf(registerAs("Marigold", "first password"));
  Answer taken = registerAs("mariGOLD", "second password");
  EXPECT_EQ(taken.code(), 409) << taken.body;
  EXPECT_EQ(loginAs("Marigold", "second password").code(), 401) << "the first account keeps its password";
}

TEST_F(TeamCloudAuth, AnUnknownNameAndAWrongPasswordAnswerAlike) {
  userOf(registerAs("Violet", "right password"));
  Answer wrong = loginAs("Violet", "wrong password");
  Answer unknown = loginAs("Nobody", "wrong password");
  EXPECT_EQ(wrong.code(), 401);
  EXPECT_EQ(unknown.code(), 401);
  EXPECT_EQ(wrong.body, unknown.body);
}

TEST_F(TeamCloudAuth, TheSixthWrongPasswordIsRefusedUntilTheWindowPasses) {
  userOf(registerAs("Daisy", "right password"));
  for (int i = 0; i < CloudProtocol::LOGIN_FAILURES; ++i)
    EXPECT_EQ(loginAs("daisy", "wrong password").code(), 401) << "try " << i + 1;
  EXPECT_EQ(loginAs("Daisy", "wrong password").code(), 429);
  EXPECT_EQ(loginAs("Daisy", "right password").code(), 429) << "even the right one, while the window lasts";
  EXPECT_EQ(userOf(registerAs("Other", "right password")).token.size(), 64u) << "other names are not touched";
  server.clock.advance(CloudProtocol::LOGIN_FAILURE_WINDOW_MS);
  EXPECT_EQ(loginAs("Daisy", "right password").code(), 0);
}

TEST_F(TeamCloudAuth, TokensThatAreNotALiveCloudTokenAnswer401) {
  CloudUser user = userOf(registerAs("Tulip", "bulbs in spring"));
  Player teamPlayer = server.login("Pat");
  EXPECT_EQ(readOwn(user, std::nullopt).code(), 401) << "none";
  EXPECT_EQ(readOwn(user, "").code(), 401) << "empty";
  EXPECT_EQ(readOwn(user, teamPlayer.token).code(), 401) << "a team token";
  EXPECT_EQ(server.get("/app/user/info/me", user.token).code(), 401) << "a cloud token is no team token";

  CloudUser second = userOf(loginAs("Tulip", "bulbs in spring"));
  EXPECT_EQ(server.post("/cloud/auth/logout", "{}", second.token).code(), 0);
  EXPECT_EQ(readOwn(user, second.token).code(), 401) << "revoked";
  EXPECT_EQ(readOwn(user, user.token).code(), 0) << "a logout revokes only its own token";

  server.clock.advance(TOKEN_LIFETIME_MS);
  EXPECT_EQ(readOwn(user, user.token).code(), 401) << "expired";
}

TEST_F(TeamCloudAuth, NoPasswordOrTokenIsKeptOrAnsweredInClear) {
  const std::string password = "a very secret password";
  Answer made = registerAs("Poppy", password);
  CloudUser user = userOf(made);
  Answer login = loginAs("Poppy", password);
  const std::string stored = snapshot(server.database());
  EXPECT_EQ(stored.find(password), std::string::npos);
  EXPECT_EQ(stored.find(user.token), std::string::npos);
  EXPECT_EQ(stored.find(userOf(login).token), std::string::npos);
  EXPECT_EQ(made.body.find(password), std::string::npos);
  EXPECT_EQ(loginAs("Poppy", "wrong password").body.find("wrong password"), std::string::npos);
}

}  // namespace
