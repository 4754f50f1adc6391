// A new feature is one folder and one registration line. The feature made up
// here brings a home button with a badge, an entry check, a line on the win
// popup and an event listener, and plugs in through FeatureHost alone: it
// names no screen, and no screen names it.
#include "game/frame/feature_host.h"

#include <gtest/gtest.h>

#include <string>

#include "game/frame/home_screen.h"
#include "game/screens/win_layer.h"
#include "game/table/table_fixture.h"
#include "game/screens/home_fixture.h"
#include "game/screens/result_fixture.h"

namespace {

// What the made-up feature saw.
struct Seen {
  int entryChecks = 0;
  int taps = 0;
  int cardsCleared = 0;
  bool badge = true;
};
// Shared by every callback registered below, none of which captures anything, so each test resets
// it before it registers the feature.
Seen seen;

// The example feature's whole registration, as its register<Name> would be.
void registerExample(FeatureHost& host) {
  host.templates("example");
  // The button exists below level 6 too, but inactive; the badge rule is read from seen so that a
  // test can switch it.
  host.homeButton({.name = "exampleBtn",
                   .templateName = "Home/exampleBtn",
                   .slot = HomeSlot::Right2,
                   .unlockLevel = 6,
                   .badge = [] { return seen.badge; },
                   .onTap = [](HomeScreen&) { seen.taps += 1; }});
  // The check counts its runs and answers whether the button registered above is on the home
  // screen.
  host.entryCheck(HomeEntry::DailyOffer, [](HomeScreen& home) {
    seen.entryChecks += 1;
    return home.featureButton("exampleBtn") != nullptr;
  });
  // The line's text is made from the result when the popup opens: two stars give "x2".
  host.resultLine({.onWin = true,
                   .templateName = "Win/exampleLine",
                   .text = [](const LevelResult& result) { return "x" + std::to_string(result.stars); }});
  host.on<events::CardCleared>([](const events::CardCleared&) { seen.cardsCleared += 1; });
}

// The feature's own templates, in its own folder.
void writeExampleTemplates(TempAssets& assets) {
  // The dot is written inactive, so finding it active can only come from the badge rule.
  assets.write("templates/example/Home/exampleBtn.json", R"({"type": "Button", "size": [104, 104],
      "children": [{"name": "dot", "type": "Image", "size": [30, 30], "active": false}]})");
  assets.write("templates/example/Win/exampleLine.json", R"({"name": "exampleLine",
      "children": [{"name": "Text", "type": "Text", "size": [120, 40]}]})");
}

class ExampleFeatureOnHome : public home_test::HomeFixture {
 protected:
  // Templates and registration must both be in place before a test calls openHome, which builds
  // the button from them.
  void SetUp() override {
    seen = {};
    writeExampleTemplates(assets);
    registerExample(FeatureHost::Instance());
    writeMapList(0);
  }
};

TEST_F(ExampleFeatureOnHome, ItsButtonStandsInItsSlotWithItsBadgeAndTakesTaps) {
  player().curlevel = 7;
  openHome();
  engine::Node* button = ui("exampleBtn");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->active());
  EXPECT_EQ(button->position(), engine::Vec2(292, 288));
  EXPECT_TRUE(button->find("dot")->active()) << "the badge rule holds";
  // The tap goes by the full scene path, so it also proves that the button hangs under mainUi and
  // can be reached by input.
  EXPECT_TRUE(app.tap("Scene/Canvas/PageView/content/mapPage/mainUi/exampleBtn"));
  EXPECT_EQ(seen.taps, 1);
}

TEST_F(ExampleFeatureOnHome, ItsButtonWaitsForItsLevelAndItsBadgeForItsRule) {
  // This must be set after SetUp, which resets seen to a badge that shows, and before the home
  // screen opens.
  seen.badge = false;
  // Level 5 is one short of the unlock level, so the button is built but stays inactive.
  player().curlevel = 5;
  openHome();
  ASSERT_NE(ui("exampleBtn"), nullptr);
  EXPECT_FALSE(ui("exampleBtn")->active()) << "unlocked from level 6";
  EXPECT_FALSE(ui("exampleBtn/dot")->active());
}

TEST_F(ExampleFeatureOnHome, ItsEntryCheckRunsInItsPlaceOnTheFirstHomeScreenOnly) {
  player().curlevel = 7;
  openHome();
  EXPECT_EQ(seen.entryChecks, 1) << "the daily offer's step of the first home screen";
  // Loading the scene again builds a second home screen in the same run; the count has to stay at
  // 1.
  ASSERT_TRUE(app.loadScene(MainScene::NAME));
  app.advanceFrames(1);
  EXPECT_EQ(seen.entryChecks, 1) << "not again in the same run";
}

TEST(ExampleFeatureOnTheTable, ItsListenerHearsACardLeaveTheTable) {
  table_test::TableFixture t;
  seen = {};
  registerExample(FeatureHost::Instance());
  using namespace table_test;
  // The level holds a single card, so the one tap below clears exactly one card and the listener
  // must count 1.
  GameControl& gc = t.start(level({card(0, 4, CardColor::Club, 0, 0)}, 2, {fixedDraw(1, CardColor::Heart, 5)}), 12);
  ASSERT_TRUE(t.untilIdle());
  ASSERT_TRUE(t.tap(gc.gameCards()[0]));
  EXPECT_EQ(seen.cardsCleared, 1);
}

TEST(ExampleFeatureOnTheWinPopup, ItsLineShowsWhatItsRuleWrites) {
  result_test::ResultFixture t(12);
  seen = {};
  writeExampleTemplates(t.levels);
  // The templates were written after the fixture was built, so the cache is emptied to keep
  // earlier lookups from being served instead.
  engine::Resources::global().clearCache();
  registerExample(FeatureHost::Instance());
  // The 2 is the star count that the line's rule turns into its text.
  t.open<WinLayer>(WinResultPopup::TEMPLATE).setWinData(2, 10);
  ASSERT_NE(t.part("bg/exampleLine"), nullptr);
  EXPECT_EQ(t.text("bg/exampleLine/Text"), "x2");
}

}  // namespace
