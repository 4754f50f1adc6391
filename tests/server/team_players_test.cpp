// Signing in and the player's own record, through the real server on a loopback port.
#include <gtest/gtest.h>

#include "support/members.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using MyTeam::Json;

// No player is signed in here. Each test makes its own, because the first login is itself under
// test and the player list is counted.
class TeamPlayers : public ::testing::Test {
 protected:
  TestDatabase database;
  TestServer server{database};
};

TEST_F(TeamPlayers, FirstLoginMakesThePlayerAndLaterLoginsFindThem) {
  std::string identity = TestServer::newIdentity();
  // Sent without a player, since there is no token before the login.
  Answer first = server.post("/app/google/login", MyTeam::toText(MyTeam::Identity{identity}));
  EXPECT_EQ(first.status, 200);
  EXPECT_EQ(first.msg(), "success");
  EXPECT_EQ(first.code(), 0);
  // The comparison is between vectors, so the order msg, code, data is checked as well as the
  // names.
  EXPECT_EQ(keysOf(first.json), (std::vector<std::string>{"msg", "code", "data"}));
  EXPECT_EQ(keysOf(first.data()), membersOf<MyTeam::TokenData>());
  // Thirty days in seconds, 2,592,000.
  EXPECT_EQ(first.data()["expire"], 30 * 24 * 3600);
  std::string token = first.data()["token"];
  EXPECT_EQ(token.size(), 64u);

  // A second sign-in with the same identity gives a different token. The next call still uses the
  // first one, so a new login must not end the earlier session.
  Player player = server.signIn(identity);
  EXPECT_NE(player.token, token);
  Answer me = server.get("/app/user/info/me", token);
  EXPECT_EQ(me.data()["id"], player.id) << "the same identity is the same player";
  // A player who gave no name is called "User" and their id, for example "User7" for id 7.
  EXPECT_EQ(me.data()["name"], "User" + std::to_string(player.id));
}

TEST_F(TeamPlayers, InfoMeCarriesEveryMemberAndNoIdentity) {
  Player player = server.login();
  Answer me = server.get("/app/user/info/me", player);
  EXPECT_EQ(me.code(), 0);
  EXPECT_EQ(keysOf(me.data()), membersOf<MyTeam::UserInfo>());
  // The member must be present, because the key check above compares the full set, but its value
  // is held back even from the player it belongs to.
  EXPECT_EQ(me.data()["googleId"], "");
  EXPECT_EQ(me.data()["teamId"], 0);
  EXPECT_EQ(me.data()["isLeader"], 0);
  EXPECT_EQ(me.data()["joinTeamTime"], "");
  EXPECT_EQ(me.data()["level"], 1);
}

TEST_F(TeamPlayers, UpdateSetsTrimmedNameCountryAndSeasonPass) {
  Player player = server.login();
  // The two spaces on either side of the name must be gone when it is read back. The values are
  // checked through a separate read, so they have to be stored and not just echoed.
  Answer update = server.post("/app/user/update", R"({"country":"DE","name":"  Rosa  ","isGoldenPass":1})", player);
  EXPECT_EQ(update.code(), 0) << update.body;
  Json me = server.get("/app/user/info/me", player).data();
  EXPECT_EQ(me["name"], "Rosa");
  EXPECT_EQ(me["country"], "DE");
  EXPECT_EQ(me["isGoldenPass"], 1);
}

TEST_F(TeamPlayers, LevelOnlyRises) {
  Player player = server.login();
  EXPECT_EQ(server.post("/app/user/update/level", R"({"level":120})", player).code(), 0);
  // Sending the level the player already has is accepted, so a client can repeat a call whose
  // answer it lost. Only a lower level gives 409, and it leaves 120 in place.
  EXPECT_EQ(server.post("/app/user/update/level", R"({"level":120})", player).code(), 0);
  Answer lower = server.post("/app/user/update/level", R"({"level":80})", player);
  EXPECT_EQ(lower.code(), 409);
  EXPECT_EQ(server.get("/app/user/info/me", player).data()["level"], 120);
}

TEST_F(TeamPlayers, OtherPlayersAreShownWithoutTheirIdentity) {
  Player asker = server.login("Asker");
  Player other = server.login("Other");
  // Raises Other from level 1 to 300. Asker logged in first and stays at 1, so the order of the
  // list below can't be the order of arrival.
  server.post("/app/user/update/level", R"({"level":300})", other);

  Json byId = server.get("/app/user/info/" + std::to_string(other.id), asker).data();
  EXPECT_EQ(keysOf(byId), membersOf<MyTeam::UserInfo>());
  EXPECT_EQ(byId["name"], "Other");
  EXPECT_EQ(byId["googleId"], "");

  Json page = server.get("/app/user/list?pageNo=1&limit=10", asker).data();
  EXPECT_EQ(keysOf(page), membersOf<MyTeam::PageData>());
  ASSERT_EQ(page["list"].size(), 2u) << "the robot is not listed";
  EXPECT_EQ(page["list"][0]["name"], "Other") << "highest level first";
  EXPECT_EQ(page["totalCount"], 2);

  // The unknown id stands between two known ones to show that it is skipped without cutting off
  // the rest. Asking for a single unknown player, as below, gives 404 instead.
  Json byIds = server.get("/app/user/list/by_ids?userIds=" + std::to_string(other.id) + ",999999," +
                              std::to_string(asker.id), asker).data();
  ASSERT_EQ(byIds["list"].size(), 2u) << "unknown ids are left out";
  EXPECT_EQ(byIds["list"][0]["id"], other.id);
  EXPECT_EQ(byIds["list"][1]["id"], asker.id);
  EXPECT_EQ(server.get("/app/user/info/999999", asker).code(), 404);
}

TEST_F(TeamPlayers, TheActivityListIsEmpty) {
  Player player = server.login();
  Answer answer = server.post("/app/activity/list?activityType=SKY_RACE", "", player);
  EXPECT_EQ(answer.code(), 0);
  // Compared with an empty array and not just tested for emptiness, since null would also count as
  // empty.
  EXPECT_EQ(answer.data()["list"], Json::array());
  EXPECT_EQ(server.post("/app/activity/list?activityType=OTHER", "", player).code(), 400);
}

}  // namespace
