// TeamManager against the real patience-server on a loopback port: the
// login, GETs held for the token, and a new login on every code 401.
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

class TeamManagerTest : public TeamClientTest {
 protected:
  testing_support::ScratchDir scratch;
  std::string db = "sqlite:" + (scratch / "team.db");
  std::unique_ptr<ServerProcess> server = start();

  std::unique_ptr<ServerProcess> start(const std::string& clockOffset = "0") {
    return std::make_unique<ServerProcess>(
        std::vector<std::string>{"--db", db, "--create-db", "--access-log", "off", "--clock-offset", clockOffset});
  }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(server->port()) + "/social_app"; }
  TeamManager& manager() { return client(baseUrl()); }
  bool loggedIn(TeamManager& m) {
    return runUntil([&] { return !m.token.empty() && !m.isConnect; });
  }
  // Runs a request and waits for its answer body.
  Json answerOf(const std::function<void(TeamManager::Action)>& request) {
    std::optional<std::string> body;
    request([&](const std::string& b) { body = b; });
    EXPECT_TRUE(runUntil([&] { return body.has_value(); }));
    return body ? Json::parse(*body, nullptr, false) : Json();
  }
};

TEST_F(TeamManagerTest, InitLogsInAndKeepsTheIdentityNotTheToken) {
  TeamManager& m = manager();
  m.Init();
  EXPECT_TRUE(m.isConnect);
  EXPECT_EQ(m.token, "");
  ASSERT_TRUE(loggedIn(m));
  EXPECT_EQ(m.token.size(), 64u);
  UserManager::Instance().forget();
  UserConfig& saved = UserManager::Instance().GetUserConfig();
  EXPECT_EQ(saved.userInfo->googleId, TeamManager::GetDeviceId()) << "the identity is saved at the login";
  EXPECT_EQ(saved.token, "");
}

TEST_F(TeamManagerTest, AGetIssuedBeforeTheLoginWaitsForTheToken) {
  TeamManager& m = manager();
  Json me;
  bool answered = false;
  m.GetUserInfo(
      [&](const std::string& body) {
        me = Json::parse(body);
        answered = true;
      },
      nullptr);
  app->advanceFrames(5);
  EXPECT_FALSE(answered) << "no token yet: the request waits";
  m.Init();
  ASSERT_TRUE(runUntil([&] { return answered; }));
  EXPECT_EQ(me["code"], 0) << me.dump();
  EXPECT_GT(me["data"]["id"].get<int>(), 1);
}

TEST_F(TeamManagerTest, APostWithoutATokenGets401AndStartsALogin) {
  TeamManager& m = manager();
  Json answer = answerOf([&](TeamManager::Action done) { m.LeaveTeam(done); });
  EXPECT_EQ(answer["code"], 401) << "the caller still gets the answer";
  EXPECT_TRUE(m.isConnect || !m.token.empty()) << "a login started";
  ASSERT_TRUE(loggedIn(m));
  Json again = answerOf([&](TeamManager::Action done) { m.UpdateUserInfo(MyTeam::UpdateUserInfo{"", "Rosa", 0}, done); });
  EXPECT_EQ(again["code"], 0) << again.dump();
}

TEST_F(TeamManagerTest, AnExpiredTokenBrings401AndANewLogin) {
  TeamManager& m = manager();
  m.Init();
  ASSERT_TRUE(loggedIn(m));
  std::string old = m.token;
  restartApp();  // the game closed...
  engine::Http::global().shutdown();  // ...and its connections with it
  server->stop(SIGTERM);
  // The same database a month later: the token has expired.
  server = start(std::to_string(31 * 24 * 3600));
  TeamManager& fresh = manager();  // started again against the moved server, with its token kept
  fresh.token = old;
  Json refused = answerOf([&](TeamManager::Action done) { fresh.LeaveTeam(done); });
  EXPECT_EQ(refused["code"], 401);
  ASSERT_TRUE(loggedIn(fresh));
  EXPECT_NE(fresh.token, old);
  Json me = answerOf([&](TeamManager::Action done) { fresh.GetUserInfo(done, nullptr); });
  EXPECT_EQ(me["code"], 0);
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
  EXPECT_NE(m.token, first);
}

TEST_F(TeamManagerTest, AFailedLoginLeavesNoTokenAndNothingInFlight) {
  server->stop(SIGTERM);
  TeamManager& m = manager();
  m.Init();
  ASSERT_TRUE(runUntil([&] { return !m.isConnect; }));
  EXPECT_EQ(m.token, "");
}

TEST_F(TeamManagerTest, ALoginAnswered401StartsNoSecondLogin) {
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
  Json created = answerOf([&](TeamManager::Action done) { m.CreateTeamRequest(team, done, nullptr); });
  ASSERT_EQ(created["code"], 0) << created.dump();
  int32_t teamId = created["data"]["id"];
  Json info = answerOf([&](TeamManager::Action done) { m.GetTeamInfo(teamId, done, nullptr); });
  EXPECT_EQ(info["data"]["teamName"], "Client Garden");
  Json chat = answerOf([&](TeamManager::Action done) {
    MyTeam::ChatInfo message;
    message.teamId = teamId;
    message.descn = "hello";
    m.SaveChatInfo(message, done);
  });
  EXPECT_EQ(chat["data"]["descn"], "hello");
  Json list = answerOf([&](TeamManager::Action done) { m.GetTeamChatList(teamId, done); });
  ASSERT_EQ(list["data"]["list"].size(), 1u);
  Json search = answerOf([&](TeamManager::Action done) { m.GetTeamListRequest(done, 50, "client gar"); });
  EXPECT_EQ(search["data"]["totalCount"], 1);
}

}  // namespace

namespace {

// A player without a configured team server plays on alone: the client sends
// nothing and every request fails at once, so no screen waits for an answer.
TEST_F(TeamClientTest, WithoutAServerNothingIsSentAndRequestsFailAtOnce) {
  TeamManager& m = client("");
  int failed = 0;
  m.GetUserInfo([](const std::string&) { ADD_FAILURE() << "no answer can come"; }, [&] { ++failed; });
  m.UserJoinTeam({}, [](const std::string&) { ADD_FAILURE() << "no answer can come"; }, [&] { ++failed; });
  m.ContinueNet();
  EXPECT_EQ(failed, 2);
  EXPECT_FALSE(m.isConnect);
  EXPECT_EQ(engine::Http::global().inFlight(), 0u);
}

}  // namespace
