// Teams through the real server: creating, finding, joining, the member
// list, the leader's edits, removing members, leaving and the lead's handover.
#include <gtest/gtest.h>

#include "support/members.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using MyTeam::Json;

// Teams are made inside the tests, since several of them depend on who founded a team and when.
class TeamTeams : public ::testing::Test {
 protected:
  TestDatabase database;
  TestServer server{database};

  Json me(const Player& player) { return server.get("/app/user/info/me", player).data(); }
  // Gives a null Json when the team is gone or the asker has left it, so callers can test the
  // result with is_null().
  Json info(int64_t teamId, const Player& asker) {
    return server.get("/app/team/info/" + std::to_string(teamId), asker).data();
  }
  // Can only raise a level, because the server refuses a lower one. A new player starts at 1.
  void setLevel(const Player& player, int level) {
    EXPECT_EQ(server.post("/app/user/update/level", R"({"level":)" + std::to_string(level) + "}", player).code(), 0);
  }
};

TEST_F(TeamTeams, CreatingMakesTheCreatorItsLeader) {
  Player leader = server.login("Lea");
  // Set before the team is made, so that the score in the answer has a level other than the
  // default to show. The body sends no score.
  setLevel(leader, 77);
  MyTeam::TeamData body;
  // The spaces around the name are there to be trimmed.
  body.teamName = "  Rose Garden ";
  body.teamDescribe = "We grow roses";
  body.image = "teamlogo_pattern_rocket01";
  body.teamType = "Open";
  body.requiredLevel = 50;
  Answer created = server.post("/app/team/save", MyTeam::toText(body), leader);
  ASSERT_EQ(created.code(), 0) << created.body;
  Json team = created.data();
  EXPECT_EQ(keysOf(team), membersOf<MyTeam::TeamData>());
  EXPECT_GT(team["id"].get<int>(), 0);
  EXPECT_EQ(team["teamName"], "Rose Garden");
  EXPECT_EQ(team["teamDescribe"], "We grow roses");
  EXPECT_EQ(team["capacity"], 1);
  EXPECT_EQ(team["score"], 77) << "the creator's level, from the server's record";
  EXPECT_EQ(team["requiredLevel"], 50);
  EXPECT_EQ(team["image"], "teamlogo_pattern_rocket01");
  EXPECT_EQ(team["teamType"], "Open");
  EXPECT_EQ(team["totalUserHelps"], 0);

  Json self = me(leader);
  EXPECT_EQ(self["teamId"], team["id"]);
  EXPECT_EQ(self["isLeader"], 1);
  EXPECT_EQ(self["joinTeamTime"], "2026-03-02 10:00:00");
  // Compares the whole object, so the answer to creating a team and a later read of it must agree
  // in each member.
  EXPECT_EQ(info(team["id"], leader), team);
}

TEST_F(TeamTeams, SearchFindsNamePartsIgnoringCase) {
  Player a = server.login(), b = server.login(), c = server.login(), asker = server.login();
  // "Rose" and "ROSES" both contain the keyword in another case, while the third team must stay
  // out of the result.
  makeTeam(server, a, "Rose Garden");
  makeTeam(server, b, "Wild ROSES");
  makeTeam(server, c, "Tulips 100%");
  Answer found = server.get("/app/team/list?pageNo=0&limit=50&keyWord=rose", asker);
  ASSERT_EQ(found.code(), 0);
  EXPECT_EQ(keysOf(found.data()), membersOf<MyTeam::PageData>());
  EXPECT_EQ(found.data()["totalCount"], 2);
  ASSERT_EQ(found.data()["list"].size(), 2u);
  EXPECT_EQ(keysOf(found.data()["list"][0]), membersOf<MyTeam::TeamData>());

  // %20 arrives as a space, so the keyword is "wild r" and has to match across the two words of
  // the name.
  Json spaced = server.get("/app/team/list?pageNo=0&limit=50&keyWord=wild%20r", asker).data();
  ASSERT_EQ(spaced["list"].size(), 1u);
  EXPECT_EQ(spaced["list"][0]["teamName"], "Wild ROSES");
  // %25 arrives as a single percent sign, which only "Tulips 100%" contains. As a wildcard it
  // would match all three teams.
  EXPECT_EQ(server.get("/app/team/list?pageNo=0&limit=50&keyWord=%25", asker).data()["totalCount"], 1)
      << "a % in the keyword is a plain character";
  // The underscore is the other LIKE wildcard, standing for one character. Taken literally it
  // matches none of these names.
  EXPECT_EQ(server.get("/app/team/list?pageNo=0&limit=50&keyWord=_", asker).data()["totalCount"], 0);
}

TEST_F(TeamTeams, RandomListIsAnArrayOfTeamsWithFreePlaces) {
  Player a = server.login(), b = server.login(), asker = server.login();
  int64_t first = makeTeam(server, a, "Ferns");
  // A team of type "Close" is listed as well, so the list looks at free places and not at the
  // type.
  int64_t second = makeTeam(server, b, "Mosses", "Close");
  Answer answer = server.get("/app/team/random/less/fifty", asker);
  ASSERT_EQ(answer.code(), 0);
  ASSERT_TRUE(answer.data().is_array()) << answer.body;
  // The order is random, so the ids are compared as a set.
  std::set<int64_t> ids;
  for (const Json& team : answer.data()) {
    EXPECT_EQ(keysOf(team), membersOf<MyTeam::TeamData>());
    ids.insert(team["id"].get<int64_t>());
  }
  EXPECT_EQ(ids, (std::set<int64_t>{first, second}));
}

TEST_F(TeamTeams, JoiningAnswersSuccessWithTheJoinTime) {
  Player leader = server.login(), joiner = server.login();
  int64_t teamId = makeTeam(server, leader, "Daisies");
  // 65 seconds after the clock's start at 10:00:00, which gives the join time 10:01:05. Without
  // this step the time could be mistaken for the team's creation.
  server.clock.advance(65'000);
  Answer joined = server.post("/app/user/team/save", R"({"teamId":)" + std::to_string(teamId) + "}", joiner);
  EXPECT_EQ(joined.msg(), "success");
  EXPECT_EQ(joined.code(), 0);
  EXPECT_EQ(keysOf(joined.data()), membersOf<MyTeam::UserInfo>());
  EXPECT_EQ(joined.data()["joinTeamTime"], "2026-03-02 10:01:05");
  EXPECT_EQ(joined.data()["teamId"], teamId);
  EXPECT_EQ(joined.data()["isLeader"], 0);
  EXPECT_EQ(info(teamId, joiner)["capacity"], 2);
}

TEST_F(TeamTeams, MembersAreRankedByLevelThenHelpsThenJoinTime) {
  Player leader = server.login("Leader"), early = server.login("Early"), late = server.login("Late"),
         high = server.login("High");
  // Three players share level 100, so helps and join time have to decide between them. High is the
  // only one placed by level.
  setLevel(leader, 100);
  setLevel(early, 100);
  setLevel(late, 100);
  setLevel(high, 900);
  int64_t teamId = makeTeam(server, leader, "Ranked");
  // A second between the joins makes the join times differ. Late and High join at the same moment,
  // which does no harm because their levels already separate them.
  server.clock.advance(1000);
  joinTeam(server, early, teamId);
  server.clock.advance(1000);
  joinTeam(server, late, teamId);
  joinTeam(server, high, teamId);
  // Early helps Late's lives request, so Early ranks above the others of level 100.
  int64_t livesId = server.post("/app/lives/save", "{}", late).data()["id"];
  // The help has to be counted before the next call can credit it, since a claim without a counted
  // help adds nothing.
  ASSERT_EQ(server.post("/app/lives/" + std::to_string(livesId) + "/help", "", early).code(), 0);
  ASSERT_EQ(server.post("/app/user/update/helps", R"({"helps":1})", early).code(), 0);

  Answer list = server.get("/app/user/teams/list?teamId=" + std::to_string(teamId) + "&pageNo=1&limit=50", late);
  ASSERT_EQ(list.code(), 0) << list.body;
  std::vector<std::string> names;
  for (const Json& member : list.data()["list"]) {
    EXPECT_EQ(keysOf(member), membersOf<MyTeam::UserInfo>());
    EXPECT_EQ(member["googleId"], "");
    names.push_back(member["name"]);
  }
  // High leads with 900. Early comes next through one help, although Leader joined first. Leader
  // and Late are equal in level and helps, so the earlier join wins.
  EXPECT_EQ(names, (std::vector<std::string>{"High", "Early", "Leader", "Late"}));
  EXPECT_EQ(list.data()["list"][1]["helps"], 1);
  EXPECT_EQ(info(teamId, leader)["totalUserHelps"], 1);
  // The score is the sum of the members' levels: 900 + 3 * 100.
  EXPECT_EQ(info(teamId, leader)["score"], 1200);
}

TEST_F(TeamTeams, TheLeaderEditsEverythingButTheName) {
  Player leader = server.login();
  int64_t teamId = makeTeam(server, leader, "Lilies");
  // The body carries no name, and the team must keep the one it has.
  Answer edited = server.post("/app/team/update/" + std::to_string(teamId),
                              R"({"activity":"","country":"","image":"teamlogo_pattern_palm01","requiredLevel":150,)"
                              R"("teamDescribe":"Quiet pond","teamType":"Close"})",
                              leader);
  ASSERT_EQ(edited.code(), 0) << edited.body;
  // Read back through a separate call, so the edits have to be stored.
  Json team = info(teamId, leader);
  EXPECT_EQ(team["teamName"], "Lilies");
  EXPECT_EQ(team["image"], "teamlogo_pattern_palm01");
  EXPECT_EQ(team["requiredLevel"], 150);
  EXPECT_EQ(team["teamDescribe"], "Quiet pond");
  EXPECT_EQ(team["teamType"], "Close");
}

TEST_F(TeamTeams, AKickedMemberSeesNoTeamAnyMore) {
  Player leader = server.login(), member = server.login();
  int64_t teamId = makeTeam(server, leader, "Orchids");
  joinTeam(server, member, teamId);
  Answer kicked = server.post("/app/team/kick_out", R"({"kickOutUserId":)" + std::to_string(member.id) + "}", leader);
  EXPECT_EQ(kicked.code(), 0) << kicked.body;
  EXPECT_EQ(me(member)["teamId"], 0);
  Answer gone = server.get("/app/team/info/" + std::to_string(teamId), member);
  // A missing team is not an error here: the code stays 0 and only the data is null. Answering 404
  // would break a client that tests the data.
  EXPECT_EQ(gone.code(), 0);
  EXPECT_TRUE(gone.data().is_null()) << "the client's no-team check";
  EXPECT_EQ(info(teamId, leader)["capacity"], 1);
}

TEST_F(TeamTeams, ALeaderWhoLeavesHandsTheLeadToTheLongestStandingMember) {
  Player leader = server.login(), first = server.login(), second = server.login();
  int64_t teamId = makeTeam(server, leader, "Poppies");
  // The steps of one second give the two members different join times, which decide who takes over
  // the lead.
  server.clock.advance(1000);
  joinTeam(server, first, teamId);
  server.clock.advance(1000);
  joinTeam(server, second, teamId);
  EXPECT_EQ(server.post("/app/user/team/leave", "", leader).code(), 0);
  EXPECT_EQ(me(first)["isLeader"], 1);
  EXPECT_EQ(me(second)["isLeader"], 0);
  EXPECT_EQ(me(leader)["teamId"], 0);
  EXPECT_TRUE(info(teamId, leader).is_null());
  // Three members less the leader. It is asked by a player who is still in the team, as the leader
  // now gets null.
  EXPECT_EQ(info(teamId, second)["capacity"], 2);
}

TEST_F(TeamTeams, TheLastMemberLeavingDeletesTheTeam) {
  Player leader = server.login(), other = server.login();
  int64_t teamId = makeTeam(server, leader, "Violets");
  // Leaves a chat message in the team, so the deletion is tried on a team that has more than its
  // member attached.
  server.post("/app/chat/save", R"({"descn":"bye"})", leader);
  EXPECT_EQ(server.post("/app/user/team/leave", "", leader).code(), 0);
  // Asked by a player who was never in this team, so the null comes from the team being gone and
  // not from having left it.
  Answer gone = server.get("/app/team/info/" + std::to_string(teamId), other);
  EXPECT_EQ(gone.code(), 0);
  EXPECT_TRUE(gone.data().is_null());
  EXPECT_EQ(server.get("/app/team/list?pageNo=0&limit=10&keyWord=violets", other).data()["totalCount"], 0);
  // A name can be held by one team at a time, so this works only if the deletion really removed
  // the old one.
  makeTeam(server, other, "Violets");  // the name is free again
}

TEST_F(TeamTeams, ALeftTeamShowsAgainAfterJoiningAnother) {
  Player a = server.login(), b = server.login(), wanderer = server.login();
  // Its leader stays, so the team still exists after the wanderer leaves.
  int64_t first = makeTeam(server, a, "Asters");
  int64_t second = makeTeam(server, b, "Bluebells");
  joinTeam(server, wanderer, first);
  server.post("/app/user/team/leave", "", wanderer);
  // Without a team the player gets null for the team they left, which is how the client learns
  // that they have none. Once they belong to another team, the same read shows the old one like
  // any other.
  EXPECT_TRUE(info(first, wanderer).is_null());
  joinTeam(server, wanderer, second);
  EXPECT_EQ(info(first, wanderer)["teamName"], "Asters");
}

}  // namespace
