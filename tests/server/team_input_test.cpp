// Hostile or broken input gets a clear refusal, and the server keeps serving.
#include <gtest/gtest.h>

#include "support/snapshot.h"
#include "support/test_server.h"

namespace {

using namespace server_test;

class TeamInput : public ::testing::Test {
 protected:
  TestDatabase database;
  TestServer server{database};
  Player player = server.login("Pat");

  // The first request shows that the server answers at all, the second that sessions and the
  // database still work. The name "Pat" also shows that no refused update got through.
  void expectStillServing() {
    EXPECT_EQ(server.send("GET", "/health", "", std::nullopt).status, 200);
    EXPECT_EQ(server.get("/app/user/info/me", player).data()["name"], "Pat");
  }
};

TEST_F(TeamInput, MalformedBodiesAreRefusedWithCode400) {
  // The wrong numbers are ones a careless conversion would accept: 1.5 cut to 1, true taken as 1,
  // and 4294967296 (2 to the 32nd) wrapped to 0 in 32 bits. The nested brackets add up to 16000
  // bytes, just under the 16384 of 16 KB, so they reach the JSON parser instead of being refused
  // for size.
  const std::string bodies[] = {
      "",
      "{",
      "not json",
      "[1, 2]",
      "\"a text\"",
      R"({"name": 5})",
      R"({"name": "Max", "isGoldenPass": "1"})",
      R"({"name": "Max", "isGoldenPass": 1.5})",
      R"({"name": "Max", "isGoldenPass": 4294967296})",
      R"({"name": "Max", "isGoldenPass": true})",
      "{\"name\": \"M\xC3\"}",          // invalid UTF-8 inside a text
      "{\"name\": \"\\ud800\"}",        // a lone surrogate escape
      "{\"name\": \"a\\u0000b\"}",      // a control character
      std::string(8000, '[') + std::string(8000, ']'),
  };
  // One snapshot covers all bodies: none of them may change anything.
  std::string before = snapshot(server.database());
  for (const std::string& body : bodies) {
    Answer answer = server.post("/app/user/update", body, player);
    EXPECT_EQ(answer.status, 200) << body.substr(0, 40);
    EXPECT_EQ(answer.code(), 400) << body.substr(0, 40) << ": " << answer.body;
    EXPECT_FALSE(answer.msg().empty());
  }
  EXPECT_EQ(snapshot(server.database()), before);
  expectStillServing();
}

TEST_F(TeamInput, ABodyAbove16KBGetsHttp413) {
  std::string body = R"({"name":"Max","country":")" + std::string(17 * 1024, 'x') + "\"}";
  Answer answer = server.post("/app/user/update", body, player);
  // Here the HTTP status itself carries the refusal, unlike the other checks, which answer 200
  // with a code in the body.
  EXPECT_EQ(answer.status, 413);
  EXPECT_EQ(answer.code(), 413);
  std::string fits = R"({"name":"Max","country":")" + std::string(15 * 1024, 'x') + "\"}";
  EXPECT_EQ(server.post("/app/user/update", fits, player).code(), 400) << "within 16 KB the country's length decides";
  expectStillServing();
}

TEST_F(TeamInput, BadPagingAndQueriesAreRefused) {
  // The player leads this team and so may read its chat, which leaves the paging as the only
  // ground for a refusal.
  int64_t teamId = makeTeam(server, player, "Pages");
  std::string chat = "/app/chat/list/team/" + std::to_string(teamId);
  // "3x" must not be read as 3, and the number of 20 digits is too large for 64 bits. 101 is one
  // above the largest limit, as the 100 accepted below shows.
  const std::string queries[] = {
      "?pageNo=1&limit=100000000",
      "?pageNo=1&limit=101",
      "?pageNo=1&limit=0",
      "?pageNo=-1&limit=30",
      "?pageNo=1&limit=3x",
      "?pageNo=99999999999999999999&limit=30",
  };
  for (const std::string& query : queries) EXPECT_EQ(server.get(chat + query, player).code(), 400) << query;
  EXPECT_EQ(server.get(chat + "?pageNo=1&limit=100", player).code(), 0);
  // A page far past the end is no error: its list is just empty.
  EXPECT_EQ(server.get(chat + "?pageNo=1000000&limit=100", player).data()["list"].size(), 0u);
  // %C3 opens a two-byte UTF-8 character whose second byte is missing.
  EXPECT_EQ(server.get("/app/team/list?keyWord=%C3&limit=10", player).code(), 400) << "invalid UTF-8";
  EXPECT_EQ(server.get("/app/team/list?keyWord=" + std::string(25, 'k'), player).code(), 400);
  EXPECT_EQ(server.get("/app/user/teams/list?teamId=abc", player).code(), 400);
  EXPECT_EQ(server.get("/app/user/teams/list", player).code(), 400);
  EXPECT_EQ(server.get("/app/user/list/by_ids?userIds=1,,2", player).code(), 400);
  std::string tooMany = "1";
  // With the "1" it starts from, this makes 51 ids.
  for (int i = 2; i <= 51; ++i) tooMany += "," + std::to_string(i);
  EXPECT_EQ(server.get("/app/user/list/by_ids?userIds=" + tooMany, player).code(), 400);
  expectStillServing();
}

// Paths outside the protocol fail with an HTTP status, not a code. An id that is not a number
// counts as an unknown path (404), while a known path with the wrong method gets 405.
TEST_F(TeamInput, OnlyTheProtocolsPathsAreServed) {
  EXPECT_EQ(server.send("GET", "/social_app/app/nothing", "", player.token).status, 404);
  EXPECT_EQ(server.send("GET", "/elsewhere", "", player.token).status, 404);
  EXPECT_EQ(server.send("GET", "/social_app/app/team/info/abc", "", player.token).status, 404);
  EXPECT_EQ(server.send("GET", "/social_app/app/google/login", "", std::nullopt).status, 405);
  Answer put = server.send("PUT", "/social_app/app/user/update", "{}", player.token);
  // Any error status will do for a method the protocol doesn't use.
  EXPECT_GE(put.status, 400);
  expectStillServing();
}

}  // namespace
