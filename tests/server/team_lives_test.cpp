// Lives requests and helps through the real server: asking, helping, the
// limits on both, deleting a full request, and the robot's rule.
#include <gtest/gtest.h>

#include "support/members.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using MyTeam::Json;

// The server's test clock is advanced in milliseconds, so HOUR is 3,600,000.
constexpr int64_t MINUTE = 60 * 1000, HOUR = 60 * MINUTE;

// GoogleTest builds a new fixture object for each test, so requests, helps and clock changes do
// not carry over from one test to the next.
class TeamLives : public ::testing::Test {
 protected:
  // These four members are built from top to bottom, and each needs the ones above it: the server
  // takes the database, the login takes the server, and the team takes both server and asker.
  // Changing their order would use a member before it exists. Destruction runs the other way, so
  // the server goes before its database.
  TestDatabase database;
  TestServer server{database};
  Player asker = server.login("Asker");
  int64_t teamId = makeTeam(server, asker, "Clover");

  // More players in the team.
  std::vector<Player> helpers(int count) {
    // The index in the returned vector matches the name, so team[0] is "Helper0". The checks on
    // userName rely on that.
    std::vector<Player> made;
    for (int i = 0; i < count; ++i) {
      made.push_back(server.login("Helper" + std::to_string(i)));
      joinTeam(server, made.back(), teamId);
    }
    return made;
  }
  // Sends the message with explicit ids narrowed to 32 bits, the width of its fields. The player
  // who asks is also passed as the sender of the call.
  Answer ask(const Player& who) {
    MyTeam::LivesInfo lives;
    lives.teamId = static_cast<int32_t>(teamId);
    lives.userId = static_cast<int32_t>(who.id);
    return server.post("/app/lives/save", MyTeam::toText(lives), who);
  }
  // The body is empty: the path names the request and the sender of the call is the helper. The id
  // is not checked here, so a test can pass one that was never created.
  Answer help(int64_t livesId, const Player& who) {
    return server.post("/app/lives/" + std::to_string(livesId) + "/help", "", who);
  }
  // Reads only the first page of 30 requests, so a test that creates more than that can't count
  // them all with this.
  Json livesList(const Player& reader) {
    return server.get("/app/lives/list?pageNo=1&limit=30&teamId=" + std::to_string(teamId), reader).data()["list"];
  }
  // Unlike the lives list, this answer's data is the array itself, with no page object around it.
  Json helpsOf(int64_t livesId, const Player& reader) {
    return server.get("/app/lives/" + std::to_string(livesId) + "/helps", reader).data();
  }
};

TEST_F(TeamLives, ARequestCollectsThreeHelpsAndItsOwnerDeletesIt) {
  // Three helpers fill the request and the fourth finds it full.
  auto team = helpers(4);
  Answer asked = ask(asker);
  ASSERT_EQ(asked.code(), 0) << asked.body;
  EXPECT_EQ(keysOf(asked.data()), membersOf<MyTeam::LivesInfo>());
  EXPECT_EQ(asked.data()["userName"], "Asker");
  EXPECT_EQ(asked.data()["helpCount"], 0);
  int64_t livesId = asked.data()["id"];

  for (int i = 0; i < 3; ++i) {
    // A minute before each help gives the three helps different times, 10:01, 10:02 and 10:03, so
    // the checks on helps[0] and helps[2] also prove that the oldest comes first.
    server.clock.advance(MINUTE);
    Answer helped = help(livesId, team[i]);
    EXPECT_EQ(helped.code(), 0) << helped.body;
    EXPECT_EQ(keysOf(helped.data()), membersOf<MyTeam::HelpInfo>());
  }
  // team[3] is a member who has not helped yet, so the full request is the only reason left for a
  // refusal.
  Answer fourth = help(livesId, team[3]);
  EXPECT_EQ(fourth.code(), 500);
  // dump() writes a JSON number as 500 and a JSON string with quotes around it, so this also fails
  // if the code ever turns into a string.
  EXPECT_EQ(fourth.json["code"].dump(), "500") << "the client compares the code's text";

  Json list = livesList(team[0]);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["helpCount"], 3);
  Json helps = helpsOf(livesId, asker);
  ASSERT_TRUE(helps.is_array());
  ASSERT_EQ(helps.size(), 3u);
  EXPECT_EQ(helps[0]["userName"], "Helper0");
  EXPECT_EQ(helps[0]["livesId"], livesId);
  EXPECT_EQ(helps[0]["helpUserId"], team[0].id);
  EXPECT_EQ(helps[0]["createTime"], "2026-03-02 10:01:00");
  EXPECT_EQ(helps[2]["createTime"], "2026-03-02 10:03:00");

  // The refused delete comes first, while the request still exists. After the owner's delete it
  // could no longer show that a teammate is turned away with 403.
  EXPECT_EQ(server.post("/app/lives/delete/" + std::to_string(livesId), "", team[0]).code(), 403);
  EXPECT_EQ(server.post("/app/lives/delete/" + std::to_string(livesId), "", asker).code(), 0);
  EXPECT_TRUE(livesList(asker).empty());
}

TEST_F(TeamLives, EveryRefusedHelpIsCode500AndCountsNothing) {
  auto team = helpers(1);
  Player outsider = server.login();
  int64_t livesId = ask(asker).data()["id"];
  EXPECT_EQ(help(livesId, asker).code(), 500) << "one's own request";
  EXPECT_EQ(help(livesId, outsider).code(), 500) << "another team's request";
  // The one help that counts. It has to come before the repeated try, which is refused only
  // because this one succeeded.
  EXPECT_EQ(help(livesId, team[0]).code(), 0);
  EXPECT_EQ(help(livesId, team[0]).code(), 500) << "once per request";
  EXPECT_EQ(help(999999, team[0]).code(), 500) << "a request that is gone";
  // Five tries and one success: both the counter in the list and the stored helps must say 1, so a
  // refusal changed neither of them.
  EXPECT_EQ(livesList(asker)[0]["helpCount"], 1);
  EXPECT_EQ(helpsOf(livesId, asker).size(), 1u);
}

TEST_F(TeamLives, AHelperCountsTenHelpsADay) {
  // One helper and eleven askers. Each request needs its own asker because a player can't ask
  // again within four hours.
  auto team = helpers(12);
  const Player& helper = team[0];
  std::vector<int64_t> requests;
  for (int i = 1; i <= 11; ++i) requests.push_back(ask(team[i]).data()["id"]);
  // Requests 0 to 9 use up the day's ten helps, which leaves requests[10] for the eleventh try.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(help(requests[i], helper).code(), 0) << i;
  EXPECT_EQ(help(requests[10], helper).code(), 500);
  // The clock starts at 10:00, so 14 hours lead to 00:00 of the next day. The ten helps are then
  // less than 24 hours old, which shows that the limit follows the calendar day and not a sliding
  // window.
  server.clock.advance(14 * HOUR);  // past midnight UTC
  EXPECT_EQ(help(requests[10], helper).code(), 0);
}

TEST_F(TeamLives, UpdateHelpsCreditsOnlyHelpsTheServerCounted) {
  auto team = helpers(1);
  // The call answers 0 although it credits nothing, so the code alone does not tell whether helps
  // were added. The record has to be read back.
  EXPECT_EQ(server.post("/app/user/update/helps", R"({"helps":1})", team[0]).code(), 0);
  EXPECT_EQ(server.get("/app/user/info/me", team[0]).data()["helps"], 0) << "nothing was counted yet";
  int64_t livesId = ask(asker).data()["id"];
  ASSERT_EQ(help(livesId, team[0]).code(), 0);
  // One help was counted, but the two calls together claim six. The total must still end at 1.
  server.post("/app/user/update/helps", R"({"helps":5})", team[0]);
  server.post("/app/user/update/helps", R"({"helps":1})", team[0]);
  EXPECT_EQ(server.get("/app/user/info/me", team[0]).data()["helps"], 1);
}

TEST_F(TeamLives, APlayerAsksOnceInFourHoursAndANewRequestClosesTheOldOne) {
  auto team = helpers(3);
  int64_t first = ask(team[0]).data()["id"];
  ASSERT_EQ(help(first, team[1]).code(), 0);
  // One second short of four hours, 14,399,000 ms, is still refused with 429. The next second
  // reaches the limit exactly, and the limit itself is allowed.
  server.clock.advance(4 * HOUR - 1000);
  EXPECT_EQ(ask(team[0]).code(), 429);
  server.clock.advance(1000);
  Answer second = ask(team[0]);
  ASSERT_EQ(second.code(), 0) << "exactly four hours later";
  Json list = livesList(team[0]);
  ASSERT_EQ(list.size(), 1u) << "the older request that was not full is closed";
  EXPECT_EQ(list[0]["id"], second.data()["id"]);
  // team[2] never helped this request and it had only one of three helps, so the refusal can only
  // come from its being closed.
  EXPECT_EQ(help(first, team[2]).code(), 500);
}

TEST_F(TeamLives, AFullRequestStaysUntilItsOwnerDeletesIt) {
  auto team = helpers(3);
  int64_t full = ask(asker).data()["id"];
  // Three helps fill the request. That is the difference from the test above, where a request with
  // one help is closed by the next one.
  for (const Player& helper : team) ASSERT_EQ(help(full, helper).code(), 0);
  server.clock.advance(4 * HOUR);
  int64_t next = ask(asker).data()["id"];
  // A set compares the ids without depending on the order of the list.
  std::set<int64_t> ids;
  for (const Json& lives : livesList(asker)) ids.insert(lives["id"].get<int64_t>());
  EXPECT_EQ(ids, (std::set<int64_t>{full, next}));
}

TEST_F(TeamLives, LeavingTheTeamTakesThePlayersRequestsAlong) {
  auto team = helpers(1);
  ask(team[0]);
  server.post("/app/user/team/leave", "", team[0]);
  // The asker is still in the team and so can read its list after the other player has left.
  EXPECT_TRUE(livesList(asker).empty());
}

TEST_F(TeamLives, TheRobotHelpsOnceARequestThatWaitedHalfAnHourWithoutHelp) {
  auto team = helpers(1);
  // Both requests are equally old. Only the help differs, so the robot's choice between them can't
  // come from their age.
  int64_t lonely = ask(asker).data()["id"];
  int64_t helped = ask(team[0]).data()["id"];
  ASSERT_EQ(help(helped, asker).code(), 0);
  auto activate = [&] { return server.post("/app/user/help_by_robot/", "123", asker); };

  // At 29 minutes 59 seconds the call still answers 0 but adds no help. At exactly 30 minutes it
  // does, so the limit is inclusive.
  server.clock.advance(30 * MINUTE - 1000);
  EXPECT_EQ(activate().code(), 0);
  EXPECT_TRUE(helpsOf(lonely, asker).empty()) << "not yet half an hour";
  server.clock.advance(1000);
  EXPECT_EQ(activate().code(), 0);
  Json helps = helpsOf(lonely, asker);
  ASSERT_EQ(helps.size(), 1u);
  EXPECT_EQ(helps[0]["userName"], "Garden Gnome");
  EXPECT_EQ(helpsOf(helped, asker).size(), 1u) << "a request someone helped gets no robot help";

  server.clock.advance(HOUR);
  activate();
  EXPECT_EQ(helpsOf(lonely, asker).size(), 1u) << "once per request";
  // This player is in no team, and the same call that answered 0 for a member is refused with 403.
  Player outsider = server.login();
  EXPECT_EQ(server.post("/app/user/help_by_robot/", "123", outsider).code(), 403);
}

}  // namespace
