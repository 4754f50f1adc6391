// A redeem code's payout is on disk the moment the server's yes is paid:
// the game killed right then (before the reward popup was ever drawn) keeps
// the coins and the code as used (read back with --dump-save) and no claim
// left unsettled, so opening the popup again pays nothing more.
#include <csignal>
#include <filesystem>
#include <fstream>

#include "code_fixture.h"
#include "support/child_process.h"
#include "support/save_dump.h"

namespace {

using namespace codes_test;
using testing_support::ChildProcess;
using testing_support::dumpSaveFile;
using testing_support::lineWith;

class CodesKill : public CodeFixture {};

TEST_F(CodesKill, AGameKilledRightAfterTheYesKeepsThePayoutAndTheReplayPaysNothingMore) {
  addCode("HARVEST", 5, {"1:250"});
  ChildProcess game(PG_CODES_KILL_CHILD, {baseUrl(), rose.id, rose.name, rose.token, "HARVEST"},
                    ChildProcess::Output::StdoutOnly);
  ASSERT_TRUE(game.started());
  auto data = lineWith(game, "data ");
  auto coins = lineWith(game, "coins ");
  ASSERT_TRUE(data && coins);
  const std::string dir = data->substr(5);
  const int32_t before = std::stoi(coins->substr(6));
  const bool paid = lineWith(game, "paid").has_value();
  EXPECT_EQ(game.killNow(), -SIGKILL);
  ASSERT_TRUE(paid) << "no payout";

  auto player = dumpSaveFile(dir + "/game_data.fun");
  auto time = dumpSaveFile(dir + "/time_info_data.fun");
  ASSERT_TRUE(player && time);
  EXPECT_EQ((*player)["coin"], before + 250);
  const auto& used = (*time)["exchangeCodeList"];
  EXPECT_EQ(used["_size"], 1);
  EXPECT_EQ(used["_items"][0], "HARVEST");

  // The same device again: its files, the popup opened once more.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    std::filesystem::copy(entry.path(), app->dataDir(), std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove_all(dir);
  DataManager::forget();
  TimeManger::forget();
  engine::Prefs::global().load();
  EXPECT_FALSE(CodeClaims::pending(rose.id)) << "settled before the popup";
  CodeExchangeLayer* layer = open();
  ASSERT_TRUE(runUntil([&] { return !layer->isTouch; }));
  EXPECT_EQ(Wallet::balance(Currency::Coin), before + 250);
  EXPECT_EQ(serverTimes("HARVEST"), 4);
}

}  // namespace
