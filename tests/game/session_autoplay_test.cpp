#include "game/session_autoplay.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/device_region.h"
#include "game/table/rules/game_config.h"
#include "screens/home_fixture.h"

namespace {

using home_test::HomeFixture;

class SessionTest : public HomeFixture {
 protected:
  explicit SessionTest(uint64_t seed = 1) : HomeFixture(HeadlessOptions{.seed = seed}) {
    DeviceRegion::setOverride("US");
    writeMapList(0, {0, 0, 1});  // level 3's button pays 200 coins
  }
  // Runs the session frame by frame until `until` holds or it ends.
  template <class Until>
  void runUntil(SessionAutoplay& session, Until until) {
    while (session.step(app.app()) && !until()) app.advanceFrames(1);
  }
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    std::istringstream in(output.str());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  std::ostringstream output;
};

TEST_F(SessionTest, TheWholeLoopFromAFirstStartToTheSecondLevelsReward) {
  SessionAutoplay session(2, false, output);
  ASSERT_TRUE(app.loadScene(StartScene::NAME));
  runUntil(session, [&] { return session.levelsPlayed() == 1; });
  ASSERT_EQ(session.levelsPlayed(), 1) << output.str();
  EXPECT_EQ(app.app().scenes().currentName(), MainScene::NAME);
  EXPECT_EQ(player().curlevel, 2) << "level 1 went straight from the start screen into the game";

  player().coin = 1000;  // enough for level 2 without a life
  DataManager::SetGameData();
  session.run(app.app());
  EXPECT_EQ(session.stopReason(), "");
  const auto printed = lines();
  ASSERT_EQ(printed.size(), 3u) << output.str();
  EXPECT_EQ(printed[1].rfind(R"({"level":2,"won":true,"stars":3,"coinsBefore":1000,"coinsAfter":)", 0), 0u) << printed[1];
  EXPECT_NE(printed[1].find(R"("mapReward":1)"), std::string::npos) << printed[1];
  EXPECT_NE(printed[2].find(R"("levels":2,"won":2,"lost":0)"), std::string::npos) << printed[2];
  // The start's 1000 coins spent; the win popup's three stars, clear bonus and
  // coins won in play (the win's own 5 at least); the map button's 200.
  const int32_t coinsAfter = nlohmann::json::parse(printed[1])["coinsAfter"];
  EXPECT_GE(coinsAfter, 150 + GameConfig::getClearByLv(2) + 5 + 200);

  // The files hold the new state, not only the live record.
  DataManager::forget();
  const GameData& saved = DataManager::GetGameData();
  EXPECT_EQ(saved.curlevel, 3);
  EXPECT_EQ(saved.coin, coinsAfter);
}

TEST_F(SessionTest, ASessionWithoutLivesOrCoinsStopsWithTheReason) {
  player().curlevel = 2;  // a returning player who has spent the starting coins
  DataManager::SetGameData();
  SessionAutoplay session(30, false, output);
  ASSERT_TRUE(app.loadScene(StartScene::NAME));
  session.run(app.app());
  EXPECT_EQ(session.levelsPlayed(), 0);
  EXPECT_EQ(session.stopReason(), "out of lives and coins: level 2 costs 1000 coins, 0 held");
  EXPECT_NE(lines().back().find(R"("stopped":"out of lives and coins)"), std::string::npos) << output.str();
}

// A level nobody can win (one card, and a pile of one card that never plays
// on it): the session plays it again and again, then stops with the reason.
TEST_F(SessionTest, ASessionThatKeepsLosingStopsWithTheReason) {
  using namespace table_test;
  write("Maps/map2.json",
        mapDataToJson(level({card(0, 4, CardColor::Club, 0, 0)}, 1, {fixedDraw(0, CardColor::Heart, 9)})).dump());
  player().curlevel = 2;
  player().coin = 100000;
  DataManager::SetGameData();
  SessionAutoplay session(2, false, output);
  ASSERT_TRUE(app.loadScene(StartScene::NAME));
  session.run(app.app());
  EXPECT_EQ(session.levelsPlayed(), 8) << output.str();
  EXPECT_EQ(session.stopReason(), "lost too often: 8 levels played for 0 won");
  EXPECT_EQ(player().curlevel, 2);
}

// A fresh data folder played from the start screen until level 35 is won
// (the bot gives a few levels up and plays them again):
// the game's own levels where it has them, one-card levels for the rest, the
// first two map scenes with a few rewards and the first scene's chest.
struct LoopRun {
  std::string lines;
  std::string stop;
  GameData data;
  TimeInfo timers;
};

LoopRun playTheFirstThirtyFive(uint64_t seed) {
  LoopRun run;
  engine::log::ScopedQuiet quiet;
  HeadlessApp app(HeadlessOptions{.seed = seed});
  TempAssets assets;
  std::vector<int> firstScene(20, 0);
  firstScene[2] = 1;    // level 3: 200 coins
  firstScene[6] = 5;    // level 7: a life
  firstScene[19] = 10;  // level 20: the scene's chest
  assets.write("data/lv_da_1_20.json", home_test::mapListText(0, firstScene));
  assets.write("data/lv_da_21_50.json", home_test::mapListText(1, {0, 0, 0, 0, 0, 4}));  // level 25: a wild card
  for (int n = 13; n <= 60; ++n) {
    if (n == 15 || n == 30) continue;  // the game's own
    using namespace table_test;
    assets.write("Maps/map" + std::to_string(n) + ".json",
                 mapDataToJson(level({card(0, 4, CardColor::Club, 0, 0)}, 2, {fixedDraw(1, CardColor::Heart, 5)})).dump());
  }
  auto roots = engine::Resources::global().roots();
  roots.insert(roots.begin(), assets.root());
  engine::Resources::global().setRoots(roots);
  DeviceRegion::setOverride("US");
  std::ostringstream out;
  SessionAutoplay session(60, false, out);
  EXPECT_TRUE(app.loadScene(StartScene::NAME));
  while (session.step(app.app()) && DataManager::GetGameData().curlevel <= 35) app.advanceFrames(1);
  run.lines = out.str();
  run.stop = session.stopReason();
  DataManager::forget();
  TimeManger::forget();
  run.data = DataManager::GetGameData();
  run.timers = TimeManger::GetTimeInfo();
  return run;
}

TEST(SessionLoop, LevelsOneToThirtyFiveFromAFreshFolderThroughTutorialsStreakAndRewards) {
  const LoopRun first = playTheFirstThirtyFive(7);
  ASSERT_EQ(first.stop, "") << first.lines;
  EXPECT_EQ(first.data.curlevel, 36) << first.lines;
  EXPECT_NE(first.lines.find(R"({"level":1,"won":true,"stars":3,"coinsBefore":0,"coinsAfter":8000,)"), std::string::npos)
      << "the starting gift of level 2 came with the first return home";
  EXPECT_TRUE(first.timers.gradePaster) << "the album step of level 13 ran";
  EXPECT_EQ(first.timers.mapIndex, 1) << "the scene chest of level 20 opened the next scene";
  EXPECT_GE(first.timers.winCount, 1) << "the streak started past level 31 and counted its steps\n" << first.lines;
  EXPECT_NE(first.timers.winStreakTime, -1);

  const LoopRun again = playTheFirstThirtyFive(7);
  EXPECT_EQ(again.lines, first.lines) << "the same seed gives the same lines";
}

TEST(SessionReplay, TheSameSeedGivesTheSameLines) {
  std::string runs[2];
  for (int run = 0; run < 2; ++run) {
    std::ostringstream out;
    {
      engine::log::ScopedQuiet quiet;
      HeadlessApp app(HeadlessOptions{.seed = 42});
      TempAssets assets;
      assets.write("data/lv_da_1_20.json", home_test::mapListText(0, {0, 1, 5, 0, 2}));
      auto roots = engine::Resources::global().roots();
      roots.insert(roots.begin(), assets.root());
      engine::Resources::global().setRoots(roots);
      DeviceRegion::setOverride("US");
      DataManager::GetGameData().coin = 100000;
      DataManager::SetGameData();
      SessionAutoplay session(4, false, out);
      ASSERT_TRUE(app.loadScene(StartScene::NAME));
      session.run(app.app());
      EXPECT_EQ(session.levelsPlayed(), 4) << out.str() << session.stopReason();
    }
    runs[run] = out.str();
  }
  EXPECT_FALSE(runs[0].empty());
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
