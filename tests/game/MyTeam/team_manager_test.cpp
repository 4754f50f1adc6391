// TeamManager against the real patience-server on a loopback port: the
// login, GETs held for the token, and one new login and replay on a 401.
#include "game/MyTeam/team_manager.h"

#include <signal.h>

#include "game/MyTeam/protocol/team_json.h"
#include "support/loopback_server.h"
#include "support/scratch_dir.h"
#include "support/server_process.h"
#include "team_client_fixture.h"

namespace {

using MyTeam::Json;
using testing_support::ServerProcess;

// The order of the members matters: the database path needs the scratch directory, and start()
// needs the path. Destruction runs the other way, so the server is gone before its directory.
class TeamManagerTest : public TeamClientTest {
 protected:
  testing_support::ScratchDir scratch;
  std::string db = "sqlite:" + (scratch / "team.db");
  std::unique_ptr<ServerProcess> server = start();

  // The offset is in seconds and moves the server's clock, so a test can let a token expire
  // without waiting.
  std::unique_ptr<ServerProcess> start(const std::string& clockOffset = "0") {
    return std::make_unique<ServerProcess>(
        std::vector<std::string>{"--db", db, "--create-db", "--access-log", "off", "--clock-offset", clockOffset});
  }
  // The port is read anew on each call, because a restarted server may listen on another one.
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(server->port()) + "/social_app"; }
  TeamManager& manager() { return client(baseUrl()); }
  bool loggedIn(TeamManager& m) {
    // Both halves are needed: an empty token with no login in flight is also the state after a
    // failed login.
    return runUntil([&] { return !m.token.empty() && !m.isConnect; });
  }
  // Runs a request and waits for what it read from the answer.
  template <class T>
  std::optional<T> answerOf(const std::function<void(TeamManager::Done<T>)>& request) {
    std::optional<T> value;
    request([&](const T& v) { value = v; });
    EXPECT_TRUE(runUntil([&] { return value.has_value(); }));
    return value;
  }
};

TEST_F(TeamManagerTest, InitLogsInAndKeepsTheIdentityNotTheToken) {
  TeamManager& m = manager();
  m.Init();
  // Init just starts the login. No frame has run yet, so the token is still empty on the next
  // line.
  EXPECT_TRUE(m.isConnect);
  EXPECT_EQ(m.token, "");
  ASSERT_TRUE(loggedIn(m));
  EXPECT_EQ(m.token.size(), 64u);
  // The config is read back from what was saved: it holds the identity, while the token lives in
  // the manager alone.
  UserManager::Instance().forget();
  UserConfig& saved = UserManager::Instance().GetUserConfig();
  EXPECT_EQ(saved.userInfo->googleId, TeamManager::GetDeviceId()) << "the identity is saved at the login";
  EXPECT_EQ(saved.token, "");
}

TEST_F(TeamManagerTest, AGetIssuedBeforeTheLoginStartsItAndWaitsForTheToken) {
  TeamManager& m = manager();
  std::optional<MyTeam::UserInfo> me;
  m.GetUserInfo(m.service(), [&](const MyTeam::UserInfo& info) { me = info; }, nullptr);
  EXPECT_TRUE(m.isConnect) << "the GET started the login";
  ASSERT_TRUE(runUntil([&] { return me.has_value(); }));
  EXPECT_GT(me->id, 1);
  EXPECT_FALSE(m.token.empty());
}

TEST_F(TeamManagerTest, APostWithoutATokenIsSentAgainOnceLoggedIn) {
  TeamManager& m = manager();
  MyTeam::TeamData team;
  team.teamName = "Late Roses";
  team.teamType = "Open";
  std::optional<MyTeam::TeamData> made;
  // The refusal of the first try does not reach the caller: the callback runs once the request
  // sent again has succeeded.
  m.CreateTeamRequest(m.service(), team, [&](const MyTeam::TeamData& t) { made = t; }, nullptr);
  ASSERT_TRUE(runUntil([&] { return made.has_value(); }));
  EXPECT_GT(made->id, 0) << "refused without a token, made after the login";
  EXPECT_FALSE(m.token.empty());
}

TEST_F(TeamManagerTest, AnExpiredTokenBringsOneNewLoginAndTheRequestAgain) {
  TeamManager& m = manager();
  m.Init();
  ASSERT_TRUE(loggedIn(m));
  // Copied, because the restart below ends the client that holds it.
  std::string old = m.token;
  restartApp();  // the game closed...
  engine::Http::global().shutdown();  // ...and its connections with it
  // The old process must be stopped before the new one opens the same database file.
  server->stop(SIGTERM);
  // The same database a month later: the token has expired.
  server = start(std::to_string(31 * 24 * 3600));
  TeamManager& fresh = manager();  // started again against the moved server, with its token kept
  // The token is not saved with the config, so the test puts it back by hand to have an expired
  // one to send.
  fresh.token = old;
  std::optional<MyTeam::UserInfo> me;
  fresh.GetUserInfo(fresh.service(), [&](const MyTeam::UserInfo& info) { me = info; }, nullptr);
  ASSERT_TRUE(runUntil([&] { return me.has_value(); }));
  EXPECT_NE(fresh.token, old);
  EXPECT_FALSE(fresh.token.empty());
}

TEST_F(TeamManagerTest, ContinueNetStartsOneLoginAtATime) {
  TeamManager& m = manager();
  m.ContinueNet();
  EXPECT_TRUE(m.isConnect);
  m.ContinueNet();  // in flight: nothing changes
  ASSERT_TRUE(loggedIn(m));
  std::string first = m.token;
  m.ContinueNet();
  EXPECT_EQ(m.token, "") << "a held token is dropped at once";
  ASSERT_TRUE(loggedIn(m));
  // A different token proves that a second login ran and the first was not handed out again.
  EXPECT_NE(m.token, first);
}

TEST_F(TeamManagerTest, AFailedLoginLeavesNoTokenAndNothingInFlight) {
  // The process is gone but its object still knows the port, so the client gets an address where
  // nothing listens.
  server->stop(SIGTERM);
  TeamManager& m = manager();
  m.Init();
  ASSERT_TRUE(runUntil([&] { return !m.isConnect; }));
  EXPECT_EQ(m.token, "");
}

TEST_F(TeamManagerTest, ALoginAnswered401StartsNoSecondLogin) {
  // The HTTP status is 200 and the 401 stands in the body's code. Elsewhere that code brings a new
  // login, which for the login itself would go round without end.
  testing_support::LoopbackServer refusing(
      testing_support::reply("200 OK", R"({"msg":"the token is not valid","code":401,"data":null})"));
  restartApp();
  TeamManager& m = client(refusing.url("/social_app"));
  m.Init();
  ASSERT_TRUE(runUntil([&] { return !m.isConnect; }));
  EXPECT_EQ(m.token, "");
  EXPECT_EQ(m.reqdata.code, 401);
}

TEST_F(TeamManagerTest, TheWholeTeamLoopThroughTheClient) {
  TeamManager& m = manager();
  m.Init();
  ASSERT_TRUE(loggedIn(m));
  MyTeam::TeamData team;
  team.teamName = "Client Garden";
  team.teamType = "Open";
  auto created = answerOf<MyTeam::TeamData>([&](auto done) { m.CreateTeamRequest(m.service(), team, done, nullptr); });
  ASSERT_TRUE(created);
  const int32_t teamId = created->id;
  // T is itself an optional here: the outer one tells that an answer came, the inner one that it
  // held a team. Hence the double check below.
  auto info = answerOf<std::optional<MyTeam::TeamData>>([&](auto done) { m.GetTeamInfo(m.service(), teamId, done, nullptr); });
  ASSERT_TRUE(info && *info);
  EXPECT_EQ((*info)->teamName, "Client Garden");
  auto chat = answerOf<MyTeam::ChatInfo>([&](auto done) {
    MyTeam::ChatInfo message;
    message.teamId = teamId;
    message.descn = "hello";
    m.SaveChatInfo(m.service(), message, done);
  });
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->descn, "hello");
  auto list = answerOf<std::vector<MyTeam::ChatInfo>>([&](auto done) { m.GetTeamChatList(m.service(), teamId, done); });
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 1u);
  // The lower-case "client gar" finds "Client Garden", so the search ignores case and accepts part
  // of a name. The database is fresh, so one hit is the whole result.
  auto search = answerOf<std::vector<MyTeam::TeamData>>([&](auto done) { m.GetTeamListRequest(m.service(), done, 50, "client gar"); });
  ASSERT_TRUE(search);
  EXPECT_EQ(search->size(), 1u);
}

}  // namespace

namespace {

// A player without a configured team server plays on alone: the client sends
// nothing and every request fails at once, so no screen waits for an answer.
TEST_F(TeamClientTest, WithoutAServerNothingIsSentAndRequestsFailAtOnce) {
  TeamManager& m = client("");
  int failed = 0;
  m.GetUserInfo(m.service(), [](const MyTeam::UserInfo&) { ADD_FAILURE() << "no answer can come"; }, [&] { ++failed; });
  m.UserJoinTeam(m.service(), {}, [](const MyTeam::UserInfo&) { ADD_FAILURE() << "no answer can come"; },
                 [&] { ++failed; });
  m.ContinueNet();
  // No frame has run since the calls, so both failure callbacks must have been called from inside
  // them.
  EXPECT_EQ(failed, 2);
  EXPECT_FALSE(m.isConnect);
  EXPECT_EQ(engine::Http::global().inFlight(), 0u);
}

}  // namespace
