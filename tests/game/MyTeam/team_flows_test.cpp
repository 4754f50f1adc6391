// The team page on the real team server, with teammates who speak the
// protocol directly: making a team for 100 coins, joining and switching,
// a leader removing a member and leaving, and the first fetch that tells
// the server the player's name and level.
#include "game/MyTeam/team_control.h"

#include "game/MyTeam/team_info.h"
#include "game/MyTeam/team_membership.h"
#include "game/MyTeam/team_texts.h"
#include "game/state/data_manager.h"
#include "team_page_fixture.h"

namespace {

using team_test::TeamBot;
using team_test::TeamPageFixture;

// Bots change the server's state directly while the player goes through the page's buttons, so a
// test can compare both views of a team. The helpers that open something settle before they
// return; createTeam() does not.
class TeamFlowsTest : public TeamPageFixture {
 protected:
  void SetUp() override { startServer(); }
  // The tab's own requests may start a frame after the tap, so two frames run before settle()
  // waits for them. A failed ASSERT leaves the helper, not the calling test.
  void openTab(const std::string& tab) {
    ASSERT_TRUE(app.tap(std::string(PAGE) + "/topBar/" + tab));
    app.advanceFrames(2);
    ASSERT_TRUE(settle());
  }
  // The info popup of `teamId`, from a search for `keyword`.
  void viewTeam(int32_t teamId, const std::string& keyword) {
    // The way in is always the search tab, so the team must already exist on the server and its
    // name must match the keyword.
    openTab("searchBtn");
    type(page("SearchPanel/searchBar/nameInput"), keyword);
    ASSERT_TRUE(app.tap(std::string(PAGE) + "/SearchPanel/searchBar/searchBtn"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(app.tap(std::string(PAGE) + "/SearchPanel/list/content/team" + std::to_string(teamId) + "/viewBtn"));
    ASSERT_TRUE(settle());
    // Half a second lets the popup's animation finish before a caller taps its buttons.
    app.advance(0.5f);
  }
  // Returns with the request still on its way, so that a caller can look at the coins and at
  // inFlight() before the answer comes.
  void createTeam(const std::string& name) {
    type(page("CreatePanel/nameInput"), name);
    ASSERT_TRUE(app.tap(std::string(PAGE) + "/CreatePanel/createBtn"));
  }
  size_t inFlight() { return TeamManager::Instance()->requestsInFlight(); }
};

TEST_F(TeamFlowsTest, ATeamCostsOneHundredCoinsPaidWhenTheServerHasMadeIt) {
  // One coin below the price: the refusal has to come from the client, before anything is sent.
  player().coin = 99;
  openTeamPage(25);
  ASSERT_TRUE(settle());
  createTeam("Moss Bank");
  EXPECT_EQ(inFlight(), 0u) << "99 coins: nothing is sent";
  EXPECT_EQ(player().coin, 99);

  player().coin = 100;
  createTeam("Moss Bank");
  // Checked before settle(), because this is the only moment at which the request is out but not
  // yet answered.
  EXPECT_EQ(inFlight(), 1u);
  EXPECT_EQ(player().coin, 100) << "nothing is paid before the answer";
  ASSERT_TRUE(settle());
  // 100 - 100 = 0: the price is taken once the server has confirmed the team.
  EXPECT_EQ(player().coin, 0);
  EXPECT_GT(me().teamId, 0);
  EXPECT_EQ(me().isLeader, 1);
  // The page changes to the team's view in the next frames, which may ask for more, so a second
  // settle follows.
  app.advanceFrames(2);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(shown("Myteam"));
  EXPECT_FALSE(shown("topBar"));
  EXPECT_EQ(text(std::string(PAGE) + "/Myteam/header/nameText"), "Moss Bank");
  EXPECT_EQ(text("Scene/Canvas/topBg/coinBg/Text"), "0") << "the home screen's coins follow";
  // Makes the next me() read the saved identity instead of the copy in memory.
  UserManager::Instance().forget();
  EXPECT_EQ(me().isLeader, 1) << "saved";
}

TEST_F(TeamFlowsTest, ATeamNameNeedsThreeLetters) {
  player().coin = 500;
  openTeamPage(25);
  ASSERT_TRUE(settle());
  // Six characters with the spaces but two letters without them, so the name is refused only if
  // the spaces at its ends are not counted.
  createTeam("  ab  ");
  app.advanceFrames(1);
  EXPECT_EQ(text("Scene/Canvas/Showtip/Text"), TeamTexts::SHORT_NAME);
  EXPECT_EQ(inFlight(), 0u);
}

TEST_F(TeamFlowsTest, TheRequiredLevelRisesInFiftiesUpToThePlayersLevel) {
  // Level 149 is one short of the step at 150, so the highest level that can be chosen is 100.
  openTeamPage(149);
  ASSERT_TRUE(settle());
  const std::string arrows = std::string(PAGE) + "/CreatePanel/settings/";
  // The setting starts at 0, and a step down leaves it there.
  ASSERT_TRUE(app.tap(arrows + "levelLeft"));
  EXPECT_EQ(text(arrows + "levelText"), "0") << "not below 0";
  // Two steps of 50 give 100. The third, further down, would give 150, which is above 149, so the
  // number stays and a tip explains why.
  ASSERT_TRUE(app.tap(arrows + "levelRight"));
  ASSERT_TRUE(app.tap(arrows + "levelRight"));
  EXPECT_EQ(text(arrows + "levelText"), "100");
  ASSERT_TRUE(app.tap(arrows + "levelRight"));
  app.advanceFrames(1);
  EXPECT_EQ(text(arrows + "levelText"), "100");
  EXPECT_EQ(text("Scene/Canvas/Showtip/Text"), "Reach Level 150 to increate Required level limit.");
  ASSERT_TRUE(app.tap(arrows + "typeRight"));
  EXPECT_EQ(text(arrows + "typeText"), "Close");
  ASSERT_TRUE(app.tap(arrows + "typeLeft"));
  EXPECT_EQ(text(arrows + "typeText"), "Open");
}

TEST_F(TeamFlowsTest, ASecondTipWithinASecondIsIgnored) {
  openTeamPage(25);
  TeamControl* page = TeamControl::Instance();
  ASSERT_NE(page, nullptr);
  // Counts the live tips under the canvas. A lookup by path would return a single node, while a
  // new tip and one that is still fading can exist together.
  auto tips = [&] {
    int n = 0;
    for (const auto& child : app.find("Scene/Canvas")->children()) n += child->name() == "Showtip" && !child->isDestroyed();
    return n;
  };
  page->ShowTip("one", {0, 0});
  // 0.9 s after the first tip is still within its second, so the next one is dropped.
  app.advance(0.9f);
  page->ShowTip("two", {0, 0});
  EXPECT_EQ(tips(), 1);
  EXPECT_EQ(text("Scene/Canvas/Showtip/Text"), "one");
  // 0.9 + 0.2 = 1.1 s since the first tip. The dropped one did not start the second anew, or this
  // one would be refused too.
  app.advance(0.2f);
  page->ShowTip("three", {0, 0});
  EXPECT_EQ(tips(), 2) << "after 1 s the next tip shows while the first fades";
  app.advance(2);
  EXPECT_EQ(tips(), 0);
}

TEST_F(TeamFlowsTest, JoiningAnotherTeamLeavesTheOldOneFirst) {
  // Each bot leads a team of its own, so the switch can be followed from both sides.
  TeamBot rosa = bot("Rosa"), lily = bot("Lily");
  const int32_t roses = rosa.createTeam("Rose Garden");
  const int32_t lilies = lily.createTeam("Lily Pond", "Open", 0, "teamlogo_board_sky");
  openTeamPage(25);
  ASSERT_TRUE(settle());
  viewTeam(roses, "rose");
  ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/bg/joinBtn"));
  ASSERT_TRUE(settle());
  app.advanceFrames(2);
  ASSERT_TRUE(settle());
  // The popup closes with its animation once the answer came, however late that was.
  app.advance(0.5f);
  EXPECT_EQ(me().teamId, roses);
  EXPECT_EQ(me().isLeader, 0);
  EXPECT_FALSE(me().joinTeamTime.empty());
  EXPECT_EQ(popup("TeamInfo"), nullptr) << "closed";
  EXPECT_TRUE(shown("Myteam"));

  // A player in a team sees the other team's popup as a card's View button opens it.
  TeamInfo::open()->InitOtherTeamInfo(lilies);
  ASSERT_TRUE(settle());
  app.advance(0.5f);
  EXPECT_FALSE(app.find("Scene/Canvas/TeamInfo/bg/leaveBtn")->active()) << "only join applies";
  ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/bg/joinBtn"));
  app.advance(0.5f);
  engine::Node* dialog = popup("LevelTeam");
  ASSERT_NE(dialog, nullptr) << "a switch asks first";
  // The dialog puts the present team first and the new one second.
  EXPECT_EQ(text("Scene/Canvas/LevelTeam/bg/team1/nameText"), "Rose Garden");
  EXPECT_EQ(text("Scene/Canvas/LevelTeam/bg/team2/nameText"), "Lily Pond");
  // One tap sets off both the leaving and the joining. The frames between the two settles let
  // requests that start after an earlier answer go out.
  ASSERT_TRUE(app.tap("Scene/Canvas/LevelTeam/bg/yesBtn"));
  ASSERT_TRUE(settle());
  app.advanceFrames(2);
  ASSERT_TRUE(settle());
  EXPECT_EQ(me().teamId, lilies);
  // This number follows the members: Rosa is alone again, and Lily's team now has her and the
  // player.
  EXPECT_EQ(rosa.team(roses)["capacity"], 1) << "the old team lost the player";
  EXPECT_EQ(lily.team(lilies)["capacity"], 2);
}

TEST_F(TeamFlowsTest, ALeaderRemovesAMemberAndTheLastToLeaveEndsTheTeam) {
  // Exactly the price of the team that is made below.
  player().coin = 100;
  openTeamPage(25);
  ASSERT_TRUE(settle());
  createTeam("Moss Bank");
  ASSERT_TRUE(settle());
  const int32_t moss = me().teamId;
  ASSERT_GT(moss, 0);
  TeamBot max = bot("Max");
  // Max joins past the page, which has not heard of him; opening the info popup is what brings the
  // member list up to date.
  ASSERT_EQ(max.join(moss), 0);
  const int32_t maxId = max.me()["id"];

  ASSERT_TRUE(app.tap(std::string(PAGE) + "/Myteam/header/infoBtn"));
  ASSERT_TRUE(settle());
  app.advance(0.5f);
  ASSERT_EQ(app.find("Scene/Canvas/TeamInfo/bg/list/content")->childCount(), 2u);
  // A member's row is named after the user's id. Removing him takes this tap, the menu's button
  // and a dialog's yes, each shown only after the one before.
  ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/bg/list/content/member" + std::to_string(maxId) + "/bg"));
  app.advance(0.5f);
  ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/KickOutView/menu/viewBtn"));
  app.advance(0.5f);
  ASSERT_TRUE(app.tap("Scene/Canvas/KickLayer/bg/yesBtn"));
  ASSERT_TRUE(settle());
  app.advance(0.5f);
  EXPECT_EQ(max.me()["teamId"], 0) << "Max is out";
  EXPECT_EQ(popup("TeamInfo"), nullptr) << "the kick closed the info popup";

  // The kick closed the popup, so it is opened again and its list now holds the player alone.
  ASSERT_TRUE(app.tap(std::string(PAGE) + "/Myteam/header/infoBtn"));
  ASSERT_TRUE(settle());
  app.advance(0.5f);
  EXPECT_EQ(app.find("Scene/Canvas/TeamInfo/bg/list/content")->childCount(), 1u);
  ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/bg/leaveBtn"));
  app.advance(0.5f);
  // Leaving asks for a confirmation too; the team lasts until yes is tapped.
  ASSERT_TRUE(app.tap("Scene/Canvas/QuitTeam/bg/yesBtn"));
  ASSERT_TRUE(settle());
  app.advance(0.5f);
  EXPECT_EQ(me().teamId, 0);
  EXPECT_EQ(UserManager::Instance().GetUserConfig().teamName, "");
  // Max asks the server itself, so the null answer shows that the team ended there and not just on
  // the player's page.
  EXPECT_TRUE(max.team(moss).is_null()) << "the team is gone";
  EXPECT_EQ(popup("TeamInfo"), nullptr);
  EXPECT_EQ(page("Myteam"), nullptr);
  EXPECT_TRUE(shown("JoinPanel")) << "back on the join tab";
}

TEST_F(TeamFlowsTest, TheFirstFetchTellsTheServerTheNameAndLevelOnce) {
  // With no name of his own the player is given one by the first fetch, which the test then
  // expects both on the server and in the file.
  player().name = "";
  openTeamPage(20);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(UserManager::Instance().GetUserConfig().firstLogin);
  // A copy, so that it keeps its value when forget() drops the player's data further down.
  const std::string name = *player().name;
  EXPECT_FALSE(name.empty());
  std::optional<MyTeam::UserInfo> onServer;
  // Asks the server what it holds for the player. The old answer is cleared first, or runUntil()
  // would end at once with a stale one, and the wait keeps the callback from writing after the
  // test is over.
  auto ask = [&] {
    onServer.reset();
    TeamManager::Instance()->GetUserInfo(TeamManager::Instance()->service(),
                                         [&](const MyTeam::UserInfo& info) { onServer = info; }, nullptr);
    ASSERT_TRUE(runUntil([&] { return onServer.has_value(); }));
  };
  ask();
  EXPECT_EQ(onServer->name, name);
  EXPECT_EQ(onServer->level, 20);
  DataManager::forget();  // what the file holds
  EXPECT_EQ(*player().name, name) << "the name the server got is saved at home too";

  // The name changes only on the player's side. The second visit's fetch does not pass it on, so
  // the server still has the first one.
  player().name = "Changed";
  openTeamPage(20);
  ASSERT_TRUE(settle());
  ask();
  EXPECT_EQ(onServer->name, name) << "later fetches send no name";
}

}  // namespace
