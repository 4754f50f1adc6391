#include "game/table_launch.h"

#include <gtest/gtest.h>

#include "game/launch.h"
#include "game/table/card_kinds.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

TEST(TableLaunch, AutoplayPlaysTheLevelAndPrintsOneJsonLine) {
  TableFixture t;
  // One 4 on a 5: a single play wins.
  t.levels.write("Maps/map8.json",
                 mapDataToJson(level({card(0, 4, CardColor::Club, 0, 0)}, 2, {fixedDraw(1, CardColor::Heart, 5)})).dump());
  auto roots = engine::Resources::global().roots();
  roots.insert(roots.begin(), t.levels.root());
  engine::Resources::global().setRoots(roots);
  LaunchOptions options;
  options.level = 8;
  options.autoplay = true;
  testing::internal::CaptureStdout();
  EXPECT_EQ(launch(t.app.app(), options), std::nullopt);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("{\"level\":8,\"won\":true,\"cardsLeft\":0,\"draws\":0,\"matches\":1,", 0), 0u) << out;
  EXPECT_EQ(out.back(), '\n');
  EXPECT_TRUE(GameControl::isTestRun);
  GameControl::isTestRun = false;
}

TEST(TableLaunch, RefusesALevelOutOfRange) {
  TableFixture t;
  LaunchOptions options;
  options.level = 0;
  EXPECT_EQ(launch(t.app.app(), options), "--level must be 1 to 2400");
}

}  // namespace
