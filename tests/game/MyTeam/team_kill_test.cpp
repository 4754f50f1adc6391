// Nothing the team server did for the player is lost when the game is
// killed: a team made while the player had already gone on to a level keeps
// its leader and its price in the saves (read back with --dump-save), a help
// killed while its coin flies keeps its coins and the day's count, and a
// game killed right after its first login signs in as the same server
// player next time.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "support/server_process.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ScratchDir;
using testing_support::ServerProcess;

std::optional<nlohmann::json> dumpedSave(const std::string& path) {
  ChildProcess dump(PG_PATIENCE, {"--dump-save", path}, ChildProcess::Output::StdoutOnly);
  const std::string out = dump.rest();
  if (dump.wait() != 0) return std::nullopt;
  return nlohmann::json::parse(out, nullptr, false);
}

// Reads the child's lines until one holds `marker`; that line, or nothing.
std::optional<std::string> lineWith(ChildProcess& child, const std::string& marker) {
  while (auto line = child.line())
    if (line->find(marker) != std::string::npos) return line;
  return std::nullopt;
}

class TeamKill : public ::testing::Test {
 protected:
  ScratchDir scratch;
  ServerProcess server{{"--db", "sqlite:" + (scratch / "team.db"), "--create-db", "--access-log", "off"}};
  std::string url() const { return "http://127.0.0.1:" + std::to_string(server.port()) + "/social_app"; }
};

TEST_F(TeamKill, ATeamMadeWhileALevelStartedKeepsItsLeaderAndItsPrice) {
  ChildProcess game(PG_TEAM_KILL_CHILD, {url(), "create"}, ChildProcess::Output::StdoutOnly);
  ASSERT_TRUE(game.started());
  auto data = lineWith(game, "data ");
  ASSERT_TRUE(data);
  const std::string dir = data->substr(5);
  ASSERT_TRUE(lineWith(game, "created")) << "the team was never made";
  EXPECT_EQ(game.killNow(), -SIGKILL);

  auto player = dumpedSave(dir + "/game_data.fun");
  auto identity = dumpedSave(dir + "/UserConfig.save");
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(player && identity);
  EXPECT_EQ((*player)["coin"], 0) << "100 coins paid";
  EXPECT_GT((*identity)["userInfo"]["teamId"].get<int>(), 0);
  EXPECT_EQ((*identity)["userInfo"]["isLeader"], 1);
  EXPECT_EQ((*identity)["teamName"], "Moss Bank");
}

TEST_F(TeamKill, AHelpKilledWhileItsCoinFliesKeepsItsCoinsAndItsDay) {
  ChildProcess game(PG_TEAM_KILL_CHILD, {url(), "help"}, ChildProcess::Output::StdoutOnly);
  ASSERT_TRUE(game.started());
  auto data = lineWith(game, "data ");
  ASSERT_TRUE(data);
  const std::string dir = data->substr(5);
  ASSERT_TRUE(lineWith(game, "helped")) << "the help was never answered";
  EXPECT_EQ(game.killNow(), -SIGKILL);

  auto player = dumpedSave(dir + "/game_data.fun");
  auto identity = dumpedSave(dir + "/UserConfig.save");
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(player && identity);
  EXPECT_EQ((*player)["coin"], 150) << "the 50 coins are in before they land";
  EXPECT_EQ((*player)["todayHelps"], 1);
  EXPECT_EQ((*identity)["helpList"]["_size"], 1) << "the request is marked as helped";
}

TEST_F(TeamKill, AGameKilledAfterItsFirstLoginIsTheSamePlayerNextTime) {
  const std::vector<std::string> args = {"--headless", "--scene", "MainScene", "--level", "25", "--frames", "1000000",
                                         "--data-dir", scratch / "data", "--server-address", url()};
  std::string firstId;
  {
    ChildProcess first(PG_PATIENCE, args);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(lineWith(first, "获取token成功")) << "no login";
    EXPECT_EQ(first.killNow(), -SIGKILL);
  }
  ChildProcess second(PG_PATIENCE, args);
  auto seen = lineWith(second, "team page: player ");
  second.killNow();
  ASSERT_TRUE(seen);
  ChildProcess third(PG_PATIENCE, args);
  auto again = lineWith(third, "team page: player ");
  third.killNow();
  ASSERT_TRUE(again);
  auto idOf = [](const std::string& line) { return line.substr(line.find("player ") + 7, line.find(',') - line.find("player ") - 7); };
  EXPECT_EQ(idOf(*seen), idOf(*again));
  EXPECT_EQ(idOf(*seen), "2") << "the first player the server made (the robot is 1): no second account";
}

}  // namespace
