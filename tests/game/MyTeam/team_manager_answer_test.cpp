// The team client's reading of answers: too large or too deeply nested
// answers fail before anything parses them, the envelope and what the
// caller reads decide success, and the callbacks of good answers still run
// on the main thread.
#include "game/MyTeam/team_manager_answer.h"

#include <thread>

#include "game/MyTeam/team_answer_readers.h"
#include "support/loopback_server.h"
#include "team_client_fixture.h"

namespace {

using testing_support::LoopbackServer;
using testing_support::reply;
using Outcome = TeamAnswerRead::Outcome;

// Gives `depth` opening brackets and as many closing ones, a valid JSON array of that depth.
// nested(65) is just 130 bytes long, so a refusal of it can come from the depth alone and not from
// the size.
std::string nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// teamAnswerRefusal returns the reason for refusing a body, and an empty text lets it through.
// Both limits are tested on each side: 64 levels pass and 65 do not, MAX_TEAM_ANSWER_BYTES bytes
// pass and one more does not.
TEST(TeamAnswer, RefusesTooLargeOrTooDeepBeforeParsing) {
  struct Case {
    const char* name;
    std::string body;
    bool refused;
  };
  // In the size cases the two quotes count too: MAX - 2 letters make exactly MAX bytes, MAX - 1
  // letters make MAX + 1. In the text case an escaped quote stands before the last bracket, so a
  // count that took it for the end of the text would go wrong there.
  const Case cases[] = {
      {"an envelope", R"({"msg":"success","code":0,"data":{"list":[[1],[2]]}})", false},
      {"64 levels", nested(64), false},
      {"65 levels", nested(65), true},
      {"brackets inside text do not count", R"({"msg":")" + std::string(100, '[') + R"(\"["})", false},
      {"1 MB", R"(")" + std::string(MAX_TEAM_ANSWER_BYTES - 2, 'a') + R"(")", false},
      {"a byte past 1 MB", R"(")" + std::string(MAX_TEAM_ANSWER_BYTES - 1, 'a') + R"(")", true},
  };
  for (const Case& c : cases) EXPECT_EQ(!teamAnswerRefusal(c.body).empty(), c.refused) << c.name;
}

// Each case pairs a body with the shape its caller expects. The same body can pass for one shape
// and fail for another: null data is fine for a team that may be missing, but a list of teams
// needs its "list".
TEST(TeamAnswer, TheEnvelopeAndWhatTheCallerReadsDecide) {
  const AnswerShape nothing{};
  const AnswerShape member{.read = TeamRead::recordWith<MyTeam::UserInfo>({"id"})};
  const AnswerShape team{.read = TeamRead::recordOrNone<MyTeam::TeamData>};
  const AnswerShape teams{.read = TeamRead::list<MyTeam::TeamData>};
  // For a help, code 500 counts as success beside 0, so the answer "the help was not counted" does
  // not fail the request.
  const AnswerShape help{.alsoSuccess = 500};
  // A join asks for more than code 0: its msg must be "success" as well, which is why the "ok"
  // case fails although its record is good.
  const AnswerShape join{.read = TeamRead::record<MyTeam::UserInfo>, .needsSuccessMsg = true};
  struct Case {
    const char* name;
    std::string body;
    // The shape is held by reference, so the shapes above must outlive the table.
    const AnswerShape& shape;
    Outcome outcome;
  };
  // Code 401 has an outcome of its own, apart from Failure, because the client answers it with a
  // new login and a replay. A wrong type fails the whole answer: the text "3" is not taken as the
  // number 3.
  const Case cases[] = {
      {"code 0", R"({"msg":"success","code":0,"data":null})", nothing, Outcome::Success},
      {"the text \"error\"", "error", nothing, Outcome::Failure},
      {"malformed JSON", R"({"msg":"success","code":0,)", nothing, Outcome::Failure},
      {"a JSON array", "[1]", nothing, Outcome::Failure},
      {"an object without a code", R"({"msg":"success","data":{}})", nothing, Outcome::Failure},
      {"code 409", R"({"msg":"already in a team","code":409,"data":null})", nothing, Outcome::Failure},
      {"code 401", R"({"msg":"log in again","code":401,"data":null})", nothing, Outcome::Unauthorized},
      {"a member with its id", R"({"msg":"success","code":0,"data":{"id":3,"name":"Rosa"}})", member, Outcome::Success},
      {"a member without an id", R"({"msg":"success","code":0,"data":{"name":"Rosa"}})", member, Outcome::Failure},
      {"a member of the wrong type", R"({"msg":"success","code":0,"data":{"id":"3"}})", member, Outcome::Failure},
      {"a list for a record", R"({"msg":"success","code":0,"data":[{"id":3}]})", member, Outcome::Failure},
      {"no team: null data", R"({"msg":"success","code":0,"data":null})", team, Outcome::Success},
      {"a team", R"({"msg":"success","code":0,"data":{"id":8,"capacity":3}})", team, Outcome::Success},
      {"a team with a text for a number", R"({"msg":"success","code":0,"data":{"capacity":"3"}})", team,
       Outcome::Failure},
      {"a page without its list", R"({"msg":"success","code":0,"data":{"totalCount":0}})", teams, Outcome::Failure},
      {"a list entry of the wrong kind", R"({"msg":"success","code":0,"data":{"list":[7]}})", teams, Outcome::Failure},
      {"an uncounted help", R"({"msg":"the help was not counted","code":500,"data":null})", help, Outcome::Success},
      {"a join whose msg is not success", R"({"msg":"ok","code":0,"data":{"id":3}})", join, Outcome::Failure},
  };
  for (const Case& c : cases) {
    TeamAnswerRead read = readTeamAnswer(c.body, c.shape);
    EXPECT_EQ(read.outcome, c.outcome) << c.name << ": " << read.problem;
  }
  // The value travels in a std::any, so the cast must name the exact type the reader stored, or it
  // throws: a vector for list, an optional for recordOrNone.
  auto page = readTeamAnswer(R"({"msg":"success","code":0,"data":{"list":[{"id":1},{"id":2}]}})", teams);
  ASSERT_EQ(page.outcome, Outcome::Success);
  EXPECT_EQ(std::any_cast<std::vector<MyTeam::TeamData>>(page.value).size(), 2u);
  auto none = readTeamAnswer(R"({"msg":"success","code":0,"data":{}})", team);
  EXPECT_FALSE(std::any_cast<std::optional<MyTeam::TeamData>>(none.value).has_value()) << "an empty team is none";
}

// A list that is too long is cut and does not fail. Of the ids 1 to 80 the first 50 stay, so the
// last one kept is 50.
TEST(TeamAnswer, ListsKeepFiftyEntries) {
  std::string entries;
  for (int i = 1; i <= 80; ++i) entries += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + "}";
  auto read = readTeamAnswer(R"({"msg":"success","code":0,"data":{"list":[)" + entries + "]}}",
                             {.read = TeamRead::list<MyTeam::TeamData>});
  ASSERT_EQ(read.outcome, Outcome::Success);
  auto teams = std::any_cast<std::vector<MyTeam::TeamData>>(read.value);
  ASSERT_EQ(teams.size(), MAX_TEAM_LIST);
  EXPECT_EQ(teams.back().id, 50);
}

class TeamManagerAnswers : public TeamClientTest {};

// Takes the limits through the whole client, once by GET and once by POST for each body, as both
// ways must refuse a bad answer and deliver a good one.
TEST_F(TeamManagerAnswers, AHostileAnswerFailsTheRequestAndAGoodOneArrivesOnTheMainThread) {
  struct Case {
    const char* name;
    std::string body;
    bool fails;
  };
  // The first body is a well-formed envelope with code 0, so its size alone makes it fail. The
  // plain answer serves both requests: its id reads as a team's and as a player's, and its msg is
  // the "success" a join needs.
  const Case cases[] = {
      {"2 MB", R"({"msg":")" + std::string(2 << 20, 'a') + R"(","code":0})", true},
      {"nested 100 deep", nested(100), true},
      {"a plain answer", R"({"msg":"success","code":0,"data":{"id":3}})", false},
  };
  for (const Case& c : cases) {
    for (bool get : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (get ? ", GET" : ", POST"));
      // The server holds a single reply, so each pass needs a new one, and the app is restarted to
      // point a new client at its address.
      LoopbackServer server{reply("200 OK", c.body)};  // one request each
      restartApp();
      TeamManager& manager = client(server.url("/social_app"));
      bool answered = false, failed = false;
      std::thread::id answeredOn;
      auto done = [&] {
        answered = true;
        answeredOn = std::this_thread::get_id();
      };
      if (get) {
        // With a token in hand the GET needs no login first, which would use up the single reply.
        manager.token = "t";
        manager.GetTeamInfo(manager.service(), 3, [&](const std::optional<MyTeam::TeamData>&) { done(); },
                            [&] { failed = true; });
      } else {
        manager.UserJoinTeam(manager.service(), MyTeam::JoinTeamInfo{5}, [&](const MyTeam::UserInfo&) { done(); },
                             [&] { failed = true; });
      }
      ASSERT_TRUE(runUntil([&] { return answered || failed; }));
      EXPECT_EQ(failed, c.fails);
      // A failed request never sets the thread id, so it is compared only after an answer. The
      // test's own thread steps the frames and is therefore the main thread here.
      if (answered) {
        EXPECT_EQ(answeredOn, std::this_thread::get_id());
      }
    }
  }
}

}  // namespace
