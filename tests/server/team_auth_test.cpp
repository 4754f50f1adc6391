// Every operation but login needs a valid token: without one, with a forged
// one, or with one that expired, each answers code 401 and changes nothing.
#include <gtest/gtest.h>

#include "server/routes.h"
#include "server/session.h"
#include "support/snapshot.h"
#include "support/test_server.h"

namespace {

using namespace server_test;

// The members' order matters: the server keeps a reference to the database, so the database is
// built before it and destroyed after it.
class TeamAuth : public ::testing::Test {
 protected:
  TestDatabase database;
  TestServer server{database};

  // Each signed-in route with its path made concrete and a body that would be valid.
  struct Call {
    std::string method, path, body;
  };
  // Reads the server's own route table, so a new route is covered without an edit here.
  static std::vector<Call> signedInCalls() {
    std::vector<Call> calls;
    for (const Route& route : routes()) {
      if (route.mode == RouteMode::Public) continue;
      std::string path = route.path;
      // Only the first "{}" is filled in: "/app/lives/{}/help" would become "/app/lives/1/help".
      if (size_t at = path.find("{}"); at != std::string::npos) path.replace(at, 2, "1");
      // Every call gets the same query, whether its route reads it or not, so that a missing
      // parameter is not what gets it refused.
      calls.push_back({route.method, path + "?teamId=1&activityType=SKY_RACE&userIds=1", "{}"});
    }
    return calls;
  }
  // The refusal is in the body's code while the HTTP status stays 200. The snapshots enclose the
  // whole loop, so a difference tells which token let a change through, not which route.
  void expectAllRefused(const std::optional<std::string>& token, const std::string& what) {
    std::string before = snapshot(server.database());
    for (const Call& call : signedInCalls()) {
      Answer answer = server.send(call.method, "/social_app" + call.path, call.body, token);
      EXPECT_EQ(answer.status, 200) << what << " " << call.path;
      EXPECT_EQ(answer.code(), 401) << what << " " << call.path << ": " << answer.body;
    }
    EXPECT_EQ(snapshot(server.database()), before) << what;
  }
};

TEST_F(TeamAuth, WithoutATokenEveryOperationAnswers401) {
  // Puts a player and a session in the database, so that a call let through by mistake has rows to
  // work on.
  server.login();
  expectAllRefused(std::nullopt, "no token");
  // Unlike nullopt, which leaves the header out, this sends a token header with no value.
  expectAllRefused("", "an empty token");
}

TEST_F(TeamAuth, AForgedTokenAnswers401) {
  Player player = server.login();
  std::string forged = player.token;
  // Swaps one character for another hex digit, so the forged token always differs from the real
  // one but keeps its length.
  forged[10] = forged[10] == 'a' ? 'b' : 'a';
  expectAllRefused(forged, "a forged token");
  expectAllRefused("not even hex", "a malformed token");
}

TEST_F(TeamAuth, AnExpiredTokenAnswers401) {
  Player player = server.login();
  // Exactly the lifetime, not a millisecond more: a token is already refused at the moment it
  // expires.
  server.clock.advance(TOKEN_LIFETIME_MS);
  expectAllRefused(player.token, "an expired token");
  Player again = server.signIn(player.identity);
  EXPECT_EQ(again.id, player.id);
  EXPECT_EQ(server.get("/app/user/info/me", again).code(), 0);
}

TEST_F(TeamAuth, UsePushesTheExpiryOut) {
  Player player = server.login();
  // 45 daily uses outlast the lifetime a token starts with, so the later ones pass only because
  // use renews it.
  for (int day = 0; day < 45; ++day) {
    server.clock.advance(24 * 3600 * 1000);
    ASSERT_EQ(server.get("/app/user/info/me", player).code(), 0) << "day " << day;
  }
  // Renewed at most once a day, a token lives at least 29 days after its last use.
  server.clock.advance(TOKEN_LIFETIME_MS - TOKEN_RENEW_STEP_MS - 1000);
  EXPECT_EQ(server.get("/app/user/info/me", player).code(), 0) << "just under 29 days unused";
  // A whole lifetime without use is too long whether or not the request just above renewed the
  // token.
  server.clock.advance(TOKEN_LIFETIME_MS);
  EXPECT_EQ(server.get("/app/user/info/me", player).code(), 401);
}

TEST_F(TeamAuth, EachLoginGivesAFreshTokenAndOldOnesStayValid) {
  Player first = server.login();
  Player second = server.signIn(first.identity);
  EXPECT_NE(first.token, second.token);
  EXPECT_EQ(server.get("/app/user/info/me", first).code(), 0);
  EXPECT_EQ(server.get("/app/user/info/me", second).code(), 0);
}

TEST_F(TeamAuth, TheDatabaseKeepsNoTokenAndNoIdentity) {
  Player player = server.login();
  // Looks for the literal texts, so it rules out storing them as they are, not storing something
  // derived from them.
  std::string stored = snapshot(server.database());
  EXPECT_EQ(stored.find(player.token), std::string::npos);
  EXPECT_EQ(stored.find(player.identity), std::string::npos);
}

// These posts carry no token, yet expect 400 and not 401, because login is open to everyone. A
// body without the field is refused like one with an empty text.
TEST_F(TeamAuth, LoginRefusesAnEmptyOrOverlongIdentity) {
  EXPECT_EQ(server.post("/app/google/login", R"({"googleId":""})").code(), 400);
  EXPECT_EQ(server.post("/app/google/login", "{}").code(), 400);
  EXPECT_EQ(server.post("/app/google/login", R"({"googleId":")" + std::string(129, 'x') + "\"}").code(), 400);
}

}  // namespace
