// The team page against scripted answers: what it sends and shows for each
// answer, the local refusals that send nothing, and the failures that
// change nothing but show the toast.
#include "game/MyTeam/team_control.h"

#include "game/MyTeam/team_membership.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/user_item.h"
#include "game/frame/event_manager.h"
#include "support/loopback_server.h"
#include "team_page_fixture.h"

namespace {

using team_test::ok;
using team_test::paged;
using team_test::TeamPageFixture;
using testing_support::reply;

// Paths the stub's answers are scripted for. TEAM stops before the team id and SEARCH before the
// query, so one answer serves whatever id or keyword the page sends.
constexpr const char* ME = "/social_app/app/user/info/me";
constexpr const char* RANDOM = "/social_app/app/team/random/less/fifty";
constexpr const char* SEARCH = "/social_app/app/team/list";
constexpr const char* TEAM = "/social_app/app/team/info/";
constexpr const char* MEMBERS = "/social_app/app/user/teams/list";

// Builds a team record as the server writes it. The capacity is the number of members, so 50 means
// a full team and 7 one with room. The texts are pasted in unescaped, so they must not contain
// quotes or backslashes.
std::string teamJson(int id, const std::string& name, int capacity, const std::string& type = "Open", int required = 0,
                     const std::string& image = "teamlogo_pattern_bee01") {
  return R"({"id":)" + std::to_string(id) + R"(,"teamName":")" + name + R"(","capacity":)" + std::to_string(capacity) +
         R"(,"teamType":")" + type + R"(","requiredLevel":)" + std::to_string(required) + R"(,"image":")" + image +
         R"(","score":40,"teamDescribe":"","totalUserHelps":0})";
}
// Team id 0 means that the player is in no team.
constexpr const char* TEAMLESS = R"({"id":5,"teamId":0,"isLeader":0})";

class TeamPageTest : public TeamPageFixture {
 protected:
  // Gives an empty string when no toast is open, so a missing toast fails the comparison instead
  // of crashing the test.
  std::string toast() {
    engine::Node* shown = popup("noadtxt");
    auto* label = shown ? shown->find<engine::Text>("Text") : nullptr;
    return label ? label->text() : "";
  }
  // A list that does not exist counts as 0 cards, so a test that expects cards also checks that
  // the list is there.
  size_t cards(const std::string& list) {
    engine::Node* content = page(list + "/list/content");
    return content ? content->childCount() : 0;
  }
  // The page at 25 for a teamless player, on the tab `tab`.
  void openTeamless(const std::string& tab = "") {
    // The player's record is requested as the page opens, so its answer has to be scripted first.
    stub->then(ME, ok(TEAMLESS));
    openTeamPage(25);
    ASSERT_TRUE(settle());
    if (!tab.empty()) {
      ASSERT_TRUE(app.tap(std::string(PAGE) + "/topBar/" + tab));
      app.advanceFrames(2);
      // A tab may send a request of its own when it opens, so the page has to settle a second
      // time.
      ASSERT_TRUE(settle());
    }
  }
  // The info popup of team 8 (answered with `team`) opened from the search tab.
  void openInfo(const std::string& team, const std::string& members = "[]") {
    // The team must have the id 8, since its card is looked up as team8 further down. "Garden" is
    // long enough to pass the check for short keywords.
    stub->then(SEARCH, paged("[" + team + "]"));
    openTeamless("searchBtn");
    type(page("SearchPanel/searchBar/nameInput"), "Garden");
    // The popup asks for the team and for its members, so both answers are in place before its
    // button is tapped.
    stub->then(TEAM, ok(team));
    stub->then(MEMBERS, paged(members));
    ASSERT_TRUE(app.tap(std::string(PAGE) + "/SearchPanel/searchBar/searchBtn"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(app.tap(std::string(PAGE) + "/SearchPanel/list/content/team8/viewBtn"));
    ASSERT_TRUE(settle());
    app.advance(0.5f);
  }
};

TEST_F(TeamPageTest, BelowLevelTwentyThePageSendsNothing) {
  testing_support::LoopbackServer listening(reply("200 OK", "{}"));
  useServer(listening.url("/social_app"));
  // 19 is the last level before the page opens up.
  openTeamPage(19);
  // That nothing was sent can be seen only after giving a request time to go out, here one second
  // of frames.
  app.advance(1);
  EXPECT_FALSE(listening.requestSeen());
  EXPECT_TRUE(shown("workSoon"));
  EXPECT_FALSE(shown("topBar"));
}

TEST_F(TeamPageTest, TheJoinTabHidesFullTeamsTheSearchListsThem) {
  useStub();
  // The same two teams answer both tabs, so the different card counts come from the page: 50
  // members is full and hidden on the join tab, 7 is shown.
  const std::string teams = "[" + teamJson(1, "Full House", 50) + "," + teamJson(2, "Room Here", 7) + "]";
  stub->then(RANDOM, ok(teams));
  openTeamless("joinBtn");
  EXPECT_EQ(cards("JoinPanel"), 1u);
  EXPECT_EQ(app.find<engine::Text>(std::string(PAGE) + "/JoinPanel/list/content/team2/nameText")->text(), "Room Here");
  // An empty keyword asks for the random teams and not for the search list, so it is this path
  // that needs an answer again.
  stub->then(RANDOM, ok(teams));
  ASSERT_TRUE(app.tap(std::string(PAGE) + "/topBar/searchBtn"));
  ASSERT_TRUE(app.tap(std::string(PAGE) + "/SearchPanel/searchBar/searchBtn"));  // an empty keyword
  ASSERT_TRUE(settle());
  EXPECT_EQ(cards("SearchPanel"), 2u);
  EXPECT_FALSE(shown("SearchPanel/hint"));
}

TEST_F(TeamPageTest, AKeywordOfOneOrTwoLettersSendsNothing) {
  useStub();
  openTeamless("searchBtn");
  // Taken after the page has settled, so the requests of opening it are not counted against the
  // keywords.
  const size_t before = stub->requests().size();
  // The second keyword has four characters but two letters once its spaces are trimmed, so it must
  // be refused as well.
  for (const char* keyword : {"r", " ro "}) {
    type(page("SearchPanel/searchBar/nameInput"), keyword);
    ASSERT_TRUE(app.tap(std::string(PAGE) + "/SearchPanel/searchBar/searchBtn"));
    app.advance(0.3f);
    EXPECT_TRUE(shown("SearchPanel/tooShort")) << keyword;
  }
  ASSERT_TRUE(settle());
  EXPECT_EQ(stub->requests().size(), before);
  stub->then(SEARCH, paged("[]"));
  type(page("SearchPanel/searchBar/nameInput"), "red roses");
  ASSERT_TRUE(app.tap(std::string(PAGE) + "/SearchPanel/searchBar/searchBtn"));
  ASSERT_TRUE(settle());
  // The space at the end of the expected text closes the URL, so a longer query would not be
  // counted.
  EXPECT_EQ(sent("GET /social_app/app/team/list?pageNo=0&limit=50&keyWord=red%20roses "), 1u);
}

TEST_F(TeamPageTest, JoinsTheServerWouldRefuseAreRefusedHere) {
  // Each team breaks a single rule and keeps the others: closed with 3 members, open with 50, or
  // open with 3 but asking for level 50 from a player at 25. The toast therefore names the rule
  // that refused.
  const struct {
    const char* name;
    std::string team;
    const char* toast;
  } cases[] = {
      {"closed", teamJson(8, "Garden", 3, "Close"), TeamTexts::CLOSED},
      {"full", teamJson(8, "Garden", 50), TeamTexts::FULL},
      {"too high", teamJson(8, "Garden", 3, "Open", 50), TeamTexts::LOW_LEVEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new stub starts with an empty request list, so the count of 0 below belongs to this case
    // alone.
    useStub();
    openInfo(c.team);
    ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/bg/joinBtn"));
    // Read before the network is given time to settle: the refusal comes with the tap, not from an
    // answer.
    EXPECT_EQ(toast(), c.toast);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent("POST /social_app/app/user/team/save"), 0u);
    EXPECT_EQ(me().teamId, 0);
    app.advance(3);  // the toast goes
  }
}

TEST_F(TeamPageTest, TheFirstThreeMembersWearMedalsTheRestTheirRank) {
  useStub();
  std::string members;
  // Makes members 11 to 15, named M1 to M5, with levels falling from 99 to 95, so they arrive
  // already in rank order.
  for (int i = 1; i <= 5; ++i)
    members += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(10 + i) + R"(,"name":"M)" +
               std::to_string(i) + R"(","level":)" + std::to_string(100 - i) + "}";
  openInfo(teamJson(8, "Garden", 5), "[" + members + "]");
  engine::Node* list = app.find("Scene/Canvas/TeamInfo/bg/list/content");
  ASSERT_EQ(list->childCount(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    auto* medal = list->child(i)->find<engine::Image>("bg/rankImage");
    auto* rank = list->child(i)->find<engine::Text>("bg/rankText");
    // Rows count from 0: rows 0 to 2 show a medal, and rows 3 and 4 show the texts "4" and "5". A
    // row shows one of the two, not both.
    EXPECT_EQ(medal->active(), i < 3);
    EXPECT_EQ(rank->active(), i >= 3);
    if (i < 3) EXPECT_EQ(medal->sprite(), UserItem::randSprs[i]);
    else EXPECT_EQ(rank->text(), std::to_string(i + 1));
  }
}

TEST_F(TeamPageTest, WhatTheServerWroteIsDrawnAsTypedWithinItsCap) {
  useStub();
  // The name carries a rich text tag and the image a path that climbs out of its folder. Both come
  // from other players, so the page must not act on either.
  const std::string tagged = teamJson(3, "<color=red>x", 4, "Open", 0, "../../ui/coin");
  // 26 letters and 4 digits make 30 characters. The cut after 24 leaves the name ending in x.
  const std::string longName = teamJson(4, "Abcdefghijklmnopqrstuvwxyz0123", 4);
  stub->then(SEARCH, paged("[" + tagged + "," + longName + "]"));
  openTeamless("searchBtn");
  type(page("SearchPanel/searchBar/nameInput"), "xyz");
  ASSERT_TRUE(app.tap(std::string(PAGE) + "/SearchPanel/searchBar/searchBtn"));
  ASSERT_TRUE(settle());
  engine::Node* list = page("SearchPanel/list/content");
  ASSERT_EQ(list->childCount(), 2u);
  auto* name = list->child(0)->find<engine::Text>("nameText");
  EXPECT_EQ(name->text(), "<color=red>x");
  EXPECT_FALSE(name->richText()) << "shown as typed, not as red";
  EXPECT_FALSE(list->child(0)->find("logo")->active()) << "a logo name that is no logo shows none";
  EXPECT_EQ(list->child(1)->find<engine::Text>("nameText")->text(), "Abcdefghijklmnopqrstuvwx") << "24 characters";
}

TEST_F(TeamPageTest, BrokenRecordsOfThePlayerShowTheConnectionLostPanel) {
  // Apart from the first, these arrive with HTTP status 200, so the client has to check the shape
  // of the record as well. A missing id counts as a failure and not as player 0.
  const struct {
    const char* name;
    std::string answer;
  } cases[] = {
      {"HTTP 500", reply("500 Internal Server Error", "")},
      {"a text for a number", ok(R"({"id":"5","teamId":0})")},
      {"a list for a record", ok(R"([{"id":5}])")},
      {"no id", ok(R"({"teamId":0})")},
      {"the text error", reply("200 OK", "error")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useStub();
    stub->then(ME, c.answer);
    openTeamPage(25);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(shown("connectionLost"));
    EXPECT_FALSE(shown("topBar"));
    EXPECT_EQ(page("LoadTeam"), nullptr) << "the overlay is gone";
  }
  // The loop leaves the page of its last case open with the panel showing. Retry asks for the
  // player's record again on that same page.
  stub->then(ME, ok(TEAMLESS));
  ASSERT_TRUE(app.tap(std::string(PAGE) + "/connectionLost/retryBtn"));
  ASSERT_TRUE(settle());
  EXPECT_FALSE(shown("connectionLost")) << "Retry recovers";
  EXPECT_TRUE(shown("CreatePanel"));
  EXPECT_EQ(me().id, 5);
}

TEST_F(TeamPageTest, AFailedListDropsItsOverlayWithTheToast) {
  useStub();
  // Scripted before the page opens, since opening the join tab is what sends this request.
  stub->then(RANDOM, reply("500 Internal Server Error", ""));
  // The player's own record arrives intact, so a failed list costs a toast and not the whole page.
  openTeamless("joinBtn");
  EXPECT_EQ(page("JoinPanel/LoadTeam"), nullptr);
  EXPECT_EQ(toast(), TeamTexts::NETWORK_FAILED);
}

TEST_F(TeamPageTest, ARefusedCreateChargesNothingAndSavesNothing) {
  // Several ways to fail, with one result expected. The last is a success whose team has no id:
  // the player would have nothing to belong to, so it is treated like a refusal.
  const struct {
    const char* name;
    std::string answer;
  } cases[] = {
      {"HTTP 500", reply("500 Internal Server Error", "")},
      {"the text error", reply("200 OK", "error")},
      {"malformed JSON", reply("200 OK", R"({"msg":"success","code":0,"data":{"id":)")},
      {"code 409", reply("200 OK", R"({"msg":"a team of that name exists","code":409,"data":null})")},
      {"no id", ok(R"({"teamName":"Moss"})")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useStub();
    // Set again for each case, so coins taken in one could not hide in the next.
    player().coin = 100;
    openTeamless();
    stub->then("/social_app/app/team/save", c.answer);
    type(page("CreatePanel/nameInput"), "Moss");
    ASSERT_TRUE(app.tap(std::string(PAGE) + "/CreatePanel/createBtn"));
    ASSERT_TRUE(settle());
    // The create did go out, and once: the refusal is the server's, and the client does not repeat
    // a request that failed.
    EXPECT_EQ(sent("POST /social_app/app/team/save"), 1u);
    EXPECT_EQ(toast(), TeamTexts::NETWORK_FAILED);
    EXPECT_EQ(player().coin, 100);
    UserManager::Instance().forget();  // what the file holds
    EXPECT_EQ(me().teamId, 0);
    EXPECT_EQ(me().isLeader, 0);
    EXPECT_TRUE(shown("CreatePanel")) << "still on the create tab";
    // Lets the toast go, or the next case could find this one and pass without showing its own.
    app.advance(3);
  }
}

// The leader's own team, its info popup open.
class RefusedChangeTest : public TeamPageTest {
 protected:
  // The HTTP request succeeds and the refusal stands in the body's code, so a client that looked
  // at the status alone would take it for a success.
  const std::string refused = reply("200 OK", R"({"msg":"not allowed","code":403,"data":null})");

  // Player 5 leads team 8, and member 6, Max, is there to be kicked. The team is asked for twice,
  // once for the view's header and again for the popup, so it is scripted twice.
  void SetUp() override {
    const std::string mine = teamJson(8, "Garden", 2);
    useStub();
    stub->then(ME, ok(R"({"id":5,"teamId":8,"isLeader":1})"));
    stub->then(TEAM, ok(mine));  // the my-team view's header
    openTeamPage(25);
    ASSERT_TRUE(settle());
    stub->then(TEAM, ok(mine));
    stub->then(MEMBERS, paged(R"([{"id":5,"name":"Me","isLeader":1,"teamId":8},{"id":6,"name":"Max","teamId":8}])"));
    ASSERT_TRUE(app.tap(std::string(PAGE) + "/Myteam/header/infoBtn"));
    ASSERT_TRUE(settle());
    app.advance(0.5f);
  }
  // How often `event` fired while `run` ran.
  int fired(const char* event, const std::function<void()>& run) {
    int n = 0;
    // The same key is used to add and to remove the listener. It holds a reference to n, so it has
    // to be removed before this function returns.
    EventManager::Instance().AddEventListener(event, {nullptr, "test"}, [&](const EventPayload&) { ++n; });
    run();
    EventManager::Instance().RemoveEventListener(event, {nullptr, "test"});
    return n;
  }
};

TEST_F(RefusedChangeTest, ARefusedLeaveKeepsThePlayerInTheTeam) {
  ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/bg/leaveBtn"));
  app.advance(0.5f);
  // The refusal is set before the tap on yes, which is what sends the leave request.
  stub->then("/social_app/app/user/team/leave", refused);
  ASSERT_TRUE(app.tap("Scene/Canvas/QuitTeam/bg/yesBtn"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(toast(), TeamTexts::NETWORK_FAILED);
  EXPECT_NE(popup("QuitTeam"), nullptr) << "the dialog stays";
  // The player's record changes on a confirmed leave. Clearing it earlier would show the player as
  // teamless while the server still counts a member.
  EXPECT_EQ(me().teamId, 8);
  EXPECT_TRUE(shown("Myteam"));
}

TEST_F(RefusedChangeTest, ARefusedKickKeepsTheMember) {
  // Rows are named after the member's id, so this is Max. Tapping his row opens the menu that
  // leads to the kick dialog.
  ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/bg/list/content/member6/bg"));
  app.advance(0.5f);
  ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/KickOutView/menu/viewBtn"));
  app.advance(0.5f);
  EXPECT_NE(app.find<engine::Text>("Scene/Canvas/KickLayer/bg/question")->text().find("kick out Max?"), std::string::npos);
  stub->then("/social_app/app/team/kick_out", refused);
  // The wait for the answer is part of what is watched, since an event sent on the answer would
  // come some frames after the tap.
  const int kicked = fired(EventManager::KICK_OUT_EVENT, [&] {
    ASSERT_TRUE(app.tap("Scene/Canvas/KickLayer/bg/yesBtn"));
    ASSERT_TRUE(settle());
  });
  EXPECT_EQ(toast(), TeamTexts::NETWORK_FAILED);
  EXPECT_EQ(kicked, 0);
  EXPECT_NE(popup("KickLayer"), nullptr);
}

TEST_F(RefusedChangeTest, ARefusedEditChangesNoLogo) {
  ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/bg/editBtn"));
  app.advance(0.5f);
  // The team's id is part of the update path, so this answer fits team 8 alone.
  stub->then("/social_app/app/team/update/8", refused);
  const int logos = fired(EventManager::CHANGE_TEAM_LOGO, [&] {
    ASSERT_TRUE(app.tap("Scene/Canvas/TeamEdit/bg/saveBtn"));
    ASSERT_TRUE(settle());
  });
  // The toast shows that the refusal has arrived, so the count of 0 below is not just an event
  // still to come.
  EXPECT_EQ(toast(), TeamTexts::NETWORK_FAILED);
  EXPECT_EQ(logos, 0);
  EXPECT_NE(popup("TeamEdit"), nullptr);
}

TEST_F(TeamPageTest, AFailedTeamOfThePlayerShowsTheConnectionLostPanel) {
  useStub();
  stub->then(ME, ok(R"({"id":5,"teamId":8,"isLeader":0})"));
  // The player's record is good and the team behind it fails. The page cannot show half of that,
  // so it falls back to the same panel as for a broken record.
  stub->then(TEAM, reply("503 Service Unavailable", ""));
  openTeamPage(25);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(shown("connectionLost"));
  EXPECT_EQ(page("Myteam"), nullptr);
  // Retry starts over from the player's record, so both answers are needed again.
  stub->then(ME, ok(R"({"id":5,"teamId":8,"isLeader":0})"));
  stub->then(TEAM, ok(teamJson(8, "Garden", 2)));
  ASSERT_TRUE(app.tap(std::string(PAGE) + "/connectionLost/retryBtn"));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(shown("Myteam"));
  EXPECT_EQ(app.find<engine::Text>(std::string(PAGE) + "/Myteam/header/nameText")->text(), "Garden");
}

TEST_F(TeamPageTest, APlayerTheServerHasInNoTeamGoesBackToTheTabs) {
  useStub();
  // A team name left from earlier, to check that it is cleared along with the team id and the
  // leader mark.
  UserManager::Instance().GetUserConfig().teamName = "Old Garden";
  stub->then(ME, ok(R"({"id":5,"teamId":8,"isLeader":1})"));
  // A success with null data says that there is no such team. Unlike the 503 of the test before,
  // this is an answer, so the page corrects the player's record and offers no retry.
  stub->then(TEAM, ok("null"));
  openTeamPage(25);
  ASSERT_TRUE(settle());
  // Two more frames let the page finish the change from the team view to the tabs after the
  // answer.
  app.advanceFrames(2);
  EXPECT_EQ(page("Myteam"), nullptr);
  EXPECT_TRUE(shown("JoinPanel"));
  EXPECT_EQ(me().teamId, 0);
  EXPECT_EQ(me().isLeader, 0);
  EXPECT_EQ(UserManager::Instance().GetUserConfig().teamName, "");
}

}  // namespace
