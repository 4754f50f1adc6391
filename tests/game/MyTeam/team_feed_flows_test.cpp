// The team's feed on the real team server, with teammates who speak the
// protocol: both sides chat, the player asks for lives and a teammate's help
// brings a life, the player helps a teammate for 50 coins, and a request's
// third help deletes it on the server; what the files hold matches.
#include <SDL_keycode.h>

#include "game/MyTeam/team_helps.h"
#include "game/state/data_manager.h"
#include "team_feed_fixture.h"

namespace {

using team_test::TeamBot;
using team_test::TeamFeedFixture;

// These tests run against the real server, so nothing is scripted: a bot acts or the test taps a
// button, then settle() or poll() lets the answers arrive before the screen, the saved data and
// what the bot reads back are compared.
class TeamFeedFlowsTest : public TeamFeedFixture {
 protected:
  void SetUp() override {
    startServer();
    // Set before the page opens, because the tests later look for "Me" in what the server hands to
    // Rosa.
    player().name = "Me";
  }
  // Rosa's team, which the player joins through its info popup; its id.
  int32_t joinRosasTeam(TeamBot& rosa) {
    // The team has to exist before the search below, and its id names the result row to tap. The
    // steps use EXPECT because gtest's ASSERT macros need a void function, so a failed step here
    // does not end the test.
    const int32_t roses = rosa.createTeam("Rose Garden");
    openTeamPage(25);
    EXPECT_TRUE(settle());
    EXPECT_TRUE(app.tap(std::string(PAGE) + "/topBar/searchBtn"));
    type(page("SearchPanel/searchBar/nameInput"), "rose");
    EXPECT_TRUE(app.tap(std::string(PAGE) + "/SearchPanel/searchBar/searchBtn"));
    EXPECT_TRUE(settle());
    EXPECT_TRUE(app.tap(std::string(PAGE) + "/SearchPanel/list/content/team" + std::to_string(roses) + "/viewBtn"));
    EXPECT_TRUE(settle());
    EXPECT_TRUE(app.tap("Scene/Canvas/TeamInfo/bg/joinBtn"));
    EXPECT_TRUE(settle());
    // Frames run between two settles so that requests started only after the join was answered are
    // waited for as well.
    app.advanceFrames(2);
    EXPECT_TRUE(settle());
    EXPECT_EQ(me().teamId, roses);
    return roses;
  }
  // One whole interval on the virtual clock makes the next poll due, then its answers are awaited.
  // The ASSERT leaves only this helper; the test itself goes on.
  void poll() {
    app.advance(MyTeamView::POLL_INTERVAL);
    ASSERT_TRUE(settle());
  }
  // The id of the request of `userName` on the server (0: none).
  int32_t requestOf(TeamBot& bot, int32_t teamId, const std::string& userName) {
    // Takes the first entry with that name. 0 can mean "none" because the tests expect real ids to
    // be above 0.
    for (const auto& entry : bot.feed("lives", teamId))
      if (entry["userName"] == userName) return entry["id"].get<int32_t>();
    return 0;
  }
  // Builds a card's node name: "chat" and 7 give "chat7".
  std::string cardOf(const std::string& kind, int32_t id) { return kind + std::to_string(id); }
  GameData savedPlayer() {
    // Drops the copy in memory so that the next read comes from the file; a change that was never
    // saved would show its old value.
    DataManager::forget();
    return DataManager::GetGameData();
  }
};

TEST_F(TeamFeedFlowsTest, BothSidesChat) {
  TeamBot rosa = bot("Rosa");
  const int32_t roses = joinRosasTeam(rosa);
  ASSERT_TRUE(app.tap(std::string(VIEW) + "/messageBtn"));
  app.advanceFrames(1);
  app.app().input().textInput("Hello, roses!");
  // Return alone sends the message; no button is tapped.
  app.app().input().keyDown(SDLK_RETURN);
  app.advanceFrames(1);
  ASSERT_TRUE(settle());
  const MyTeam::Json chats = rosa.feed("chat", roses);
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0]["descn"], "Hello, roses!");
  EXPECT_EQ(chats[0]["userName"], "Me");
  // The server gives out the id, so the card's name is known only after the message has been read
  // back.
  const int32_t mine = chats[0]["id"];
  EXPECT_EQ(cardText(cardOf("chat", mine), "bubble/contentText"), "Hello, roses!");

  ASSERT_EQ(rosa.say(roses, "Welcome to the garden!"), 0);
  poll();
  // The server lists the newest message first, so Rosa's is entry 0, while the feed below shows
  // the older one first.
  const int32_t hers = rosa.feed("chat", roses)[0]["id"];
  EXPECT_EQ(shownCards(), (std::vector<std::string>{cardOf("chat", mine), cardOf("chat", hers)}));
  EXPECT_EQ(cardText(cardOf("chat", hers), "bubble/nameText"), "Rosa");
  EXPECT_EQ(cardText(cardOf("chat", hers), "bubble/contentText"), "Welcome to the garden!");
  EXPECT_EQ(app.find<engine::Image>(std::string(FEED) + "/" + cardOf("chat", hers) + "/bubble")->sprite(),
            "team/chat_bubble");
}

TEST_F(TeamFeedFlowsTest, ATeammatesHelpBringsThePlayerALife) {
  TeamBot rosa = bot("Rosa");
  player().life = 2;
  const int32_t roses = joinRosasTeam(rosa);
  ASSERT_TRUE(app.tap(std::string(VIEW) + "/requestBtn"));
  ASSERT_TRUE(settle());
  const int32_t request = requestOf(rosa, roses, "Me");
  ASSERT_GT(request, 0);
  EXPECT_NE(card(cardOf("lives", request)), nullptr);
  // The help is known only to the server at this point; the player's side learns of it through the
  // next poll.
  ASSERT_EQ(rosa.help(request), 0);
  poll();
  EXPECT_EQ(player().life, 3);
  EXPECT_NE(popup("getTips"), nullptr);
  EXPECT_EQ(savedPlayer().life, 3);
  // The identity is read from its file again, to show that the help was recorded there and not
  // only in memory.
  UserManager::Instance().forget();
  const UserConfig& saved = UserManager::Instance().GetUserConfig();
  ASSERT_EQ(saved.helpInfoList->size(), 1u);
  EXPECT_EQ((*saved.helpInfoList)[0].livesId, request);
  EXPECT_EQ((*saved.helpInfoList)[0].helpUserId, rosa.me()["id"].get<int32_t>());
  EXPECT_EQ(cardText(cardOf("lives", request), "barBg/helpText"), "1/3");
  // The list still counts one help, and that help is already recorded, so life stays at 2 + 1 = 3.
  poll();
  EXPECT_EQ(player().life, 3) << "one life for that help";
}

TEST_F(TeamFeedFlowsTest, HelpingATeammatePaysFiftyCoins) {
  TeamBot rosa = bot("Rosa");
  player().coin = 500;
  const int32_t roses = joinRosasTeam(rosa);
  // Rosa asks after the player has joined, so the card needs a poll to appear.
  const int32_t request = rosa.askLives(roses);
  ASSERT_GT(request, 0);
  poll();
  ASSERT_NE(card(cardOf("lives", request)), nullptr);
  EXPECT_EQ(text(std::string(VIEW) + "/feedBg/messageTip/numText"), "1");
  ASSERT_TRUE(app.tap(std::string(FEED) + "/" + cardOf("lives", request) + "/helpBtn"));
  ASSERT_TRUE(settle());
  app.advance(2);
  EXPECT_EQ(player().coin, 550);
  EXPECT_EQ(rosa.feed("lives", roses)[0]["helpCount"], 1);
  EXPECT_EQ(rosa.me()["id"], rosa.feed("lives", roses)[0]["userId"]);
  const GameData saved = savedPlayer();
  EXPECT_EQ(saved.coin, 550);
  EXPECT_EQ(saved.todayHelps, 1);
  poll();
  // With no request left the badge's text is empty, not "0".
  EXPECT_EQ(text(std::string(VIEW) + "/feedBg/messageTip/numText"), "") << "nothing left to help";
}

TEST_F(TeamFeedFlowsTest, TheThirdHelpDeletesTheRequestOnTheServer) {
  TeamBot rosa = bot("Rosa");
  player().life = 1;
  const int32_t roses = joinRosasTeam(rosa);
  ASSERT_TRUE(app.tap(std::string(VIEW) + "/requestBtn"));
  ASSERT_TRUE(settle());
  const int32_t request = requestOf(rosa, roses, "Me");
  ASSERT_GT(request, 0);
  // The player's own request needs three different helpers, so two more teammates join Rosa.
  TeamBot max = bot("Max"), lily = bot("Lily");
  ASSERT_EQ(max.join(roses), 0);
  ASSERT_EQ(lily.join(roses), 0);
  // All three helps land before the player polls, so one fetch sees the count go from 0 to 3 and
  // life goes from 1 to 2, not to 4.
  for (TeamBot* helper : {&rosa, &max, &lily}) ASSERT_EQ(helper->help(request), 0);
  poll();
  EXPECT_EQ(player().life, 2) << "one fetch, one life";
  EXPECT_EQ(requestOf(rosa, roses, "Me"), 0) << "deleted on the server";
  // Passes whether the card was removed or is merely hidden.
  EXPECT_FALSE(card(cardOf("lives", request)) && card(cardOf("lives", request))->active());
  EXPECT_EQ(savedPlayer().life, 2);
}

}  // namespace
