// Lives requests and helps against scripted answers, on the virtual clock:
// the four-hour wait and its countdown, the helps that bring the player a
// life, the helps the player gives and what they pay, and that nothing the
// server counted is lost when the player leaves the home screen at once.
#include "game/MyTeam/lives_time_mgr.h"

#include "game/MyTeam/ask_item.h"
#include "game/MyTeam/team_helps.h"
#include "game/MyTeam/team_texts.h"
#include "game/frame/utils.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "team_feed_fixture.h"

namespace {

using team_test::helpJson;
using team_test::livesJson;
using team_test::ok;
using team_test::TeamFeedFixture;
using testing_support::reply;

// In the scripts 11 is the player's own request and 21 is Rosa's, so the first two paths serve the
// asking side and the last one the helping side.
constexpr const char* SAVE = "/social_app/app/lives/save";
constexpr const char* HELPS_OF_11 = "/social_app/app/lives/11/helps";
constexpr const char* HELP_21 = "/social_app/app/lives/21/help";

TEST(LivesTimeMgr, ShowsHoursAndMinutesAboveAnHourThenMinutesAndSeconds) {
  // The cases sit on the edges of the format. 14399 s is 3 h 59 min 59 s and shows "3h 59m", the
  // seconds cut and not rounded. 3601 is the lowest value with hours here, while 3600 itself
  // already reads "60:00".
  const struct {
    int32_t second;
    const char* shown;
  } cases[] = {{14400, "4h 0m"}, {14399, "3h 59m"}, {3601, "1h 0m"}, {3600, "60:00"}, {59, "00:59"}, {1, "00:01"}};
  for (const auto& c : cases) EXPECT_EQ(LivesTimeMgr::format(c.second), c.shown) << c.second;
}

// The usual course is to set lives, coins or stamps, open the feed, script the answers, then tap
// or poll. Checks through savedPlayer() and savedIdentity() read the files again, so they fail if
// a change was made in memory but not saved.
class TeamHelpsTest : public TeamFeedFixture {
 protected:
  // Asked for anew at each use, since savedIdentity() makes the manager forget what it had loaded.
  UserConfig& config() { return UserManager::Instance().GetUserConfig(); }
  std::string tip() { return text("Scene/Canvas/Showtip/Text"); }
  engine::Button* requestButton() { return app.find<engine::Button>(std::string(VIEW) + "/requestBtn"); }
  engine::Button* helpButton(int32_t id) { return app.find<engine::Button>(std::string(FEED) + "/lives" + std::to_string(id) + "/helpBtn"); }
  engine::Node* bar(int32_t id) { return card("lives" + std::to_string(id) + "/barBg/bar"); }
  // What the files hold once read again.
  GameData savedPlayer() {
    // Without forget() this would return the copy in memory, and a missing save would go
    // unnoticed.
    DataManager::forget();
    return DataManager::GetGameData();
  }
  // Returned by value, so the result stays as it was read while the live identity goes on
  // changing.
  UserConfig savedIdentity() {
    UserManager::Instance().forget();
    return UserManager::Instance().GetUserConfig();
  }
  bool helped(const UserConfig& c, int32_t id) {
    // The list may not be there before the first help; the first test keeps it from being read
    // then and counts as "not helped".
    return c.helpList && std::find(c.helpList->begin(), c.helpList->end(), id) != c.helpList->end();
  }
  // A teammate's request 21 on the feed.
  void openRosasRequest(int32_t helps = 0) { openFeed("[]", "[" + livesJson(21, 6, "Rosa", helps) + "]"); }
};

TEST_F(TeamHelpsTest, ARequestASecondEarlyGetsTheWaitTipOnTheSecondItGoesOut) {
  player().life = 3;
  openFeed();
  // The wait is 14400 s, so this stamp leaves exactly one second of it.
  config().requestLivesTime = app.now().addSeconds(-14399);
  ASSERT_TRUE(app.tap(std::string(VIEW) + "/requestBtn"));
  app.advanceFrames(1);
  EXPECT_EQ(tip(), TeamTexts::REQUEST_WAIT);
  EXPECT_NEAR(app.find("Scene/Canvas/Showtip")->position().y, -100, 1) << "below the page's centre";
  ASSERT_TRUE(settle());
  EXPECT_EQ(sent("POST /social_app/app/lives/save "), 0u);

  app.advance(2);
  // Time has moved on, so the stamp is set from the new moment: exactly 14400 s old, the first age
  // at which a request goes out.
  config().requestLivesTime = app.now().addSeconds(-14400);
  // The answer leaves the user's name empty; the card further down still shows "Me", so the name
  // does not come from this answer.
  stub->then(SAVE, ok(livesJson(11, team_test::MY_ID, "", 0)));
  // Noted before the tap as the lower bound for the stamp, because the exact moment of the answer
  // is not fixed.
  const engine::DateTime asked = app.now();
  ASSERT_TRUE(app.tap(std::string(VIEW) + "/requestBtn"));
  ASSERT_TRUE(settle());
  ASSERT_EQ(sent("POST /social_app/app/lives/save "), 1u);
  EXPECT_NE(body("POST /social_app/app/lives/save ").find(R"("teamId":8,"userId":5)"), std::string::npos);
  const engine::DateTime stamp = savedIdentity().requestLivesTime;
  EXPECT_TRUE(stamp >= asked && stamp <= app.now()) << "the wait starts with the answer";
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"lives11"}));
  EXPECT_EQ(cardText("lives11", "nameText"), "Me");
  EXPECT_EQ(card("lives11/helpBtn"), nullptr) << "no help button on the player's own request";
  // Compared with the countdown's own value, since the time that settle() takes is not fixed
  // either.
  EXPECT_EQ(text(std::string(VIEW) + "/requestBtn/timeBg/timeText"), LivesTimeMgr::format(view()->m_livesTimeMgr->second));
  EXPECT_GT(view()->m_livesTimeMgr->second, 3 * 3600);
  // The button has three faces: 0 when a request can go out, 1 during the wait, 2 when the lives
  // are full.
  EXPECT_EQ(requestButton()->sprite(), LivesTimeMgr::sprites[1]);
}

TEST_F(TeamHelpsTest, FiveLivesAskForNothing) {
  // Five lives are full, so the tap is answered on the spot with a tip and the server is not
  // asked.
  player().life = 5;
  openFeed();
  EXPECT_EQ(requestButton()->sprite(), LivesTimeMgr::sprites[2]);
  ASSERT_TRUE(app.tap(std::string(VIEW) + "/requestBtn"));
  app.advanceFrames(1);
  EXPECT_EQ(tip(), TeamTexts::LIVES_FULL);
  ASSERT_TRUE(settle());
  EXPECT_EQ(sent("POST /social_app/app/lives/save "), 0u);
}

TEST_F(TeamHelpsTest, ARefusedRequestShowsTheToastAndKeepsNoWait) {
  player().life = 3;
  openFeed();
  // The HTTP status is 200 and the refusal stands only in the body's code, so the status alone
  // would pass for a success.
  stub->then(SAVE, reply("200 OK", R"({"msg":"one lives request every four hours","code":429,"data":null})"));
  ASSERT_TRUE(app.tap(std::string(VIEW) + "/requestBtn"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(toast(), TeamTexts::NETWORK_FAILED);
  EXPECT_EQ(app.find(std::string(VIEW) + "/LoadTeam"), nullptr) << "the overlay is gone";
  // The saved stamp is still older than the whole wait, so the refusal did not start a new one and
  // the player can ask again.
  EXPECT_GT(app.now().secondsSince(savedIdentity().requestLivesTime), TeamHelps::REQUEST_WAIT);
}

TEST_F(TeamHelpsTest, AStampInTheFutureWaitsFourHoursAtMost) {
  player().life = 3;
  const engine::DateTime opened = app.now();
  // Left as it is, this stamp would mean a wait of 86400 + 14400 = 100800 s, or 28 hours.
  config().requestLivesTime = opened.addSeconds(86400);  // the clock was set back a day
  openFeed();
  const engine::DateTime stamp = savedIdentity().requestLivesTime;
  EXPECT_TRUE(stamp >= opened && stamp <= app.now()) << "moved to the moment the countdown started";
  const int32_t left = view()->m_livesTimeMgr->second;
  EXPECT_LE(left, TeamHelps::REQUEST_WAIT);
  // The countdown has been running since some moment after `opened`, so it may have lost that time
  // at most, and one second more for the rounding.
  EXPECT_GE(left, TeamHelps::REQUEST_WAIT - app.now().secondsSince(opened) - 1);
  EXPECT_EQ(text(std::string(VIEW) + "/requestBtn/timeBg/timeText"), LivesTimeMgr::format(left));
}

TEST_F(TeamHelpsTest, TheCountdownsEndShowsWhetherARequestCanGoOut) {
  const struct {
    int32_t lives;
    const char* face;
    // The event's value, or -1 when no event is expected. With 4 lives a request can go out and
    // the tab gets its dot; with 5 it cannot.
    int32_t fired;
  } cases[] = {{4, LivesTimeMgr::sprites[0], 1}, {5, LivesTimeMgr::sprites[2], -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lives);
    player().life = c.lives;
    openFeed();
    // Leaves 5 s of the wait.
    config().requestLivesTime = app.now().addSeconds(-(14400 - 5));
    // openFeed() has already set the countdown up from the earlier stamp, so it is started again
    // to take the new one.
    view()->m_livesTimeMgr->Init();
    EXPECT_EQ(requestButton()->sprite(), LivesTimeMgr::sprites[1]);
    EXPECT_TRUE(app.find(std::string(VIEW) + "/requestBtn/timeBg")->active());
    EXPECT_EQ(text(std::string(VIEW) + "/requestBtn/timeBg/timeText"), "00:05");
    app.advance(1);
    EXPECT_EQ(text(std::string(VIEW) + "/requestBtn/timeBg/timeText"), "00:04") << "a tick a second";
    // 1 + 4.5 = 5.5 s, just past the end of the 5 s, so the event falls inside the watched
    // stretch.
    EXPECT_EQ(lastFired(EventManager::REFRESH_TEAM, [&] { app.advance(4.5f); }), c.fired);
    EXPECT_EQ(requestButton()->sprite(), c.face);
    EXPECT_FALSE(app.find(std::string(VIEW) + "/requestBtn/timeBg")->active());
    EXPECT_EQ(app.find("Scene/Canvas/bottomBg/tab1/dot")->active(), c.fired == 1) << "the team tab's dot";
  }
}

TEST_F(TeamHelpsTest, TwoHelpsBetweenPollsBringOneLifeALaggingListNoMore) {
  player().life = 3;
  openFeed("[]", "[" + livesJson(11, team_test::MY_ID, "Me", 0) + "]");
  auto helpsAsked = [&] { return sent("GET /social_app/app/lives/11/helps "); };
  const std::string two = "[" + helpJson(1, 11, "Rosa") + "," + helpJson(2, 11, "Max") + "]";
  // The list now counts two helps while none is recorded; this difference is what makes the client
  // fetch the helps.
  answerPoll("[]", "[" + livesJson(11, team_test::MY_ID, "Me", 2) + "]");
  stub->then(HELPS_OF_11, ok(two));
  nextPoll();
  EXPECT_EQ(helpsAsked(), 1u);
  // 3 + 1 = 4, although the fetch brought two new helps: a life is paid for each fetch with news,
  // not for each help.
  EXPECT_EQ(player().life, 4) << "one life for the fetch";
  EXPECT_EQ(savedIdentity().helpInfoList->size(), 2u);
  ASSERT_NE(popup("getTips"), nullptr);
  ASSERT_TRUE(app.tap("Scene/Canvas/getTips/bg/okBtn"));

  // Two counted and two recorded, so there is nothing to fetch.
  answerPoll("[]", "[" + livesJson(11, team_test::MY_ID, "Me", 2) + "]");
  nextPoll();
  EXPECT_EQ(helpsAsked(), 1u) << "the helps known match the count";

  // The server counts a third help its list does not show yet.
  answerPoll("[]", "[" + livesJson(11, team_test::MY_ID, "Me", 3) + "]");
  stub->then(HELPS_OF_11, ok(two));
  nextPoll();
  EXPECT_EQ(helpsAsked(), 2u);
  EXPECT_EQ(player().life, 4) << "no new help, no life";
  // The list's count of 3 is not enough to delete the request; the helps that were fetched are
  // still only two.
  EXPECT_EQ(sent("POST /social_app/app/lives/delete/11 "), 0u);

  // A slow answer: the next polls ask no second time while it is on its way.
  auto release = stub->thenHeld(HELPS_OF_11, ok(two));
  for (int poll = 0; poll < 2; ++poll) {
    answerPoll("[]", "[" + livesJson(11, team_test::MY_ID, "Me", 3) + "]");
    app.advance(MyTeamView::POLL_INTERVAL);
    // The single request in flight is the held one, which means that the poll's own lists have
    // been answered. settle() would wait for it as well.
    ASSERT_TRUE(runUntil([] { return TeamManager::Existing()->requestsInFlight() == 1; }));
  }
  EXPECT_EQ(helpsAsked(), 3u);
  release();
  ASSERT_TRUE(settle());
  EXPECT_EQ(savedPlayer().life, 4);
}

TEST_F(TeamHelpsTest, TheThirdHelpDeletesTheRequest) {
  player().life = 3;
  openFeed("[]", "[" + livesJson(11, team_test::MY_ID, "Me", 0) + "]");
  // Unlike in the test above, the fetched helps themselves number three, which is what makes the
  // request full.
  const std::string three = "[" + helpJson(1, 11, "Rosa") + "," + helpJson(2, 11, "Max") + "," + helpJson(3, 11, "Lily") + "]";
  answerPoll("[]", "[" + livesJson(11, team_test::MY_ID, "Me", 3) + "]");
  stub->then(HELPS_OF_11, ok(three));
  nextPoll();
  EXPECT_EQ(sent("POST /social_app/app/lives/delete/11 "), 1u);
  // Three helps in one fetch still bring a single life.
  EXPECT_EQ(player().life, 4);
  EXPECT_TRUE(shownCards().empty()) << "the full request hides";
  EXPECT_TRUE(wasLogged("已经获得3个门票，删除门票请求!"));
  // The list still holds the full request. Its three helps are recorded, so the poll neither
  // fetches them nor deletes the request a second time.
  answerPoll("[]", "[" + livesJson(11, team_test::MY_ID, "Me", 3) + "]");  // the deletion not seen yet
  nextPoll();
  EXPECT_EQ(sent("POST /social_app/app/lives/delete/11 "), 1u) << "deleted once";
  EXPECT_EQ(sent("GET /social_app/app/lives/11/helps "), 1u);
}

TEST_F(TeamHelpsTest, TheBadgeCountsTheRequestsThePlayerCanStillHelp) {
  int32_t dots = 0;
  // Only events with the value 2 are counted; other events of the same kind, such as the
  // countdown's 1, pass by.
  EventManager::Instance().AddEventListener(EventManager::REFRESH_TEAM, {nullptr, "dots"}, [&](const EventPayload& p) {
    if (std::get<int32_t>(p) == 2) ++dots;
  });
  // The five requests cover the cases: none and two of three helps given, exactly full, over-full,
  // and the player's own. Only 21 and 22 can still be helped, so the badge says 2.
  const std::string lives = "[" + livesJson(21, 6, "Rosa", 0) + "," + livesJson(22, 7, "Max", 2) + "," +
                            livesJson(23, 9, "Lily", 3) + "," + livesJson(24, 10, "Oak", 5) + "," +
                            livesJson(25, team_test::MY_ID, "Me", 0) + "]";
  openFeed("[]", lives);
  EXPECT_EQ(text(std::string(VIEW) + "/feedBg/messageTip/numText"), "2") << "neither full requests nor the player's";
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"lives21", "lives22", "lives25"}));
  EXPECT_NE(card("lives23"), nullptr) << "a full request's card hides";
  EXPECT_EQ(card("lives24"), nullptr) << "a request first seen with 5 helps gets none";
  EXPECT_EQ(dots, 1) << "the team tab's dot, once a home visit";

  // Request 22 goes from 2 to 3 helps: its card hides and the badge drops by one, but the tab's
  // dot does not fire again.
  answerPoll("[]", "[" + livesJson(21, 6, "Rosa", 0) + "," + livesJson(22, 7, "Max", 3) + "," +
                       livesJson(25, team_test::MY_ID, "Me", 0) + "]");
  nextPoll();
  EXPECT_EQ(text(std::string(VIEW) + "/feedBg/messageTip/numText"), "1") << "request 22 is full now";
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"lives21", "lives25"}));
  EXPECT_EQ(dots, 1);
  // The listener writes to a local variable, so it has to be gone before the test returns.
  EventManager::Instance().RemoveEventListener(EventManager::REFRESH_TEAM, {nullptr, "dots"});
}

TEST_F(TeamHelpsTest, TheEleventhHelpOfADayIsRefusedTheNextDayAllowed) {
  // Ten helps are the most for a day. The stamp of today keeps them from being taken for an
  // earlier day's and cleared.
  player().todayHelps = 10;
  timers().teamHelpsTime = TimeManger::today();
  openRosasRequest();
  ASSERT_TRUE(app.tap(std::string(FEED) + "/lives21/helpBtn"));
  EXPECT_EQ(toast(), TeamTexts::HELPED_ENOUGH);
  ASSERT_TRUE(settle());
  EXPECT_EQ(sent("POST /social_app/app/lives/21/help "), 0u);
  // The refusal comes before the button is locked, so it stays usable.
  EXPECT_TRUE(helpButton(21)->interactable());

  timers().teamHelpsTime = TimeManger::today() - 1;  // the day before: the home screen starts a new day
  // Has the changed day noticed before the feed is opened again, after which the count starts from
  // 0 and the help goes out.
  TimeManger::SetTimeInfo();
  openRosasRequest();
  EXPECT_EQ(player().todayHelps, 0);
  stub->then(HELP_21, ok(helpJson(4, 21, "Me")));
  ASSERT_TRUE(app.tap(std::string(FEED) + "/lives21/helpBtn"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(sent("POST /social_app/app/lives/21/help "), 1u);
  EXPECT_EQ(savedPlayer().todayHelps, 1);
}

TEST_F(TeamHelpsTest, AHelpAnswered500CountsForTheDayButPaysNothing) {
  player().coin = 1000;
  openRosasRequest();
  // Again HTTP 200 with the failure in the body. The code 500 says that the help was given before,
  // which the client treats as helped and unpaid.
  stub->then(HELP_21, reply("200 OK", R"({"msg":"you helped this request already","code":500,"data":null})"));
  ASSERT_TRUE(app.tap(std::string(FEED) + "/lives21/helpBtn"));
  // Looked at before settle(): the button locks with the tap, so a second tap cannot send the help
  // twice.
  EXPECT_FALSE(helpButton(21)->interactable()) << "at once";
  ASSERT_TRUE(settle());
  app.advance(1);
  EXPECT_EQ(sent("POST /social_app/app/user/update/helps "), 1u);
  // The day's new total, 0 + 1, is reported to the server even though this help paid nothing.
  EXPECT_EQ(body("POST /social_app/app/user/update/helps "), R"({"helps":1})");
  EXPECT_FALSE(helpButton(21)->interactable());
  EXPECT_EQ(cardText("lives21", "helpBtn/Text"), "Helped");
  // The request gained no help, so its bar and its "0/3" stay as they were; only the button
  // changes.
  EXPECT_FLOAT_EQ(bar(21)->size().x, 0);
  EXPECT_EQ(cardText("lives21", "barBg/helpText"), "0/3");
  EXPECT_FALSE(page("header/coinBar")->active()) << "no coin flies";
  EXPECT_EQ(savedPlayer().todayHelps, 1);
  EXPECT_EQ(savedPlayer().coin, 1000);
  // The request's id is remembered in the file, not just on the card.
  EXPECT_TRUE(helped(savedIdentity(), 21));
}

TEST_F(TeamHelpsTest, ACountedHelpPaysFiftyAndFillsTheBarInHalfASecond) {
  player().coin = 1000;
  openRosasRequest();
  stub->then(HELP_21, ok(helpJson(4, 21, "Me")));
  ASSERT_TRUE(app.tap(std::string(FEED) + "/lives21/helpBtn"));
  // Stops in the frame in which the coins are paid, so the times below are counted from the
  // answer.
  ASSERT_TRUE(runUntil([&] { return player().coin == 1050; })) << "paid when the answer lands";
  EXPECT_EQ(savedPlayer().coin, 1050);
  EXPECT_EQ(cardText("lives21", "barBg/helpText"), "1/3");
  app.advance(0.25f);
  // Halfway through the half second the bar must lie strictly between empty and 113, its width for
  // one help of three.
  EXPECT_GT(bar(21)->size().x, 0);
  EXPECT_LT(bar(21)->size().x, 113);
  EXPECT_TRUE(page("header/coinBar")->active());
  // The purse already holds 1050 and is saved, but the number on the bar waits for the flying
  // coin.
  EXPECT_EQ(text(std::string(PAGE) + "/header/coinBar/Text"), Utils::FormatMoney(1000)) << "the coin is on its way";
  app.advance(0.25f);
  EXPECT_NEAR(bar(21)->size().x, 113, 0.01);
  EXPECT_FLOAT_EQ(bar(21)->size().y, AskItem::BAR_HEIGHT);
  // 0.25 + 0.25 + 0.6 = 1.1 s after the answer the coin has arrived and the number follows.
  app.advance(0.6f);
  EXPECT_EQ(text(std::string(PAGE) + "/header/coinBar/Text"), Utils::FormatMoney(1050)) << "it landed";
  app.advance(0.5f);
  // By 1.6 s the coin bar has given its place in the header back to the title.
  EXPECT_FALSE(page("header/coinBar")->active());
  EXPECT_TRUE(page("header/title")->active());
  EXPECT_EQ(savedPlayer().todayHelps, 1);
}

TEST_F(TeamHelpsTest, AFailedHelpGivesTheButtonBack) {
  openRosasRequest();
  stub->then(HELP_21, reply("503 Service Unavailable", ""));
  ASSERT_TRUE(app.tap(std::string(FEED) + "/lives21/helpBtn"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(toast(), TeamTexts::NETWORK_FAILED);
  // A failed call is not a help: unlike after the code 500, the button unlocks and the day's count
  // stays at 0.
  EXPECT_TRUE(helpButton(21)->interactable());
  EXPECT_EQ(player().todayHelps, 0);
}

TEST_F(TeamHelpsTest, AHelpTappedAsALevelStartsKeepsItsCoinsAndItsDay) {
  player().coin = 1000;
  player().life = 3;
  openRosasRequest();
  stub->then(HELP_21, ok(helpJson(4, 21, "Me")));
  ASSERT_TRUE(app.tap(std::string(FEED) + "/lives21/helpBtn"));
  // Called with no frame in between, so the help's answer arrives while the home screen is being
  // left or is already gone.
  ConstValue::main->onStartClick();
  ASSERT_TRUE(settle());
  app.advance(2);
  EXPECT_EQ(app.find(VIEW), nullptr) << "the home screen is gone";
  // Payment, count and helped request must not depend on the card or the view still being there
  // when the answer comes: 1000 + 50 = 1050 is in the file.
  const GameData saved = savedPlayer();
  EXPECT_EQ(saved.coin, 1050);
  EXPECT_EQ(saved.todayHelps, 1);
  EXPECT_TRUE(helped(savedIdentity(), 21));
}

TEST_F(TeamHelpsTest, ALifeReceivedIsSavedBeforeItsPopupShows) {
  player().life = 3;
  openFeed("[]", "[" + livesJson(11, team_test::MY_ID, "Me", 0) + "]");
  answerPoll("[]", "[" + livesJson(11, team_test::MY_ID, "Me", 1) + "]");
  stub->then(HELPS_OF_11, ok("[" + helpJson(1, 11, "Rosa") + "]"));
  app.advance(MyTeamView::POLL_INTERVAL);
  // Stops in the first frame in which the popup exists. Settling instead would leave time for a
  // later save and hide a wrong order.
  ASSERT_TRUE(runUntil([&] { return popup("getTips") != nullptr; }));
  EXPECT_EQ(savedPlayer().life, 4) << "on disk as the popup opens";
  // The home screen's life counter has to show 3 + 1 = 4 by then too.
  EXPECT_EQ(text("Scene/Canvas/PageView/content/mapPage/mainUi/startBtn/lifeNode/cost"), "4");
}

}  // namespace
