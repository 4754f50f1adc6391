// How a request of TeamManager ends against scripted servers: one login and
// one replay after a 401, a failure after a second 401 or a failed login,
// a time limit of 10 s on the request clock, callbacks that die with their
// owner, and log lines that never hold the token or the login identity.
#include <memory>

#include "engine/core/log.h"
#include "game/frame/event_manager.h"
#include "game/services/debug_mgr.h"
#include "support/loopback_server.h"
#include "support/scripted_server.h"
#include "team_client_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing_support::LoopbackServer;
using testing_support::reply;
using testing_support::ScriptedServer;

// The paths as the server receives them, with the base path given to client() included; the
// scripted answers are filed under them.
constexpr const char* ME = "/social_app/app/user/info/me";
constexpr const char* LOGIN = "/social_app/app/google/login";

// The HTTP status stays 200 whatever the code, so a refusal made here is seen only in the body:
// envelope(401) is {"msg":"m401","code":401,"data":null}. `data` is pasted in as it is and must be
// JSON text.
std::string envelope(int code, const std::string& data = "null") {
  return reply("200 OK", R"({"msg":"m)" + std::to_string(code) + R"(","code":)" + std::to_string(code) +
                             R"(,"data":)" + data + "}");
}
std::string loginAnswer(const std::string& token) {
  return envelope(0, R"({"expire":600,"token":")" + token + R"("})");
}

class TeamManagerOutcomes : public TeamClientTest {
 protected:
  // Declared before the manager because members are built in this order and the manager needs the
  // server's address. Tests that run several rounds make their own server and client for each
  // round.
  ScriptedServer server;
  TeamManager& manager = client(server.url("/social_app"));

  // Asks for the player's record; counts what came back.
  struct Outcome {
    int done = 0;
    int failed = 0;
    bool over() const { return done + failed > 0; }
  };
  // The callbacks share ownership of the counts, so one that runs late still writes to live
  // memory. `owner` is the node whose end silences them.
  std::shared_ptr<Outcome> askMe(engine::Node* owner) {
    auto outcome = std::make_shared<Outcome>();
    manager.GetUserInfo(owner, [outcome](const MyTeam::UserInfo&) { ++outcome->done; },
                        [outcome] { ++outcome->failed; });
    return outcome;
  }
};

TEST_F(TeamManagerOutcomes, A401BringsOneLoginAndOneReplay) {
  // The refusal comes in two forms, as a code inside a 200 answer and as the HTTP status with an
  // empty body. Both must lead to the same login.
  const std::pair<const char*, std::string> refusals[] = {
      {"code 401", envelope(401)},
      {"HTTP 401", reply("401 Unauthorized", "")},
  };
  for (const auto& [name, refusal] : refusals) {
    SCOPED_TRACE(name);
    ScriptedServer stub;
    restartApp();
    TeamManager& m = client(stub.url("/social_app"));
    m.token = "stale";
    // Answers for one path are used up in order: the first request for the record gets the
    // refusal, the replay gets id 7.
    stub.then(ME, refusal);
    stub.then(LOGIN, loginAnswer("fresh"));
    stub.then(ME, envelope(0, R"({"id":7})"));
    std::optional<MyTeam::UserInfo> me;
    int failed = 0;
    m.GetUserInfo(m.service(), [&](const MyTeam::UserInfo& info) { me = info; }, [&] { ++failed; });
    ASSERT_TRUE(runUntil([&] { return me.has_value() || failed; }));
    ASSERT_TRUE(me.has_value());
    EXPECT_EQ(me->id, 7);
    // Request 0 is the refused one, 1 the login and 2 the replay. The count is asserted first
    // since the checks below read the requests by index.
    ASSERT_EQ(stub.requests().size(), 3u);
    EXPECT_EQ(stub.line(1), "POST /social_app/app/google/login HTTP/1.1");
    EXPECT_EQ(stub.header(0, "token"), "stale");
    EXPECT_EQ(stub.header(2, "token"), "fresh") << "sent once more with the new token";
  }
}

TEST_F(TeamManagerOutcomes, ASecond401OrAFailedLoginFailsTheRequest) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::string>> script;
    size_t requests;
  };
  // The last number is how many requests the server may see. A second 401 ends after request,
  // login and replay, which makes 3; a login that fails or is itself refused leaves nothing to
  // replay, which makes 2.
  const Case cases[] = {
      {"refused again", {{ME, envelope(401)}, {LOGIN, loginAnswer("fresh")}, {ME, envelope(401)}}, 3},
      {"the login fails", {{ME, envelope(401)}, {LOGIN, reply("500 Internal Server Error", "")}}, 2},
      {"the login is refused", {{ME, envelope(401)}, {LOGIN, envelope(401)}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedServer stub;
    restartApp();
    TeamManager& m = client(stub.url("/social_app"));
    m.token = "stale";
    for (const auto& [path, answer] : c.script) stub.then(path, answer);
    int done = 0, failed = 0;
    m.GetUserInfo(m.service(), [&](const MyTeam::UserInfo&) { ++done; }, [&] { ++failed; });
    ASSERT_TRUE(runUntil([&] { return done + failed > 0; }));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(done, 0);
    // Ten more frames give a surplus login or replay time to reach the server before the requests
    // are counted.
    app->advanceFrames(10);
    EXPECT_EQ(stub.requests().size(), c.requests) << "one login at most, one replay at most";
    EXPECT_FALSE(m.isConnect);
  }
}

// The limit runs from the request itself. Without a token the request is still waiting for its
// login, and that wait counts toward the same 10 s.
TEST_F(TeamManagerOutcomes, SilenceFailsTenSecondsAfterTheRequestNotBefore) {
  for (bool withToken : {true, false}) {
    SCOPED_TRACE(withToken ? "a silent answer" : "a silent login, waited for");
    LoopbackServer silent(std::nullopt);
    restartApp();
    useManualClock();
    TeamManager& m = client(silent.url("/social_app"));
    if (withToken) m.token = "t";
    int done = 0, failed = 0;
    m.GetUserInfo(m.service(), [&](const MyTeam::UserInfo&) { ++done; }, [&] { ++failed; });
    // The clock is moved by hand, so the test first waits until the server has really been asked;
    // the silence that follows is then the server's.
    ASSERT_TRUE(runUntil([&] { return silent.requestSeen(); }));
    clockNow += 9900ms;
    // Three frames at 9.9 s give a limit that is too short the chance to show; the next 0.1 s
    // reaches exactly 10 s, and a single frame must then be enough.
    app->advanceFrames(3);
    EXPECT_EQ(failed, 0) << "9.9 s: still waiting";
    clockNow += 100ms;
    app->advanceFrames(1);
    EXPECT_EQ(failed, 1) << "10 s: failed";
    EXPECT_EQ(done, 0);
    EXPECT_EQ(m.requestsInFlight(), 0u);
    EXPECT_FALSE(m.isConnect) << "the login gave up too";
  }
}

// Two equal requests differ in their owner alone. The screen is destroyed before another frame is
// stepped, so its answer can only come after its end.
TEST_F(TeamManagerOutcomes, ADeadOwnersCallbackNeverRunsWhileTheServicesDoes) {
  manager.token = "t";
  server.then(ME, envelope(0, R"({"id":7})"));
  server.then(ME, envelope(0, R"({"id":7})"));
  engine::Node* screen = app->root().add<engine::Node>("screen");
  auto screens = askMe(screen);
  auto services = askMe(manager.service());
  screen->destroy();
  ASSERT_TRUE(runUntil([&] { return services->over(); }));
  EXPECT_EQ(services->done, 1);
  // The service's answer may come first, so more frames run before the screen's callback is held
  // to have stayed silent.
  app->advanceFrames(10);
  EXPECT_FALSE(screens->over()) << "the answer came, its screen was gone";
  EXPECT_EQ(server.requests().size(), 2u) << "both requests completed";
}

// The script passes through the places where a secret could slip into a log: a refused token, a
// login that brings a new one, and a replay that fails with code 409 and has to be reported.
TEST_F(TeamManagerOutcomes, FailuresAreLoggedWithoutTheTokenOrTheIdentity) {
  DebugMgr::isDebugMode = true;  // every line, the engine's too, reaches the overlay's event
  std::vector<std::string> lines;
  EventManager::Instance().AddEventListener(EventManager::DEBUG_ADD_LOG, {nullptr, "test"},
                                            [&](const EventPayload& line) {
                                              // The event's payload can hold other types, and
                                              // those are passed over.
                                              if (auto* text = std::get_if<std::string>(&line)) lines.push_back(*text);
                                            });
  manager.token = "stale";
  server.then(ME, envelope(401));
  server.then(LOGIN, loginAnswer("secret-token-0123456789"));
  server.then(ME, reply("200 OK", R"({"msg":"nope","code":409,"data":null})"));
  auto outcome = askMe(manager.service());
  ASSERT_TRUE(runUntil([&] { return outcome->over(); }));
  EXPECT_EQ(outcome->failed, 1);
  const std::string identity = TeamManager::GetDeviceId();
  // Without this flag the test would also pass if nothing had been logged at all.
  bool named = false;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
    // Looks for the last 32 characters of the identity, so a line that leaks just this tail is
    // caught too. The identity must be at least that long, or substr would throw.
    EXPECT_EQ(line.find(identity.substr(identity.size() - 32)), std::string::npos) << line;
    named = named || line.find("team GetUserInfo failed: code 409, msg \"nope\"") != std::string::npos;
  }
  EXPECT_TRUE(named) << "the failure names the operation, its code and msg";
  EventManager::Instance().RemoveEventListener(EventManager::DEBUG_ADD_LOG, {nullptr, "test"});
}

}  // namespace
