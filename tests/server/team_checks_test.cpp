// The server's own checks (the client's are conveniences): each is refused
// with its code, and a refused request leaves every table as it was.
#include <gtest/gtest.h>

#include "support/snapshot.h"
#include "support/test_server.h"

namespace {

using namespace server_test;

// Members are initialised in the order they are declared, and each initialiser sends real
// requests: the server must come before the players, and each leader before the team they create.
// SetUp then fills in what takes more than one call.
class TeamChecks : public ::testing::Test {
 protected:
  TestDatabase database;
  TestServer server{database};
  Player leader = server.login("Leader");
  Player member = server.login("Member");
  Player outsider = server.login("Outsider");
  Player otherLeader = server.login("Other");
  int64_t roses = makeTeam(server, leader, "Roses");
  int64_t closed = makeTeam(server, otherLeader, "Closed Club", "Close");
  int64_t full = 0;
  int64_t high = 0;
  int64_t memberLives = 0;

  void SetUp() override {
    joinTeam(server, member, roses);
    Player fullLeader = server.login();
    full = makeTeam(server, fullLeader, "Packed");
    // The leader already counts as one, so the 49 joins from 1 to 49 bring the team to its limit
    // of 50.
    for (int i = 1; i < 50; ++i) joinTeam(server, server.login(), full);
    Player highLeader = server.login();
    // Puts this leader's level above the 500 that the team will ask for.
    server.post("/app/user/update/level", R"({"level":600})", highLeader);
    high = makeTeam(server, highLeader, "Experts", "Open", 500);
    // One level short of the 500 that "Experts" asks for, which tests the exact edge. The member's
    // 40 on the next line is what makes 39 "a lower level" in the cases.
    server.post("/app/user/update/level", R"({"level":499})", outsider);
    server.post("/app/user/update/level", R"({"level":40})", member);
    // This request serves several cases: it makes a second one within 4 hours too early, and it is
    // the one others try to help, delete or look into.
    memberLives = server.post("/app/lives/save", "{}", member).data()["id"];
    // The test's clock stands still from here on, so any further message by this member falls
    // within the same second.
    server.post("/app/chat/save", R"({"descn":"first"})", member);
  }
};

TEST_F(TeamChecks, EveryCheckRefusesWithItsCodeAndChangesNothing) {
  std::string r = std::to_string(roses), lives = std::to_string(memberLives);
  // Bodies built here differ only in the name, so the name is what gets them refused. It goes into
  // the JSON unescaped and must not hold quotes or backslashes.
  auto team = [](const std::string& name, const std::string& extra = "") {
    return R"({"teamName":")" + name + R"(","teamType":"Open","requiredLevel":0,"teamDescribe":"","image":"")" +
           extra + "}";
  };
  // `who` points at a player of the fixture, which outlives the table. `what` is the label that
  // each failure message carries.
  struct Case {
    std::string what;
    const Player* who;
    std::string path, body;
    int code;
  };
  const std::string longText = std::string(121, 'd');
  // Values sit next to the limit they test: "  ab  " trims to 2 characters, "rOSES" matches
  // "Roses" but for case, and 2450 and -50 are multiples of 50, so only the range can refuse them.
  // Some codes also fix the order of checks. The member, at level 40, gets 409 and not 403 for
  // "Experts", so being in a team is looked at before the level; the message of 201 characters
  // gets 400 and not 429, so its length is looked at before the one-second limit.
  const Case cases[] = {
      {"team name of 2 after trimming", &outsider, "/app/team/save", team("  ab  "), 400},
      {"team name of 25", &outsider, "/app/team/save", team(std::string(25, 'n')), 400},
      {"team name taken, other case", &outsider, "/app/team/save", team("rOSES"), 409},
      {"description of 121", &outsider, "/app/team/save",
       R"({"teamName":"Fine","teamType":"Open","requiredLevel":0,"teamDescribe":")" + longText + "\"}", 400},
      {"required level not a multiple of 50", &outsider, "/app/team/save",
       R"({"teamName":"Fine","teamType":"Open","requiredLevel":75})", 400},
      {"required level above 2400", &outsider, "/app/team/save",
       R"({"teamName":"Fine","teamType":"Open","requiredLevel":2450})", 400},
      {"required level below 0", &outsider, "/app/team/save",
       R"({"teamName":"Fine","teamType":"Open","requiredLevel":-50})", 400},
      {"team type unknown", &outsider, "/app/team/save", R"({"teamName":"Fine","teamType":"Secret"})", 400},
      {"creating while in a team", &member, "/app/team/save", team("Second Home"), 409},
      {"joining a full team", &outsider, "/app/user/team/save", R"({"teamId":)" + std::to_string(full) + "}", 409},
      {"joining a closed team", &outsider, "/app/user/team/save", R"({"teamId":)" + std::to_string(closed) + "}",
       403},
      {"joining above one's level", &outsider, "/app/user/team/save", R"({"teamId":)" + std::to_string(high) + "}",
       403},
      {"joining while in a team", &member, "/app/user/team/save", R"({"teamId":)" + std::to_string(high) + "}", 409},
      {"joining a team that is not there", &outsider, "/app/user/team/save", R"({"teamId":999999})", 404},
      {"a member edits the team", &member, "/app/team/update/" + r, R"({"teamType":"Close","requiredLevel":0})",
       403},
      {"a leader edits another team", &otherLeader, "/app/team/update/" + r,
       R"({"teamType":"Close","requiredLevel":0})", 403},
      {"a member kicks", &member, "/app/team/kick_out", R"({"kickOutUserId":)" + std::to_string(leader.id) + "}",
       403},
      {"the leader kicks themself", &leader, "/app/team/kick_out",
       R"({"kickOutUserId":)" + std::to_string(leader.id) + "}", 403},
      {"kicking someone of another team", &leader, "/app/team/kick_out",
       R"({"kickOutUserId":)" + std::to_string(outsider.id) + "}", 404},
      {"leaving without a team", &outsider, "/app/user/team/leave", "", 409},
      {"player name of 17", &member, "/app/user/update", R"({"name":")" + std::string(17, 'p') + "\"}", 400},
      {"player name blank", &member, "/app/user/update", R"({"name":"   "})", 400},
      {"season pass mark of 2", &member, "/app/user/update", R"({"name":"Max","isGoldenPass":2})", 400},
      {"level 0", &member, "/app/user/update/level", R"({"level":0})", 400},
      {"level 2401", &member, "/app/user/update/level", R"({"level":2401})", 400},
      {"a lower level", &member, "/app/user/update/level", R"({"level":39})", 409},
      {"crediting 0 helps", &member, "/app/user/update/helps", R"({"helps":0})", 400},
      {"chat of 201", &member, "/app/chat/save", R"({"descn":")" + std::string(201, 'c') + "\"}", 400},
      {"chat within a second", &member, "/app/chat/save", R"({"descn":"again"})", 429},
      {"chat to another team", &leader, "/app/chat/save", R"({"teamId":)" + std::to_string(high) + R"(,"descn":"x"})",
       403},
      {"lives request within 4 hours", &member, "/app/lives/save", "{}", 429},
      {"lives request without a team", &outsider, "/app/lives/save", "{}", 403},
      {"helping one's own request", &member, "/app/lives/" + lives + "/help", "", 500},
      {"helping another team's request", &outsider, "/app/lives/" + lives + "/help", "", 500},
      {"deleting another's request", &leader, "/app/lives/delete/" + lives, "", 403},
      {"deleting a request that is not there", &member, "/app/lives/delete/999999", "", 404},
      {"helps of another team's request", &outsider, "/app/lives/" + lives + "/helps", "", 403},
      {"robot for a player without a team", &outsider, "/app/user/help_by_robot/", "123", 403},
  };
  for (const Case& c : cases) {
    // Taken anew for each case, so a difference is blamed on the request that made it. As refused
    // requests change nothing, the cases don't depend on their order.
    std::string before = snapshot(server.database());
    // "/app/lives/7/helps" is read with GET, while "/app/lives/7/help" lacks the final "s" and is
    // posted.
    bool get = c.path.starts_with("/app/lives/") && c.path.ends_with("/helps");  // the one GET here
    Answer answer = get ? server.get(c.path, *c.who) : server.post(c.path, c.body, *c.who);
    // A refusal still travels with HTTP status 200; the code in the body tells it apart.
    EXPECT_EQ(answer.status, 200) << c.what;
    EXPECT_EQ(answer.code(), c.code) << c.what << ": " << answer.body;
    // msg() gives "" for a missing or non-text message too, so this asks for a real text.
    EXPECT_FALSE(answer.msg().empty()) << c.what;
    // Holds both for a null "data" and for none at all, since data() returns null in either case.
    EXPECT_TRUE(answer.data().is_null()) << c.what;
    EXPECT_EQ(snapshot(server.database()), before) << c.what;
  }
}

}  // namespace
