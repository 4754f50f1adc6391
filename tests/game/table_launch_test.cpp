#include "game/table_launch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "game/launch.h"
#include "game/state/data_manager.h"
#include "game/state/storage_util.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

// Writes the level as "Maps/map<n>" where the game finds it, without opening it.
void provideLevel(TableFixture& t, int n, const MapData& map) {
  t.levels.write("Maps/map" + std::to_string(n) + ".json", mapDataToJson(map).dump());
  auto roots = engine::Resources::global().roots();
  roots.insert(roots.begin(), t.levels.root());
  engine::Resources::global().setRoots(roots);
}

TEST(TableLaunch, AutoplayPlaysTheLevelAndPrintsOneJsonLine) {
  TableFixture t;
  // One 4 on a 5: a single play wins.
  provideLevel(t, 8, level({card(0, 4, CardColor::Club, 0, 0)}, 2, {fixedDraw(1, CardColor::Heart, 5)}));
  LaunchOptions options;
  options.level = 8;
  options.autoplay = true;
  testing::internal::CaptureStdout();
  EXPECT_EQ(launch(t.app.app(), options), std::nullopt);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("{\"level\":8,\"won\":true,\"cardsLeft\":0,\"draws\":0,\"matches\":1,", 0), 0u) << out;
  EXPECT_NE(out.find("\"nextLevel\":9}"), std::string::npos) << out;  // through the win popup
  EXPECT_EQ(out.back(), '\n');
  EXPECT_TRUE(RunState::values.dryRun);
  EXPECT_EQ(StorageUtil::LoadData().curlevel, 1);  // a test run leaves the save file alone
  EXPECT_EQ(StorageUtil::LoadData().coin, 0);
}

// A fresh folder stays empty: no save, no preferences, no statistics.
TEST(TableLaunch, ATestRunWritesNothingToTheDataFolder) {
  TableFixture t;
  LaunchOptions options;
  options.level = 7;
  options.autoplay = true;
  testing::internal::CaptureStdout();
  EXPECT_EQ(launch(t.app.app(), options), std::nullopt);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("\"won\":true"), std::string::npos) << out;
  EXPECT_GT(DataManager::GetGameData().coin, 0) << "the win paid, in memory";
  EXPECT_TRUE(std::filesystem::is_empty(t.app.dataDir()));
}

// A level file by path is played at its own level number, or at --level's.
TEST(TableLaunch, ALevelFileIsPlayedFromItsPath) {
  struct Case {
    std::optional<int> level;
    int played;
  };
  for (const Case c : {Case{std::nullopt, 40}, Case{7, 7}}) {
    TableFixture t;
    MapData map = level({card(0, 4, CardColor::Club, 0, 0)}, 2, {fixedDraw(1, CardColor::Heart, 5)});
    map.level = 40;
    t.levels.write("ice.json", mapDataToJson(map).dump());
    LaunchOptions options;
    options.levelFile = t.levels.root() + "/ice.json";
    options.level = c.level;
    options.autoplay = true;
    options.balloons = true;
    testing::internal::CaptureStdout();
    EXPECT_EQ(launch(t.app.app(), options), std::nullopt);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("{\"level\":" + std::to_string(c.played) + ",\"won\":true,", 0), 0u) << out;
    EXPECT_TRUE(ConstValue::OpenDiamondGame);
    // Through the result a test run opens the table again, on the same file.
    ASSERT_NE(ConstValue::gameControl, nullptr);
    EXPECT_EQ(ConstValue::gameControl->mapName, options.levelFile);
  }
}

TEST(TableLaunch, ABadLevelFileGivesTheParsersErrorNamingIt) {
  TableFixture t;
  t.levels.write("broken.json", "{\"level\": 3, \"stars\": []}");
  struct Case {
    std::string file;
    const char* says;
  };
  const Case cases[] = {
      {t.levels.root() + "/broken.json", "drawCardSize is missing"},
      {t.levels.root() + "/absent.json", "cannot be read"},
  };
  for (const Case& c : cases) {
    LaunchOptions options;
    options.levelFile = c.file;
    options.autoplay = true;
    const auto error = launch(t.app.app(), options);
    ASSERT_TRUE(error) << c.file;
    EXPECT_EQ(error->rfind(c.file + ": ", 0), 0u) << *error;
    EXPECT_NE(error->find(c.says), std::string::npos) << *error;
  }
}

TEST(TableLaunch, ASessionNeedsTheBotAndOpensTheStartScreen) {
  TableFixture t;
  LaunchOptions options;
  options.session = 3;
  EXPECT_EQ(launch(t.app.app(), options), "--session needs --autoplay");
  LaunchOptions plain;
  EXPECT_EQ(launch(t.app.app(), plain), std::nullopt);
  EXPECT_EQ(t.app.app().scenes().queuedName(), "StartScene") << "the default scene";
}

TEST(TableLaunch, AChallengeRunNeedsTheBotAndOpensTheTrack) {
  TableFixture t;
  LaunchOptions options;
  options.challenge = 3;
  EXPECT_EQ(launch(t.app.app(), options), "--challenge needs --autoplay");
  options.autoplay = true;
  options.session = 2;
  EXPECT_NE(launch(t.app.app(), options), std::nullopt) << "one run at a time";
  options.session.reset();
  options.frames = 1;  // the run goes on frame by frame
  EXPECT_EQ(launch(t.app.app(), options), std::nullopt);
  EXPECT_EQ(t.app.app().scenes().queuedName(), "ChallengeLevel");
}

// The coins are the test run's own: spent in memory, the save file untouched.
TEST(TableLaunch, ATestRunsCoinsPayTheBotsBoostersInMemoryOnly) {
  TableFixture t;
  // A 7 on a 2 with no pile left: stuck at once, the bot buys the
  // cheapest booster that helps, +5 at 250 coins (a wild costs 1000 here).
  provideLevel(t, 9, level({card(0, 7, CardColor::Club, 0, 0)}, 1, {fixedDraw(0, CardColor::Heart, 2)}));
  DataManager::GetGameData().freeAdd5 = true;  // the tutorial's free +5 is used up
  LaunchOptions options;
  options.level = 9;
  options.autoplay = true;
  options.boosters = true;
  options.coins = 5000;
  testing::internal::CaptureStdout();
  EXPECT_EQ(launch(t.app.app(), options), std::nullopt);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("\"won\":true"), std::string::npos) << out;
  EXPECT_NE(out.find("\"boosters\":{\"undo\":0,\"wild\":0,\"add5\":1},\"coinsSpent\":250"), std::string::npos) << out;
  EXPECT_EQ(table_test::savedGameData()["coin"], 0) << "the save file as it was before the run";
}

// On the table and on any other screen alike.
TEST(TableLaunch, BoostersAreForTheBot) {
  for (const char* scene : {"GameScene", "StartScene"}) {
    TableFixture t;
    LaunchOptions options;
    options.scene = scene;
    options.level = 3;
    options.boosters = true;
    EXPECT_EQ(launch(t.app.app(), options), "--boosters is for the bot: add --autoplay") << scene;
    EXPECT_TRUE(t.app.app().scenes().queuedName().empty()) << scene;
  }
}

// A session starts from the start screen with the coins given.
TEST(TableLaunch, CoinsGoIntoTheSaveBeforeTheStartScreenToo) {
  TableFixture t;
  LaunchOptions options;
  options.scene = "StartScene";
  options.coins = 1234;
  EXPECT_EQ(launch(t.app.app(), options), std::nullopt);
  EXPECT_EQ(t.app.app().scenes().queuedName(), "StartScene");
  EXPECT_EQ(table_test::savedGameData()["coin"], 1234);
}

TEST(TableLaunch, RefusesALevelOutOfRange) {
  TableFixture t;
  LaunchOptions options;
  options.level = 0;
  EXPECT_EQ(launch(t.app.app(), options), "--level must be 1 to 2400");
}

}  // namespace
