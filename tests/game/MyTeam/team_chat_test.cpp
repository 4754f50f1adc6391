// Sending a chat message from the team's feed against scripted answers: the
// input bar standing in for the on-screen keyboard (Enter sends, Escape
// cancels, 200 characters at most), the player's own card shown once
// whichever of its answer and the next poll comes first, and a failed send.
#include "game/MyTeam/chat_keyboard.h"

#include <SDL_keycode.h>

#include "game/MyTeam/team_texts.h"
#include "team_feed_fixture.h"

namespace {

using team_test::chatJson;
using team_test::ok;
using team_test::TeamFeedFixture;

// Opens the input bar from the message button, types through the app's input and checks what is
// sent and which cards the feed then shows. Answers are scripted on the stub before the step that
// triggers their request, and a held answer stays back until the test calls the function it was
// given, which fixes the order in which a save and a poll finish. Cards are named after the
// server's chat id, so chat40 identifies one message whether it came from the save's answer or
// from a list.
constexpr const char* CHAT_SAVE = "/social_app/app/chat/save";

class TeamChatTest : public TeamFeedFixture {
 protected:
  engine::Input& input() { return app.app().input(); }
  // Null while the keyboard is closed; the tests use that as the sign of closing.
  engine::Node* bar() { return app.find(std::string(VIEW) + "/inputBar"); }
  engine::Button* messageButton() { return app.find<engine::Button>(std::string(VIEW) + "/messageBtn"); }
  void openKeyboard() {
    ASSERT_TRUE(app.tap(std::string(VIEW) + "/messageBtn"));
    app.advanceFrames(1);
    ASSERT_NE(bar(), nullptr);
  }
  // Types `text` on the open keyboard and presses `key`; one frame runs.
  void typeAndPress(const std::string& text, int key) {
    // The text goes in ahead of the key, so Enter or Escape acts on a field that already holds it.
    input().textInput(text);
    input().keyDown(key);
    app.advanceFrames(1);
  }
  size_t sends() { return sent("POST /social_app/app/chat/save "); }
};

TEST_F(TeamChatTest, EnterSendsTheMessageAsTyped) {
  openFeed();
  openKeyboard();
  stub->then(CHAT_SAVE, ok(chatJson(40, team_test::MY_ID, "Me", " Hello, roses! ", "2026-03-02 10:00:00")));
  typeAndPress(" Hello, roses! ", SDLK_RETURN);
  EXPECT_EQ(bar(), nullptr) << "the keyboard closes";
  EXPECT_FALSE(messageButton()->interactable()) << "until the answer";
  ASSERT_TRUE(settle());
  EXPECT_EQ(sends(), 1u);
  // The client sends an empty time. The time on the card, checked below, is the one in the
  // server's answer.
  EXPECT_NE(body("POST /social_app/app/chat/save ").find(R"("teamId":8,"userId":5,"time":"","userName":"Me")"),
            std::string::npos);
  EXPECT_NE(body("POST /social_app/app/chat/save ").find(R"("descn":" Hello, roses! ")"), std::string::npos)
      << "not trimmed";
  EXPECT_TRUE(messageButton()->interactable());
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat40"}));
  EXPECT_EQ(cardText("chat40", "bubble/timeText"), "2026-03-02 10:00:00");
  EXPECT_EQ(app.find<engine::Image>(std::string(FEED) + "/chat40/bubble")->sprite(), "team/chat_bubble_own");
}

TEST_F(TeamChatTest, EscapeTheCloseButtonAndABlankMessageSendNothing) {
  openFeed();
  openKeyboard();
  typeAndPress("never mind", SDLK_ESCAPE);
  EXPECT_EQ(bar(), nullptr);
  openKeyboard();
  input().textInput("not this either");
  ASSERT_TRUE(app.tap(std::string(VIEW) + "/inputBar/closeBtn"));
  app.advanceFrames(1);
  EXPECT_EQ(bar(), nullptr);
  openKeyboard();
  // Spaces alone count as blank even though a real message keeps its outer spaces. The bar closes
  // and no request is made.
  typeAndPress("   ", SDLK_RETURN);
  EXPECT_EQ(bar(), nullptr);
  ASSERT_TRUE(settle());
  EXPECT_EQ(sends(), 0u);
  EXPECT_TRUE(messageButton()->interactable());
}

TEST_F(TeamChatTest, TheBarTakesTwoHundredCharactersAndSendsWithItsButton) {
  openFeed();
  openKeyboard();
  // Fifty characters over the limit: the field keeps 200, the counter reads 200/200 and the hint
  // is hidden.
  input().textInput(std::string(250, 'a'));
  app.advanceFrames(1);
  EXPECT_EQ(app.find<engine::InputField>(std::string(VIEW) + "/inputBar/field")->text().size(), ChatKeyboard::LIMIT);
  EXPECT_EQ(text(std::string(VIEW) + "/inputBar/counter"), "200/200");
  EXPECT_FALSE(app.find(std::string(VIEW) + "/inputBar/hint")->active());
  stub->then(CHAT_SAVE, ok(chatJson(41, team_test::MY_ID, "Me", std::string(200, 'a'))));
  ASSERT_TRUE(app.tap(std::string(VIEW) + "/inputBar/sendBtn"));
  app.advanceFrames(1);
  ASSERT_TRUE(settle());
  EXPECT_EQ(sends(), 1u);
  EXPECT_NE(card("chat41"), nullptr);
}

TEST_F(TeamChatTest, TheOwnMessageShowsOnceWhicheverComesFirst) {
  const std::string mine = chatJson(40, team_test::MY_ID, "Me", "Hi");
  for (bool answerFirst : {true, false}) {
    SCOPED_TRACE(answerFirst ? "the answer first" : "the poll first");
    openFeed();
    openKeyboard();
    // Does nothing unless the answer is held, so both passes can share the call further down.
    std::function<void()> release = [] {};
    if (answerFirst) stub->then(CHAT_SAVE, ok(mine));
    else release = stub->thenHeld(CHAT_SAVE, ok(mine));
    typeAndPress("Hi", SDLK_RETURN);
    // Puts the card from the save's answer in the feed before the poll starts. In the other pass
    // the answer is held, and the card has to come from the poll.
    if (answerFirst) {
      ASSERT_TRUE(settle());
    }
    answerPoll("[" + mine + "]", "[]");
    app.advance(MyTeamView::POLL_INTERVAL);
    ASSERT_TRUE(runUntil([&] { return card("chat40") != nullptr; }));
    // In the second pass the save's answer arrives when chat40 is already shown; it must add no
    // second card and still free the button.
    release();
    ASSERT_TRUE(settle());
    EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat40"}));
    EXPECT_TRUE(messageButton()->interactable());
  }
}

TEST_F(TeamChatTest, AMessageTheNextPollDoesNotListYetStays) {
  openFeed();
  openKeyboard();
  // The poll's lists were asked before the message was made.
  stub->then(CHAT_SAVE, ok(chatJson(40, team_test::MY_ID, "Me", "Hi")));
  // Holding the chat list keeps open a poll that was asked before message 40 existed.
  auto lists = stub->thenHeld(CHAT_LIST, team_test::paged("[]"));
  stub->then(LIVES_LIST, team_test::paged("[]"));
  app.advance(MyTeamView::POLL_INTERVAL);
  // Once a single request is left, it is the held chat list, so the message is certain to be sent
  // after that list was asked for.
  ASSERT_TRUE(runUntil([] { return TeamManager::Existing()->requestsInFlight() == 1; }));
  typeAndPress("Hi", SDLK_RETURN);
  ASSERT_TRUE(runUntil([&] { return card("chat40") != nullptr; }));
  // The late list is empty, but it was asked before the message was made, so it cannot show that
  // the message is gone and the card stays. The next poll is asked afterwards, and its empty list
  // does remove the card.
  lists();
  ASSERT_TRUE(settle());
  EXPECT_EQ(shownCards(), (std::vector<std::string>{"chat40"}));
  answerPoll("[]", "[]");
  nextPoll();
  EXPECT_TRUE(shownCards().empty()) << "a list asked after it leaves it out: it is gone";
}

TEST_F(TeamChatTest, AFailedSendGivesTheButtonBackWithTheToast) {
  openFeed();
  openKeyboard();
  // A card is made from the server's answer and not from the typed text, so a failed save leaves
  // the feed empty.
  stub->then(CHAT_SAVE, testing_support::reply("500 Internal Server Error", ""));
  typeAndPress("Hello", SDLK_RETURN);
  ASSERT_TRUE(settle());
  EXPECT_EQ(toast(), TeamTexts::NETWORK_FAILED);
  EXPECT_TRUE(messageButton()->interactable());
  EXPECT_TRUE(shownCards().empty());
}

}  // namespace
