// The team's feed against scripted answers, on the virtual clock: the poll
// and its merge, out-of-order and failed lists, what the server wrote drawn
// as typed, and a server that stops answering.
#include "game/MyTeam/my_team_view.h"

#include "game/MyTeam/chat_item.h"
#include "game/MyTeam/team_control.h"
#include "team_feed_fixture.h"

namespace {

using team_test::chatJson;
using team_test::livesJson;
using team_test::TeamFeedFixture;

// The answers are queued in the stub before the poll that takes them, so the order is to script,
// then advance to the next poll, then look at the cards. A test that holds an answer back must not
// settle until it has released it.
class TeamFeedTest : public TeamFeedFixture {
 protected:
  // The space after 30 is the one that ends the path in an HTTP request line; without it a text
  // match would also accept limit=300.
  size_t chatListsAsked() { return sent("GET /social_app/app/chat/list/team/8?pageNo=1&limit=30 "); }
};

TEST_F(TeamFeedTest, ThePollRunsEveryTenSecondsUntilTheViewGoes) {
  scriptTeam();
  tapTeamTab(25);
  MyTeamView* feed = nullptr;
  // Frame by frame: the first poll goes out with the team's answer, the next ones 10 and 20 s later.
  std::vector<engine::DateTime> at;
  // The view does not exist until the team's answer has come, so it is looked up again in every
  // frame, and the time is noted in the frame where the count of polls reaches n.
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(runUntil([&] {
      feed = view();
      return feed && feed->pollsIssued() == n;
    }));
    at.push_back(app.now());
  }
  EXPECT_EQ(text(std::string(VIEW) + "/header/nameText"), "Garden");
  // The tolerance is one frame at 60 frames a second. The third poll is measured from the first as
  // well, so lateness must not add up from one interval to the next.
  EXPECT_NEAR(at[1].secondsSince(at[0]), 10, 1.0 / 60);
  EXPECT_NEAR(at[2].secondsSince(at[0]), 20, 1.0 / 60);
  ASSERT_TRUE(settle());
  // A poll sends four requests: the chat, lives and order lists and the robot help. Three polls
  // make three of each.
  EXPECT_EQ(chatListsAsked(), 3u);
  EXPECT_EQ(sent("POST /social_app/app/user/help_by_robot/ "), 3u);
  EXPECT_EQ(sent("GET /social_app/app/lives/list?pageNo=1&limit=30&teamId=8 "), 3u);
  EXPECT_EQ(sent("GET /social_app/app/order/list/teams/8?pageNo=1&limit=30 "), 3u);

  // Leaving the team tab keeps the view alive, so ten more seconds bring the fourth poll.
  ASSERT_TRUE(app.tap("Scene/Canvas/bottomBg/tab2"));
  app.advance(10);
  ASSERT_TRUE(settle());
  EXPECT_EQ(chatListsAsked(), 4u) << "on the map page too";
  TeamControl::Instance()->DestroyTeamView();
  // Long enough for three more polls, had the timer outlived the view.
  app.advance(30);
  ASSERT_TRUE(settle());
  EXPECT_EQ(chatListsAsked(), 4u) << "none once the view is gone";
}

TEST_F(TeamFeedTest, EmptyListsClearTheFeedAndHideTheBadge) {
  openFeed("[" + chatJson(1, 6, "Rosa", "Hello", "2026-03-02 09:00:01") + "]",
           "[" + livesJson(2, 6, "Rosa", 0, "2026-03-02 09:00:02") + "]");
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat1", "lives2"}));
  engine::Node* badge = app.find(std::string(VIEW) + "/feedBg/messageTip");
  // The badge is shown and hidden by its scale, 1 or 0, not by its active flag.
  EXPECT_FLOAT_EQ(badge->scale().x, 1);
  EXPECT_EQ(text(std::string(VIEW) + "/feedBg/messageTip/numText"), "1");
  EXPECT_FALSE(app.find(std::string(VIEW) + "/feedBg/empty")->active());

  // Empty lists are real answers, so they remove cards; a list that failed would leave them alone.
  answerPoll("[]", "[]");
  nextPoll();
  app.advanceFrames(1);
  EXPECT_TRUE(shownCards().empty());
  EXPECT_EQ(card("chat1"), nullptr);
  EXPECT_EQ(card("lives2"), nullptr);
  EXPECT_FLOAT_EQ(badge->scale().x, 0);
  EXPECT_EQ(text(std::string(VIEW) + "/feedBg/messageTip/numText"), "");
  EXPECT_TRUE(app.find(std::string(VIEW) + "/feedBg/empty")->active());
  // The log names each entry that the new lists no longer hold: chat 1 and request 2.
  EXPECT_TRUE(wasLogged("不存在的chat 1"));
  EXPECT_TRUE(wasLogged("不存在的lives 2"));
}

TEST_F(TeamFeedTest, CardsComeInTimeOrderAndEachOnce) {
  // The chat list comes newest first and the request's time lies between the two messages, so the
  // expected order 1, 2, 3 needs both lists sorted together by time.
  const std::string chats = "[" + chatJson(3, 6, "Rosa", "third", "2026-03-02 09:00:03") + "," +
                            chatJson(1, 6, "Rosa", "first", "2026-03-02 09:00:01") + "]";
  openFeed(chats, "[" + livesJson(2, 6, "Rosa", 0, "2026-03-02 09:00:02") + "]");
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat1", "lives2", "chat3"}));
  // The same ids arrive again and only the help count has changed, from 0 to 1: the card is
  // updated in place.
  answerPoll(chats, "[" + livesJson(2, 6, "Rosa", 1, "2026-03-02 09:00:02") + "]");
  nextPoll();
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat1", "lives2", "chat3"})) << "known entries add nothing";
  EXPECT_EQ(cardText("lives2", "barBg/helpText"), "1/3") << "a known request shows its new helps";
}

TEST_F(TeamFeedTest, ALivesListAloneWaitsForTheNextChatList) {
  openFeed("[" + chatJson(1, 6, "Rosa", "Hello", "2026-03-02 09:00:01") + "]");
  // The chat list fails while the lives list arrives, so request 7 has to wait for a merge.
  answerPoll(unavailable, "[" + livesJson(7, 6, "Rosa", 0, "2026-03-02 09:00:02") + "]");
  nextPoll();
  EXPECT_EQ(card("lives7"), nullptr) << "no merge without a chat list";
  // Now the lives list fails and the chat list arrives. Its merge takes in the waiting request,
  // which sorts between the messages by its time: seconds 01, 02 and 09.
  answerPoll("[" + chatJson(1, 6, "Rosa", "Hello", "2026-03-02 09:00:01") + "," +
                 chatJson(9, 6, "Rosa", "Again", "2026-03-02 09:00:09") + "]",
             unavailable);
  nextPoll();
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat1", "lives7", "chat9"}));
}

TEST_F(TeamFeedTest, AnOlderListAnsweredAfterANewerOneChangesNothing) {
  const std::string hello = "[" + chatJson(1, 6, "Rosa", "Hello") + "]";
  openFeed(hello, "[" + livesJson(7, 6, "Rosa", 0) + "]");
  // Poll 2's lives list comes late, after poll 3's lists removed request 7.
  stub->then(CHAT_LIST, team_test::paged(hello));
  // The answer is kept back until the returned function is called.
  auto release = stub->thenHeld(LIVES_LIST, team_test::paged("[" + livesJson(7, 6, "Rosa", 0) + "," +
                                                               livesJson(8, 6, "Rosa", 0) + "]"));
  stub->then(ORDER_LIST, team_test::paged("[]"));
  app.advance(MyTeamView::POLL_INTERVAL);
  // The one request in flight is the held list, so the rest of poll 2 has been answered. settle()
  // would wait for the held one too and cannot be used here.
  ASSERT_TRUE(runUntil([] { return TeamManager::Existing()->requestsInFlight() == 1; }));
  answerPoll(hello, "[]");
  app.advance(MyTeamView::POLL_INTERVAL);
  ASSERT_TRUE(runUntil([] { return TeamManager::Existing()->requestsInFlight() == 1; }));
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat1"}));
  // Poll 2's list, with requests 7 and 8, arrives only now, after poll 3's empty list has been
  // merged.
  release();
  ASSERT_TRUE(settle());
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat1"})) << "the old list brings nothing back";
  answerPoll(unavailable, "[]");
  nextPoll();
  // A chat list alone merges whatever lives entries are waiting, so had the old list been kept,
  // request 7 or 8 would get a card here.
  answerPoll(hello, unavailable);
  nextPoll();
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat1"})) << "nor does it wait in the batch";
}

TEST_F(TeamFeedTest, WhatTheServerWroteIsDrawnAsTypedWithinItsCaps) {
  const std::string longMessage(10000, 'w');
  openFeed("[" + chatJson(1, 6, "<color=red>x", "<color=red>x") + "," +
           chatJson(2, 6, "Abcdefghijklmnopqrstuvwxyz", longMessage) + "]");
  auto* name = app.find<engine::Text>(std::string(FEED) + "/chat1/bubble/nameText");
  auto* message = app.find<engine::Text>(std::string(FEED) + "/chat1/bubble/contentText");
  EXPECT_EQ(message->text(), "<color=red>x");
  // With rich text off the tag is drawn as plain characters and cannot colour the name or the
  // message.
  EXPECT_FALSE(message->richText());
  EXPECT_EQ(name->text(), "<color=red>x");
  EXPECT_FALSE(name->richText());
  const std::string cut = cardText("chat2", "bubble/contentText");
  // Only the letters are counted, so any other character in the drawn text, such as a line break,
  // does not upset the check.
  EXPECT_EQ(std::count(cut.begin(), cut.end(), 'w'), static_cast<long>(ChatItem::MESSAGE_CAP));
  // The 26 letters are cut after the sixteenth, "p".
  EXPECT_EQ(cardText("chat2", "bubble/nameText"), "Abcdefghijklmnop") << "16 characters";
  EXPECT_GT(card("chat2")->size().y, card("chat1")->size().y) << "the card grows with its message";
}

TEST_F(TeamFeedTest, AMalformedEntryIsSkippedWithALogLine) {
  // The middle entry's id is a string instead of a number. Its neighbours still get their cards,
  // and the log counts from 0, so the second entry is number 1.
  openFeed("[" + chatJson(1, 6, "Rosa", "one") + R"(,{"id":"two","descn":"x"},)" + chatJson(3, 6, "Rosa", "three") + "]");
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat1", "chat3"}));
  EXPECT_TRUE(wasLogged("GetTeamChatList: skipped a malformed entry 1"));
}

TEST_F(TeamFeedTest, TheListsKeepTheirFirstThirtyEntries) {
  std::string chats = "[";
  // The stub sends 40 entries although 30 were asked for, so the client has to cut the list
  // itself.
  for (int i = 1; i <= 40; ++i) chats += (i > 1 ? "," : "") + chatJson(i, 6, "Rosa", "n" + std::to_string(i));
  openFeed(chats + "]");
  EXPECT_EQ(shownCards().size(), 30u);
  EXPECT_NE(card("chat30"), nullptr);
  EXPECT_EQ(card("chat31"), nullptr);
}

TEST_F(TeamFeedTest, AServerGoneLeavesTheFeedAsItWasAndThePollsRefillIt) {
  const std::string hello = "[" + chatJson(1, 6, "Rosa", "Hello", "2026-03-02 09:00:01") + "]";
  openFeed(hello, "[" + livesJson(2, 6, "Rosa", 0, "2026-03-02 09:00:02") + "]");
  stub->setAnswering(false);
  // Two polls pass without an answer. A missing answer says nothing about the entries, so no card
  // is removed.
  nextPoll();
  nextPoll();
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat1", "lives2"}));
  stub->setAnswering(true);
  // The first poll that is answered catches up in both directions: message 4 is added, and request
  // 2 goes because the empty lives list no longer holds it.
  answerPoll("[" + chatJson(1, 6, "Rosa", "Hello", "2026-03-02 09:00:01") + "," +
                 chatJson(4, 6, "Rosa", "Back again", "2026-03-02 09:00:04") + "]",
             "[]");
  nextPoll();
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat1", "chat4"}));
}

}  // namespace
