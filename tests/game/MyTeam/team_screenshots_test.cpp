// The team screens drawn for review: the profile, the logo picker, the
// create, join and search tabs, a team's info popup, the player's team, the
// panel below level 20 and the connection-lost panel, on a real server with
// a few teams; then the team's feed with chat and lives requests, the input
// bar, a help's coin on its way and a life received. The pictures go to $PG_SCREENSHOT_DIR when it is set
// (PG_SCREENSHOT_DIR=docs refreshes the README's), else to a scratch folder.
#include <SDL_keycode.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "team_page_fixture.h"
#include "support/review_shot.h"

namespace {

using team_test::TeamPageFixture;

class TeamScreenshots : public TeamPageFixture {
 protected:
  TeamScreenshots() : TeamPageFixture() {}
  void shoot(const std::string& name) {
    EXPECT_TRUE(testing_support::takeReviewShot(app, scratch.path(), name)) << name;
  }
  void tapPage(const std::string& path) { ASSERT_TRUE(app.tap(std::string(PAGE) + "/" + path)) << path; }
};

TEST_F(TeamScreenshots, TheTeamScreens) {
  startServer();
  int32_t roses = 0;
  {
    auto rosa = bot("Rosa");
    roses = rosa.createTeam("Rose Garden", "Open", 0, "teamlogo_pattern_tulip01",
                            "We water the roses every morning and help each other with lives.");
    for (const char* name : {"Max", "Lily", "Oak", "Fern"}) {
      auto member = bot(name);
      member.setLevel(40 + static_cast<int>(std::string(name).size()) * 20);
      member.join(roses);
    }
    bot("Bea").createTeam("Busy Bees", "Open", 100, "teamlogo_pattern_bee01");
    bot("Iris").createTeam("Lily Pond", "Close", 50, "teamlogo_board_sky");
  }
  player().name = "Rosalind";
  player().coin = 12450;
  player().icon = 4;
  openTeamPage(25);
  ASSERT_TRUE(settle());
  shoot("team_create");

  // The profile opens from the avatar on the map page.
  ASSERT_TRUE(app.tap("Scene/Canvas/bottomBg/tab2"));
  app.advance(0.5f);
  ASSERT_TRUE(app.tap("Scene/Canvas/topBg/icon"));
  shoot("team_profile");
  ASSERT_TRUE(app.tap("Scene/Canvas/name_seting/bg/cancelBtn"));
  ASSERT_TRUE(app.tap("Scene/Canvas/bottomBg/tab1"));
  app.advance(0.5f);

  tapPage("CreatePanel/settings/chooseBtn");
  shoot("team_logo_picker");
  ASSERT_TRUE(app.tap("Scene/Canvas/ChooseLogo/bg/closeBtn"));
  app.advance(0.5f);

  tapPage("topBar/joinBtn");
  app.advanceFrames(2);
  ASSERT_TRUE(settle());
  shoot("team_join");

  tapPage("topBar/searchBtn");
  type(page("SearchPanel/searchBar/nameInput"), "garden");
  tapPage("SearchPanel/searchBar/searchBtn");
  ASSERT_TRUE(settle());
  shoot("team_search");

  tapPage("SearchPanel/list/content/team" + std::to_string(roses) + "/viewBtn");
  ASSERT_TRUE(settle());
  shoot("team_info");
  ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/bg/joinBtn"));
  ASSERT_TRUE(settle());
  app.advanceFrames(2);
  ASSERT_TRUE(settle());
  shoot("team_my_team");

  openTeamPage(12);
  shoot("team_soon");

  server->stop(SIGTERM);
  openTeamPage(25);
  ASSERT_TRUE(settle());
  shoot("team_connection_lost");
}

TEST_F(TeamScreenshots, TheTeamFeed) {
  startServer();
  auto rosa = bot("Rosa");
  const int32_t roses = rosa.createTeam("Rose Garden", "Open", 0, "teamlogo_pattern_tulip01");
  auto max = bot("Max");
  auto lily = bot("Lily");
  max.join(roses);
  lily.join(roses);
  player().name = "Rosalind";
  player().coin = 12450;
  player().life = 2;
  openTeamPage(25);
  ASSERT_TRUE(settle());
  tapPage("topBar/searchBtn");
  type(page("SearchPanel/searchBar/nameInput"), "rose");
  tapPage("SearchPanel/searchBar/searchBtn");
  ASSERT_TRUE(settle());
  tapPage("SearchPanel/list/content/team" + std::to_string(roses) + "/viewBtn");
  ASSERT_TRUE(settle());
  ASSERT_TRUE(app.tap("Scene/Canvas/TeamInfo/bg/joinBtn"));
  ASSERT_TRUE(settle());
  app.advanceFrames(2);
  ASSERT_TRUE(settle());

  // The server's times have whole seconds: a second apart, the feed keeps the order they were written in.
  rosa.say(roses, "Good morning, gardeners!");
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  const int32_t maxAsks = max.askLives(roses);
  app.advance(10);
  ASSERT_TRUE(settle());
  tapPage("Myteam/requestBtn");
  ASSERT_TRUE(settle());
  tapPage("Myteam/messageBtn");
  app.advanceFrames(1);
  app.app().input().textInput("Thank you, team!");
  app.app().input().keyDown(SDLK_RETURN);
  app.advanceFrames(1);
  ASSERT_TRUE(settle());
  shoot("team_feed");

  tapPage("Myteam/messageBtn");
  app.advanceFrames(1);
  app.app().input().textInput("See you at level 30!");
  shoot("team_feed_input");
  app.app().input().keyDown(SDLK_ESCAPE);
  app.advanceFrames(2);

  const int32_t coins = player().coin;
  tapPage("Myteam/feedBg/feed/content/lives" + std::to_string(maxAsks) + "/helpBtn");
  ASSERT_TRUE(runUntil([&] { return player().coin == coins + 50; }));
  app.advance(0.6f);
  EXPECT_TRUE(app.screenshot(testing_support::reviewShotFolder(scratch.path()) + "/team_feed_help.png"));

  for (const auto& entry : lily.feed("lives", roses))
    if (entry["userName"] == "Rosalind") lily.help(entry["id"].get<int32_t>());
  app.advance(10);
  ASSERT_TRUE(settle());
  shoot("team_feed_life");
}

}  // namespace
