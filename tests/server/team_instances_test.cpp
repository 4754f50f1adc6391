// Two server processes on one database, as behind a load balancer: the
// races that decide a team's last place and a request's third help hold
// across them (the database decides, not either process).
#include <signal.h>

#include <algorithm>
#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "game/MyTeam/protocol/team_json.h"
#include "support/http_client.h"
#include "support/server_process.h"
#include "support/test_database.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using MyTeam::Json;
using testing_support::ServerProcess;

// Each test prepares a team through ordinary calls, then lets race() fire one request per thread
// at the same moment and counts the codes that come back. The instance number passed to call()
// selects the process by parity, so a loop index spreads players and requests evenly over both
// servers. Nothing but the database connects the two processes, so the exact totals show whether
// its writes decide the race.
class TeamInstances : public ::testing::Test {
 protected:
  TestDatabase database;
  // Every player of the test comes from 127.0.0.1.
  ServerProcess first{{"--db", database.url(), "--create-db", "--access-log", "off", "--new-player-burst", "1000"}};
  // Runs without --create-db and relies on the schema that `first` creates, so it must stay
  // declared after `first`: members are built in declaration order.
  ServerProcess second{{"--db", database.url(), "--access-log", "off", "--new-player-burst", "1000"}};

  int port(int i) const { return i % 2 ? second.port() : first.port(); }
  Json call(int instance, const std::string& method, const std::string& path, const std::string& body,
            const std::string& token) {
    // A new client for each call means the racing threads share no connection. No answer becomes a
    // null Json, and a body that does not parse becomes a discarded value instead of an exception.
    HttpClient client("127.0.0.1", port(instance));
    auto answer = client.send(method, "/social_app" + path, {{"token", token}}, body);
    return answer ? Json::parse(answer->body, nullptr, false) : Json();
  }
  std::string login(int instance) {
    Json answer = call(instance, "POST", "/app/google/login", MyTeam::toText(MyTeam::Identity{TestServer::newIdentity()}), "");
    return answer["data"]["token"];
  }
  // `count` requests released together, alternating between the instances; their codes.
  std::vector<int> race(int count, const std::function<Json(int)>& request) {
    // Every thread writes its own slot, so the vector needs no lock, and it is read after the
    // joins.
    std::vector<int> codes(static_cast<size_t>(count));
    // The count must equal the number of threads; with fewer arrivals the waiting ones would never
    // be released.
    std::latch start(count);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
      threads.emplace_back([&, i] {
        start.arrive_and_wait();
        codes[static_cast<size_t>(i)] = request(i).value("code", -1);
      });
    for (auto& thread : threads) thread.join();
    return codes;
  }
};

TEST_F(TeamInstances, TwentyJoinersAcrossTwoInstancesLeaveOneWinner) {
  std::string leader = login(0);
  int64_t teamId = call(0, "POST", "/app/team/save", R"({"teamName":"Two Doors","teamType":"Open"})", leader)["data"]["id"];
  std::string join = R"({"teamId":)" + std::to_string(teamId) + "}";
  // The leader and these 48 players make 49 members, which leaves one of the 50 places free for
  // the race.
  for (int i = 0; i < 48; ++i) ASSERT_EQ(call(i, "POST", "/app/user/team/save", join, login(i))["code"], 0);
  std::vector<std::string> joiners;
  for (int i = 0; i < 20; ++i) joiners.push_back(login(i));
  // The joiners logged in beforehand, so the join is the one contended step; ten of them go
  // through each instance.
  std::vector<int> codes = race(20, [&](int i) { return call(i, "POST", "/app/user/team/save", join, joiners[static_cast<size_t>(i)]); });
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1);
  // Together with the single 0 this accounts for all 20 answers, so a joiner that met a database
  // conflict and got some other code would fail the test.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 409), 19);
  EXPECT_EQ(call(1, "GET", "/app/team/info/" + std::to_string(teamId), "", leader)["data"]["capacity"], 50);
}

TEST_F(TeamInstances, TenHelpersAcrossTwoInstancesCountThree) {
  std::string asker = login(0);
  int64_t teamId = call(0, "POST", "/app/team/save", R"({"teamName":"Both Ways","teamType":"Open"})", asker)["data"]["id"];
  std::string join = R"({"teamId":)" + std::to_string(teamId) + "}";
  std::vector<std::string> helpers;
  for (int i = 0; i < 10; ++i) {
    helpers.push_back(login(i));
    ASSERT_EQ(call(i, "POST", "/app/user/team/save", join, helpers.back())["code"], 0);
  }
  // The request is opened through the second instance although the team was created through the
  // first.
  int64_t livesId = call(1, "POST", "/app/lives/save", "{}", asker)["data"]["id"];
  std::string path = "/app/lives/" + std::to_string(livesId) + "/help";
  std::vector<int> codes = race(10, [&](int i) { return call(i, "POST", path, "", helpers[static_cast<size_t>(i)]); });
  // Three helps are accepted and the other 10 - 3 = 7 are refused with 500, which is the code in
  // the JSON body.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 3);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 500), 7);
  // Counts the stored helps as well, since right answers alone would not show that a refused help
  // left no entry.
  EXPECT_EQ(call(0, "GET", "/app/lives/" + std::to_string(livesId) + "/helps", "", asker)["data"].size(), 3u);
}

}  // namespace
