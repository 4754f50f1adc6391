/*
 * Walks the team page through its screens and saves pictures of them to /tmp/shots; the few
 * assertions guard the steps and do not judge how a screen looks. In the first two tests bots fill
 * the server with teams and members, and the player then searches, views, creates and manages
 * teams through taps and typed text. The other two picture the page with an unreachable server and
 * at level 12. Steps that need the server's answer are followed by settle(), and the time advanced
 * before a picture lets the screen move on. The order of steps matters, since each one starts from
 * the screen the last one left.
 */
#include "game/MyTeam/team_control.h"
#include "team_page_fixture.h"

namespace {
using team_test::TeamPageFixture;
TEST_F(TeamPageFixture, ScratchLook) {
  startServer();
  {
    // The bots live in this block alone, while their teams stay on the server for the page opened
    // later. The search for "rose" and the tap on its viewBtn below rely on "Rose Garden" being
    // there.
    auto rosa = bot("Rosa");
    int t = rosa.createTeam("Rose Garden", "Open", 0, "teamlogo_pattern_tulip01", "We water the roses every morning and help each other with lives.");
    auto max = bot("Max");
    max.setLevel(120);
    max.join(t);
    auto lily = bot("Lily");
    lily.createTeam("Lily Pond", "Close", 50, "teamlogo_board_sky");
    auto bee = bot("Bee");
    bee.createTeam("Busy Bees", "Open", 100, "teamlogo_pattern_bee01");
  }
  openTeamPage(25);
  ASSERT_TRUE(settle());
  app.advance(1);
  app.screenshot("/tmp/shots/create.png");
  app.tap(std::string(PAGE) + "/topBar/joinBtn");
  ASSERT_TRUE(settle());
  app.advance(1);
  app.screenshot("/tmp/shots/join.png");
  app.tap(std::string(PAGE) + "/topBar/searchBtn");
  app.advance(0.5f);
  // A two-letter search is pictured 0.3 s after the tap, without settle(). Two more seconds then
  // pass before the next text is typed, which keeps this picture and the next apart.
  type(page("SearchPanel/searchBar/nameInput"), "ro");
  app.tap(std::string(PAGE) + "/SearchPanel/searchBar/searchBtn");
  app.advance(0.3f);
  app.screenshot("/tmp/shots/search_short.png");
  app.advance(2);
  // No search button is tapped here: the picture shows what typing "ro#" does by itself.
  type(page("SearchPanel/searchBar/nameInput"), "ro#");
  app.advance(0.3f);
  app.screenshot("/tmp/shots/search_tip.png");
  app.advance(2);
  type(page("SearchPanel/searchBar/nameInput"), "rose");
  app.tap(std::string(PAGE) + "/SearchPanel/searchBar/searchBtn");
  ASSERT_TRUE(settle());
  app.advance(1);
  app.screenshot("/tmp/shots/search.png");
  app.tap(std::string(PAGE) + "/SearchPanel/list/content/teamItem/viewBtn");
  ASSERT_TRUE(settle());
  app.advance(1.5f);
  app.screenshot("/tmp/shots/info.png");
}
}
namespace {
TEST_F(TeamPageFixture, ScratchLook2) {
  startServer();
  int t = 0;
  {
    auto rosa = bot("Rosa");
    t = rosa.createTeam("Rose Garden", "Open", 0, "teamlogo_pattern_tulip01", "We water the roses every morning.");
  }
  // Making a team costs coins (the kill test pays 100), so the player gets 500 before the page
  // opens.
  player().coin = 500;
  openTeamPage(25);
  ASSERT_TRUE(settle());
  app.tap("Scene/Canvas/topBg/icon");
  app.advance(1);
  app.screenshot("/tmp/shots/profile.png");
  app.tap("Scene/Canvas/name_seting/bg/cancelBtn");
  app.advance(1);
  app.tap(std::string(PAGE) + "/CreatePanel/settings/chooseBtn");
  app.advance(1);
  app.screenshot("/tmp/shots/picker.png");
  app.tap("Scene/Canvas/ChooseLogo/bg/list/content/teamlogo_pattern_bee01");
  app.advance(1);
  type(page("CreatePanel/nameInput"), "Happy Bees");
  type(page("CreatePanel/descriptionInput"), "Busy in the garden all day long, helping everyone.");
  app.tap(std::string(PAGE) + "/CreatePanel/createBtn");
  ASSERT_TRUE(settle());
  app.advance(1);
  {
    auto max = bot("Max");
    max.join(0);
  }
  auto max = bot("Maximilian");
  // A join returns 0 when it worked. The team id comes from the player's own record, so the
  // creation above must have been answered first.
  ASSERT_EQ(max.join(me().teamId), 0);
  auto lily = bot("Lily");
  lily.setLevel(300);
  ASSERT_EQ(lily.join(me().teamId), 0);
  app.screenshot("/tmp/shots/myteam.png");
  app.tap(std::string(PAGE) + "/Myteam/header/infoBtn");
  ASSERT_TRUE(settle());
  app.advance(1.5f);
  app.screenshot("/tmp/shots/owninfo.png");
  engine::Node* list = app.find("Scene/Canvas/TeamInfo/bg/list/content");
  ASSERT_NE(list, nullptr);
  // The leader and the two bots that joined make at least three rows, so the second row, tapped
  // next, exists.
  ASSERT_GE(list->childCount(), 3u);
  app.tap(list->child(1)->path() + "/bg");
  app.advance(0.5f);
  app.screenshot("/tmp/shots/kickmenu.png");
  (void)t;
}
TEST_F(TeamPageFixture, ScratchLook3) {
  // Nothing normally listens on port 1 of the local machine, so the page's requests cannot be
  // answered. settle() must still come back true, since a failed request has to end as well.
  useServer("http://127.0.0.1:1/social_app");
  openTeamPage(25);
  ASSERT_TRUE(settle());
  app.advance(1);
  app.screenshot("/tmp/shots/lost.png");
}
TEST_F(TeamPageFixture, ScratchLook4) {
  // The player is at level 12 instead of 25, and the test sets up no server and waits for no
  // answer.
  openTeamPage(12);
  app.advance(1);
  app.screenshot("/tmp/shots/soon.png");
}
}
