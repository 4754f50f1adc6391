// The patience-server program itself: its address line, its access log,
// its clock offset, a clean stop on SIGTERM, and a SIGKILL in the middle of
// a write load that loses no acknowledged write.
#include <signal.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "game/MyTeam/protocol/team_json.h"
#include "support/server_process.h"
#include "support/test_database.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using MyTeam::Json;
using testing_support::runServerProgram;
using testing_support::ServerProcess;

// A plain client of a program started on `port`.
struct ProgramClient {
  explicit ProgramClient(int port) : http("127.0.0.1", port) {}
  Json post(const std::string& path, const std::string& body, const std::string& token = "") {
    auto result = http.post("/social_app" + path, {{"token", token}}, body);
    // Callers must check for an object before they rely on a member: a server that is gone gives
    // null, and a body that is not JSON gives a discarded value.
    return result ? Json::parse(result->body, nullptr, false) : Json();
  }
  Json get(const std::string& path, const std::string& token) {
    auto result = http.get("/social_app" + path, {{"token", token}});
    return result ? Json::parse(result->body, nullptr, false) : Json();
  }
  // The new token, or "" when the program did not answer.
  std::string login(const std::string& identity) {
    Json answer = post("/app/google/login", MyTeam::toText(MyTeam::Identity{identity}));
    // The object check comes first, so the code is looked up in a real answer.
    return answer.is_object() && answer["code"] == 0 ? answer["data"]["token"].get<std::string>() : "";
  }
  HttpClient http;
};

// The tests run the program as a separate process, talk to it over HTTP and judge it by its
// answers, output, exit code and files. Several start it again on the same database URL to see
// what outlived the previous process. The first start passes --create-db, and later ones find the
// schema in place. The servers are local to each test, so they are gone before the database and
// the scratch directory.
class TeamProgram : public ::testing::Test {
 protected:
  TestDatabase database;
  testing_support::ScratchDir scratch;
};

TEST_F(TeamProgram, PrintsItsAddressServesAndStopsCleanlyOnSigterm) {
  ServerProcess server({"--db", database.url(), "--create-db", "--access-log", "off"});
  // Searching backwards from position 0 can match at the very start alone, so this is a "begins
  // with" test; the port that follows varies.
  EXPECT_EQ(server.firstLine().rfind("patience-server: listening on 127.0.0.1:", 0), 0u) << server.firstLine();
  EXPECT_GT(server.port(), 0);
  ProgramClient client(server.port());
  auto health = client.http.get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  EXPECT_FALSE(client.login(TestServer::newIdentity()).empty());
  EXPECT_EQ(server.stop(SIGTERM), 0);
  // Looked for after stop(), as the program prints this line when it ends.
  EXPECT_NE(server.output().find("patience-server: stopped"), std::string::npos);
}

TEST_F(TeamProgram, TheAccessLogHoldsNoTokenAndNoIdentity) {
  std::string logPath = scratch / "access.log";
  std::string identity = TestServer::newIdentity(), token;
  {
    ServerProcess server({"--db", database.url(), "--create-db", "--access-log", logPath});
    ProgramClient client(server.port());
    token = client.login(identity);
    client.get("/app/user/info/me", token);
    // Carries a query so that the check for keyWord below has something that could leak.
    client.get("/app/team/list?keyWord=roses&limit=5", token);
    // The body is deliberately broken JSON: a request that cannot be read must still get its log
    // line.
    client.post("/app/user/update", "{", token);
    // The process is stopped before the file is opened, so the log is complete when its lines are
    // counted.
    server.stop(SIGTERM);
  }
  std::ifstream file(logPath);
  std::string line;
  int lines = 0;
  while (std::getline(file, line)) {
    ++lines;
    Json entry = Json::parse(line, nullptr, false);
    ASSERT_TRUE(entry.is_object()) << line;
    for (const char* member : {"time", "remote", "method", "path", "status", "code", "user", "ms"})
      EXPECT_TRUE(entry.contains(member)) << member << " in " << line;
    EXPECT_EQ(line.find(token), std::string::npos);
    EXPECT_EQ(line.find(identity), std::string::npos);
    EXPECT_EQ(line.find("keyWord"), std::string::npos) << "no query";
  }
  // One line for each request: the login, the two reads and the broken update.
  EXPECT_EQ(lines, 4);
}

TEST_F(TeamProgram, TheClockOffsetMovesTheTimedRules) {
  std::string identity = TestServer::newIdentity();
  std::string token;
  {
    ServerProcess server({"--db", database.url(), "--create-db", "--access-log", "off"});
    ProgramClient client(server.port());
    token = client.login(identity);
    client.post("/app/team/save", R"({"teamName":"Clockwork","teamType":"Open"})", token);
    EXPECT_EQ(client.post("/app/lives/save", "{}", token)["code"], 0);
    // The second request follows at once, inside the waiting period, and is refused.
    EXPECT_EQ(client.post("/app/lives/save", "{}", token)["code"], 429);
    server.stop(SIGTERM);
  }
  // 4 x 3600 = 14400 seconds, and one more puts the clock just past the four-hour wait. The token
  // and the earlier lives request come from the shared database.
  ServerProcess later({"--db", database.url(), "--access-log", "off", "--clock-offset", "14401"});
  ProgramClient client(later.port());
  EXPECT_EQ(client.post("/app/lives/save", "{}", token)["code"], 0) << "four hours later on the server's clock";
}

TEST_F(TeamProgram, RefusesABadCommandLineOrDatabase) {
  std::string errors;
  // Exit code 2 stands for a wrong command line, while the database failures below give 1.
  EXPECT_EQ(runServerProgram({"--listen", "127.0.0.1:0"}, &errors), 2);
  EXPECT_NE(errors.find("--db is required"), std::string::npos);
  EXPECT_EQ(runServerProgram({"--db", "mysql://x"}, &errors), 1);
  // The file does not exist in the new scratch directory, and without --create-db the program
  // refuses to make it.
  EXPECT_EQ(runServerProgram({"--db", "sqlite:" + (scratch / "team.db")}, &errors), 1);
  EXPECT_NE(errors.find("start with --create-db"), std::string::npos) << errors;
  // --create-db creates a database but not the directories above it, so this path still fails.
  EXPECT_EQ(runServerProgram({"--db", "sqlite:" + (scratch / "missing/dir/team.db"), "--create-db"}, &errors), 1);
  EXPECT_NE(errors.find("cannot open"), std::string::npos) << errors;
  EXPECT_EQ(runServerProgram({"--help"}), 0);
}

// Writers raise their own level step by step; every step the server
// acknowledged must be there after the kill and the restart.
TEST_F(TeamProgram, ASigkillDuringWritesLosesNoAcknowledgedWrite) {
  constexpr int WRITERS = 8;
  std::vector<std::string> tokens;
  {
    ServerProcess server({"--db", database.url(), "--create-db", "--access-log", "off"});
    ProgramClient client(server.port());
    for (int i = 0; i < WRITERS; ++i) tokens.push_back(client.login(TestServer::newIdentity()));
    // The players are created and the server is stopped normally first, so the kills hit nothing
    // but level updates.
    server.stop(SIGTERM);
  }
  // Each writer changes its own element, and the main thread reads them after the joins. The
  // values carry over from round to round.
  std::vector<int> acknowledged(WRITERS, 0);
  for (int round = 0; round < 3; ++round) {
    ServerProcess server({"--db", database.url(), "--access-log", "off"});
    // Atomic because the main thread polls it while the writers are still adding to it.
    std::atomic<int> acks{0};
    std::vector<std::thread> writers;
    for (int i = 0; i < WRITERS; ++i)
      writers.emplace_back([&, i] {
        ProgramClient client(server.port());
        // Levels go up by one and the next is sent after the last was acknowledged, so a writer
        // never has more than one write open and its stored level tells how far it came.
        for (int level = acknowledged[i] + 1; level <= 2400; ++level) {
          Json answer = client.post("/app/user/update/level", R"({"level":)" + std::to_string(level) + "}", tokens[i]);
          if (!answer.is_object() || answer["code"] != 0) return;  // the server is gone
          // Set after the answer arrives, so it never runs ahead of what the server confirmed.
          acknowledged[i] = level;
          ++acks;
        }
      });
    // The deadline keeps the test from hanging if the writers get no answers; the check after the
    // loop then reports it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (acks < 300 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_GE(acks, 300) << "the writers got no answers";
    // The writers are still sending at this point. Their next request gets no answer, which ends
    // their loops and lets the joins return.
    server.stop(SIGKILL);
    for (auto& writer : writers) writer.join();

    ServerProcess restarted({"--db", database.url(), "--access-log", "off"});
    ProgramClient client(restarted.port());
    for (int i = 0; i < WRITERS; ++i) {
      int level = client.get("/app/user/info/me", tokens[i])["data"]["level"];
      EXPECT_GE(level, acknowledged[i]) << "writer " << i << " in round " << round;
      // If 40 was acknowledged, 41 may have been stored before its answer was lost, so 40 and 41
      // are both right. 39 would be a lost write, and 42 cannot occur because it is sent after 41
      // is acknowledged.
      EXPECT_LE(level, acknowledged[i] + 1) << "at most the one write in flight landed";
      // Continues from the stored level: if 41 landed unanswered, the next round starts at 42 and
      // the upper bound stays exact.
      acknowledged[i] = level;
    }
    EXPECT_EQ(restarted.stop(SIGTERM), 0);
  }
}

}  // namespace
