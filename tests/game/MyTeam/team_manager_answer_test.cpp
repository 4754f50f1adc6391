// The team client's guard against hostile answers: too large or too deeply
// nested answers fail before anything parses them, and the callbacks of good
// ones still run on the main thread.
#include "game/MyTeam/team_manager_answer.h"

#include <thread>

#include "support/loopback_server.h"
#include "team_client_fixture.h"

namespace {

using testing_support::LoopbackServer;
using testing_support::reply;

std::string nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

TEST(TeamAnswer, RefusesTooLargeOrTooDeepBeforeParsing) {
  struct Case {
    const char* name;
    std::string body;
    bool refused;
  };
  const Case cases[] = {
      {"an envelope", R"({"msg":"success","code":0,"data":{"list":[[1],[2]]}})", false},
      {"64 levels", nested(64), false},
      {"65 levels", nested(65), true},
      {"brackets inside text do not count", R"({"msg":")" + std::string(100, '[') + R"(\"["})", false},
      {"1 MB", R"(")" + std::string(MAX_TEAM_ANSWER_BYTES - 2, 'a') + R"(")", false},
      {"a byte past 1 MB", R"(")" + std::string(MAX_TEAM_ANSWER_BYTES - 1, 'a') + R"(")", true},
  };
  for (const Case& c : cases) EXPECT_EQ(!teamAnswerRefusal(c.body).empty(), c.refused) << c.name;
  TeamAnswerRead read = readTeamAnswer(R"({"msg":"x","code":401,"data":{"token":"abc","expire":5}})");
  ASSERT_TRUE(read.envelope && read.login);
  EXPECT_EQ(read.envelope->code, 401);
  EXPECT_EQ(read.login->data.token, "abc");
  EXPECT_FALSE(readTeamAnswer("[1]").envelope) << "not an envelope";
}

class TeamManagerAnswers : public TeamClientTest {};

TEST_F(TeamManagerAnswers, AHostileAnswerFailsTheRequestAndAGoodOneArrivesOnTheMainThread) {
  struct Case {
    const char* name;
    std::string body;
    bool fails;
  };
  const Case cases[] = {
      {"2 MB", R"({"msg":")" + std::string(2 << 20, 'a') + R"(","code":0})", true},
      {"nested 100 deep", nested(100), true},
      {"a plain answer", R"({"msg":"success","code":0,"data":null})", false},
  };
  for (const Case& c : cases) {
    for (bool get : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (get ? ", GET" : ", POST"));
      LoopbackServer server{reply("200 OK", c.body)};  // one request each
      restartApp();
      TeamManager& manager = client(server.url("/social_app"));
      bool answered = false, failed = false;
      std::thread::id answeredOn;
      auto done = [&](const std::string&) {
        answered = true;
        answeredOn = std::this_thread::get_id();
      };
      if (get) {
        manager.token = "t";
        manager.GetTeamInfo(3, done, [&] { failed = true; });
      } else {
        manager.UserJoinTeam(MyTeam::JoinTeamInfo{5}, done, [&] { failed = true; });
      }
      ASSERT_TRUE(runUntil([&] { return answered || failed; }));
      EXPECT_EQ(failed, c.fails);
      if (answered) {
        EXPECT_EQ(answeredOn, std::this_thread::get_id());
      }
    }
  }
}

}  // namespace
