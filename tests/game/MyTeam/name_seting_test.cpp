// The profile popup on the home screen: a first name, the avatar and card
// back arrows, the forced first naming at level 20, the name filter, and
// the name the team server keeps (trimmed) beside the one the home screen
// shows (as typed).
#include "game/MyTeam/name_seting.h"

#include <regex>

#include "engine/core/prefs.h"
#include "game/MyTeam/check_input.h"
#include "game/MyTeam/team_control.h"
#include "game/frame/event_manager.h"
#include "team_page_fixture.h"

namespace {

using team_test::TeamPageFixture;

// Drives the profile popup by taps and typing and compares three places that hold its values: the
// popup itself, the saved player and the team client's own record. The popup works on its own copy
// of the avatar and card back, which reaches the player on OK and is dropped on Cancel. Tests
// therefore set the player's fields before opening the popup, act on its parts, press a button and
// then read the player. Tips and toasts are looked up as nodes on the screen.
class NameSetingTest : public TeamPageFixture {
 protected:
  static constexpr const char* POPUP = "Scene/Canvas/name_seting";

  // The home screen at `level` with the profile opened from the avatar.
  NameSeting& openProfile(int level) {
    openTeamPage(level);
    EXPECT_TRUE(app.tap("Scene/Canvas/topBg/icon"));
    app.advance(0.5f);
    return *app.find(POPUP)->getComponent<NameSeting>();
  }
  bool tap(const std::string& part) { return app.tap(std::string(POPUP) + "/bg/" + part); }
  engine::Node* part(const std::string& path) { return app.find(std::string(POPUP) + "/bg/" + path); }
  std::string shownSprite(const std::string& path) { return app.find<engine::Image>(std::string(POPUP) + "/bg/" + path)->sprite(); }
  std::string toast() {
    engine::Node* shown = popup("noadtxt");
    auto* label = shown ? shown->find<engine::Text>("Text") : nullptr;
    // With no toast up this gives an empty string, so a comparison with an expected message fails
    // with readable output.
    return label ? label->text() : "";
  }
  int tips() {
    int n = 0;
    // Destroyed nodes can still be listed among the children, so they are left out of the count.
    for (const auto& child : app.find("Scene/Canvas")->children()) n += child->name() == "Showtip" && !child->isDestroyed();
    return n;
  }
};

TEST_F(NameSetingTest, ANewPlayerGetsAUserNameOfSixOrSevenDigits) {
  player().name = "";
  NameSeting& profile = openProfile(25);
  // regex_match needs the whole name to fit: user123456 passes, user12345 and user12345678 do not.
  EXPECT_TRUE(std::regex_match(profile.typedName(), std::regex("user[0-9]{6,7}"))) << profile.typedName();
  EXPECT_EQ(text("Scene/Canvas/topBg/nameText"), profile.typedName()) << "the home screen shows the same name";
}

TEST_F(NameSetingTest, OkSavesTheTrimmedNameForTheServerAndTheTypedOneAtHome) {
  startServer();
  openProfile(25);
  ASSERT_TRUE(settle());
  std::vector<std::string> closed;
  EventManager::Instance().AddEventListener(EventManager::ON_NEXT_UI, {nullptr, "test"}, [&](const EventPayload& p) {
    // The payload can hold several types and the node reference in it may be empty. An empty one
    // is recorded as "gone", so the event still counts.
    if (auto* ref = std::get_if<engine::NodeRef>(&p)) closed.push_back(*ref ? (*ref)->name() : "gone");
  });
  type(part("nameInput"), "  Rosa Pink ");
  ASSERT_TRUE(tap("okBtn"));
  EXPECT_EQ(app.find(POPUP), nullptr) << "closed";
  EXPECT_EQ(closed.size(), 1u) << "ON_NEXT_UI with the popup";
  // OK leaves two versions of the name on the client: the player keeps the surrounding spaces for
  // the home screen, while the team record is trimmed at once, before the server's answer is
  // waited for.
  EXPECT_EQ(*player().name, "  Rosa Pink ") << "as typed";
  EXPECT_EQ(me().name, "Rosa Pink");
  EXPECT_EQ(text("Scene/Canvas/topBg/nameText"), "  Rosa Pink ");
  ASSERT_TRUE(settle());
  std::optional<MyTeam::UserInfo> onServer;
  // Asks the server again, so the check does not rest on the client's own copy. With no failure
  // callback, a failed request just leaves onServer empty.
  TeamManager::Instance()->GetUserInfo(TeamManager::Instance()->service(),
                                       [&](const MyTeam::UserInfo& info) { onServer = info; }, nullptr);
  ASSERT_TRUE(runUntil([&] { return onServer.has_value(); }));
  EXPECT_EQ(onServer->name, "Rosa Pink") << "trimmed on the server";
  // The listener holds a reference to the local list closed, so it is removed under the same key
  // it was added with.
  EventManager::Instance().RemoveEventListener(EventManager::ON_NEXT_UI, {nullptr, "test"});
}

TEST_F(NameSetingTest, ANameOfSpacesIsRefusedAndNothingIsSaved) {
  player().name = "Rosa";
  openProfile(25);
  // Three spaces trim down to nothing, which counts as an empty name.
  type(part("nameInput"), "   ");
  ASSERT_TRUE(tap("okBtn"));
  EXPECT_EQ(toast(), NameSeting::EMPTY_NAME);
  EXPECT_NE(app.find(POPUP), nullptr) << "still open";
  EXPECT_EQ(*player().name, "Rosa");
}

TEST_F(NameSetingTest, TheFirstOpeningAtLevelTwentyHasNoWayOutButOk) {
  openProfile(20);
  EXPECT_FALSE(part("closeBtn")->active());
  EXPECT_FALSE(part("cancelBtn")->active());
  EXPECT_EQ(part("okBtn")->position().x, 0) << "OK centred";
  app.tapAt({0, 560});  // the backdrop above the panel
  app.tapAt({-300, -560});
  app.advance(0.5f);
  EXPECT_NE(app.find(POPUP), nullptr) << "nothing else closes it";
  ASSERT_TRUE(tap("okBtn"));
  // OK stores this mark, and the mark, not the level, lifts the lock: the next opening is still at
  // level 20 yet shows both buttons.
  EXPECT_EQ(engine::Prefs::global().getInt(NameSeting::FIRST_CHANGE_NAME), 1);
  ASSERT_TRUE(app.tap("Scene/Canvas/topBg/icon"));
  app.advance(0.5f);
  EXPECT_TRUE(part("closeBtn")->active()) << "later openings at 20 may be closed";
  EXPECT_TRUE(part("cancelBtn")->active());
}

TEST_F(NameSetingTest, CancelLeavesEverythingAsItWas) {
  player().name = "Rosa";
  player().icon = 2;
  openProfile(25);
  // Moves the popup's avatar on from 2; the player's icon must still be 2 after Cancel.
  ASSERT_TRUE(tap("iconRight"));
  type(part("nameInput"), "Other");
  ASSERT_TRUE(tap("cancelBtn"));
  EXPECT_EQ(app.find(POPUP), nullptr);
  EXPECT_EQ(*player().name, "Rosa");
  EXPECT_EQ(player().icon, 2);
}

TEST_F(NameSetingTest, TheAvatarArrowsWrapAroundTheSevenAvatars) {
  // Avatars run from 0 to 6, so right from 6 gives 0 and left from 0 gives 6. The saved 15 has no
  // art and opens as 0, which is why one step right ends at 1 and not at 16.
  const struct {
    int32_t from;
    const char* arrow;
    int32_t to;
  } cases[] = {{6, "iconRight", 0}, {0, "iconLeft", 6}, {3, "iconRight", 4}, {15, "iconRight", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.arrow);
    player().icon = c.from;
    NameSeting& profile = openProfile(25);
    ASSERT_TRUE(tap(c.arrow));
    EXPECT_EQ(profile.icon, c.to);
    EXPECT_EQ(shownSprite("iconImage"), "team/teamPrfab/" + std::to_string(c.to));
    ASSERT_TRUE(tap("okBtn"));
    EXPECT_EQ(player().icon, c.to);
  }
}

TEST_F(NameSetingTest, AnAvatarWithoutArtShowsTheFirst) {
  player().icon = 15;  // old saves hold it
  NameSeting& profile = openProfile(25);
  EXPECT_EQ(profile.icon, 0);
  EXPECT_EQ(shownSprite("iconImage"), "team/teamPrfab/0");
  // The home screen draws the same fallback avatar 0 from a different sprite, with the txk_
  // prefix.
  EXPECT_EQ(app.find<engine::Image>("Scene/Canvas/topBg/icon")->sprite(), "team/teamPrfab/txk_0");
}

TEST_F(NameSetingTest, TheCoverArrowsStepThroughTheOwnedCardBacks) {
  // The list holds card back ids in the order the arrows follow; cardIndex is a place in it and
  // cardBgId the id found there. Back 3 sits at index 1, so right gives 2, right again wraps to 0,
  // and left wraps back to 2.
  player().haveCardbgList = std::vector<int32_t>{0, 3, 2};
  player().cardBgId = 3;
  NameSeting& profile = openProfile(25);
  EXPECT_EQ(profile.cardIndex, 1);
  ASSERT_TRUE(tap("coverRight"));
  EXPECT_EQ(shownSprite("coverImage"), "card/pai_bg2");
  ASSERT_TRUE(tap("coverRight"));
  EXPECT_EQ(profile.cardBgId, 0) << "from the last back to the first";
  ASSERT_TRUE(tap("coverLeft"));
  EXPECT_EQ(profile.cardBgId, 2);
  ASSERT_TRUE(tap("okBtn"));
  EXPECT_EQ(player().cardBgId, 2);

  // Opening the popup without a list writes {0} to the player. The back saved just before, 2, is
  // not in that list, and the arrow lands on 0.
  player().haveCardbgList.reset();
  ASSERT_TRUE(app.tap("Scene/Canvas/topBg/icon"));
  app.advance(0.5f);
  NameSeting& again = *app.find(POPUP)->getComponent<NameSeting>();
  EXPECT_EQ(player().haveCardbgList, std::vector<int32_t>{0}) << "no list: the first back is owned";
  ASSERT_TRUE(tap("coverRight"));
  EXPECT_EQ(again.cardBgId, 0) << "one back: the arrows keep it";
}

TEST_F(NameSetingTest, AnUnsupportedCharacterIsTakenBackWithOneTip) {
  player().name = "";
  openProfile(25);
  type(part("nameInput"), "ab#");
  EXPECT_EQ(app.find<engine::InputField>(std::string(POPUP) + "/bg/nameInput")->text(), "ab");
  // The text is put right immediately, but the tip is counted after one more frame.
  app.advanceFrames(1);
  EXPECT_EQ(tips(), 1);
  EXPECT_EQ(text("Scene/Canvas/Showtip/Text"), CheckInput::NOT_SUPPORTED);
  // Typed straight into the field, after the "ab" that was kept; both characters are refused while
  // the first tip is still showing.
  app.find<engine::InputField>(std::string(POPUP) + "/bg/nameInput")->typeText("é!");
  EXPECT_EQ(app.find<engine::InputField>(std::string(POPUP) + "/bg/nameInput")->text(), "ab");
  app.advanceFrames(1);
  EXPECT_EQ(tips(), 1) << "a tip already shown takes no second one";
}

TEST(CheckInputPattern, LettersDigitsAndSpacesOnly) {
  const struct {
    const char* text;
    bool passes;
  } cases[] = {{"Rosa 22", true}, {"ab#", false}, {"", false}, {"Blüte", false}, {"a_b", false}, {"   ", true}};
  // The pattern wants at least one character and lets spaces alone through. A name of spaces is
  // turned down later, by the trimmed check behind OK.
  for (const auto& c : cases) EXPECT_EQ(CheckInput::matches(c.text), c.passes) << c.text;
}

}  // namespace
