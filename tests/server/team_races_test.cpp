// Requests that race for the same thing: exactly as many win as there is room for.
#include <atomic>
#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "support/test_server.h"

namespace {

using namespace server_test;

// Each test prepares its players and teams one after another and uses race() only for the calls
// that compete.
class TeamRaces : public ::testing::Test {
 protected:
  TestDatabase database;
  TestServer server{database};

  // Runs fn(client, i) on `count` threads, each with a connected client,
  // released at the same moment; the codes they answered.
  std::vector<int> race(int count, const std::function<Answer(TestClient&, int)>& fn) {
    // Sized in advance so that each thread writes its own slot. Adding to the vector from several
    // threads would be a data race.
    std::vector<int> codes(static_cast<size_t>(count));
    // The latch opens when all `count` threads have arrived, so its count must equal the number of
    // threads. With a larger one they would wait forever.
    std::latch start(count);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
      threads.emplace_back([&, i] {
        // The client is made before the wait, so setting it up does not spread out the requests.
        // fn runs on several threads at once and must only read what it shares.
        TestClient client(server);
        start.arrive_and_wait();
        codes[static_cast<size_t>(i)] = fn(client, i).code();
      });
    for (auto& thread : threads) thread.join();
    return codes;
  }
  std::vector<Player> players(int count) {
    std::vector<Player> made;
    for (int i = 0; i < count; ++i) made.push_back(server.login());
    return made;
  }
};

TEST_F(TeamRaces, TwentyJoinersForTheLastPlaceLeaveOneWinner) {
  Player leader = server.login();
  int64_t teamId = makeTeam(server, leader, "Last Place");
  // The leader and 48 members make 49, which leaves one place of 50.
  for (int i = 0; i < 48; ++i) joinTeam(server, server.login(), teamId);
  auto joiners = players(20);
  std::string body = R"({"teamId":)" + std::to_string(teamId) + "}";
  std::vector<int> codes = race(20, [&](TestClient& client, int i) { return client.post("/app/user/team/save", body, joiners[i]); });
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 409), 19) << "the others find the team full";
  EXPECT_EQ(server.get("/app/team/info/" + std::to_string(teamId), leader).data()["capacity"], 50);
  // The page limit lies above 50 so that members beyond the limit would not be hidden. This count
  // comes from the member list and must agree with the team's own number.
  int members = server.get("/app/user/teams/list?teamId=" + std::to_string(teamId) + "&pageNo=1&limit=100", leader)
                    .data()["totalCount"];
  EXPECT_EQ(members, 50);
}

TEST_F(TeamRaces, TenHelpersOnOneRequestCountThree) {
  Player asker = server.login();
  int64_t teamId = makeTeam(server, asker, "Helpful");
  auto helpers = players(10);
  // All ten join before the race, so a refusal can't come from missing membership.
  for (const Player& helper : helpers) joinTeam(server, helper, teamId);
  int64_t livesId = server.post("/app/lives/save", "{}", asker).data()["id"];
  std::string path = "/app/lives/" + std::to_string(livesId) + "/help";
  std::vector<int> codes = race(10, [&](TestClient& client, int i) { return client.post(path, "", helpers[i]); });
  // A request has room for three helps, so ten tries split into 3 and 7. The stored helps are
  // counted as well, in case a refused call had left one behind.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 3);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 500), 7);
  EXPECT_EQ(server.get("/app/lives/" + std::to_string(livesId) + "/helps", asker).data().size(), 3u);
}

TEST_F(TeamRaces, OneHelperHelpingTwiceAtOnceCountsOnce) {
  Player asker = server.login(), helper = server.login();
  int64_t teamId = makeTeam(server, asker, "Twice");
  joinTeam(server, helper, teamId);
  int64_t livesId = server.post("/app/lives/save", "{}", asker).data()["id"];
  std::string path = "/app/lives/" + std::to_string(livesId) + "/help";
  // All six calls come from the same player. The request has room for three helps, so the limit on
  // the request would not hide a second or third one that slipped through.
  std::vector<int> codes = race(6, [&](TestClient& client, int) { return client.post(path, "", helper); });
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1);
}

TEST_F(TeamRaces, OneNameIsTakenOnce) {
  auto founders = players(8);
  std::vector<int> codes = race(8, [&](TestClient& client, int i) {
    // Odd founders send one space after the name and even ones send two. The texts differ, but
    // after trimming they are the same name, so the race is also about the trimmed form.
    return client.post("/app/team/save", R"({"teamName":"Sunflowers )" + std::string(i % 2 ? "" : " ") +
                                             R"(","teamType":"Open"})",
                       founders[i]);
  });
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 409), 7);
}

TEST_F(TeamRaces, APlayerJoiningSeveralTeamsAtOnceEndsInOne) {
  auto leaders = players(6);
  std::vector<int64_t> teams;
  for (int i = 0; i < 6; ++i) teams.push_back(makeTeam(server, leaders[i], "Team " + std::to_string(i)));
  Player joiner = server.login();
  // Here the teams differ and the player is the same, so no team is short of places. What they
  // compete for is the joiner's single membership.
  std::vector<int> codes = race(6, [&](TestClient& client, int i) {
    return client.post("/app/user/team/save", R"({"teamId":)" + std::to_string(teams[i]) + "}", joiner);
  });
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1);
  int total = 0;
  for (int64_t team : teams) total += server.get("/app/team/info/" + std::to_string(team), leaders[0]).data()["capacity"].get<int>();
  // Six leaders and one joiner. A sum of 8 or more would mean that a losing call still raised some
  // team's member count.
  EXPECT_EQ(total, 7);
}

}  // namespace
