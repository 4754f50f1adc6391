// Nothing the missions or the album pay is lost to a game closed in the
// middle of showing it: a child run of this test program pays, lets the
// animation start, tells where its save is and is killed with SIGKILL. The
// files, read back with `patience --dump-save`, hold every payout.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/features/album/paster_manager.h"
#include "game/features/album/recovery_layer.h"
#include "game/frame/utils.h"
#include "missions/missions_fixture.h"
#include "support/child_process.h"
#include "support/save_dump.h"

namespace {

using missions_test::mission;
using missions_test::MissionsFixture;
using testing_support::ChildProcess;
using testing_support::dumpedSave;
using testing_support::stickerCopiesIn;

constexpr const char* SAVE_DIR_LINE = "payout kill save: ";
constexpr const char* MOMENT = "PG_KILL_MOMENT";
constexpr int32_t LIVES = 3;
constexpr int32_t COINS = 700;

class PayoutKillChild : public MissionsFixture {
 protected:
  void holdStill() {
    std::cout << SAVE_DIR_LINE << app.dataDir() << std::endl;
    for (;;) pause();
  }
};

// The child half (disabled, so that it runs only when the parent asks for it).
TEST_F(PayoutKillChild, DISABLED_PaysAndWaitsToBeKilled) {
  const char* moment = std::getenv(MOMENT);
  if (!moment) GTEST_SKIP() << "run by the kill test only";
  const std::string at = moment;
  player().coin = COINS;
  player().life = LIVES;
  DataManager::SetGameData();
  if (at == "slot2" || at == "pack") {
    today({mission(1, 0, at == "pack"), mission(8, 0), mission(12, 0, at == "slot2")}, at == "pack" ? 3 : 0);
    openHome();
    Utils::instantiateOnCanvas(TaskPage::TEMPLATE);
    // The life's flight (0.5 s to 1.5 s), or the pack icon's turn (1.4 s to 2.2 s).
    app.advance(at == "slot2" ? 0.9f : 1.8f);
    ASSERT_EQ(opened("pasterReward"), 0);
  } else if (at == "album") {
    for (auto& page : PasterManager::GetPasters())
      for (Paster& p : page) p.num = 1;
    PasterManager::SavePasterList();
    openHome();
    ASSERT_TRUE(app.tap("Scene/Canvas/bottomBg/tab3"));
    app.advance(0.8f);  // of the 1.6 s before the reward popup
    ASSERT_EQ(opened("reward"), 0);
  } else {
    timers().recoveryStar = 30;
    PasterManager::GetPasters()[2][11].num = 4;
    PasterManager::SavePasterList();
    openHome();
    Utils::instantiateOnCanvas(RecoveryLayer::TEMPLATE);
    app.advance(0.5f);
    ASSERT_TRUE(app.tap("Scene/Canvas/recoverlayer/bg/recoveryBtn"));
    app.advance(0.1f + 0.02f * 15 + 0.25f);  // inside the 0.5 s before the reward popup
    ASSERT_EQ(opened("recoverlayer"), 1);
  }
  holdStill();
}

// Runs the child to `moment`, kills it and returns its data folder ("" when it did not get there).
std::string killedAt(const std::string& moment) {
  setenv(MOMENT, moment.c_str(), 1);
  ChildProcess child("/proc/self/exe",
                     {"--gtest_filter=PayoutKillChild.DISABLED_PaysAndWaitsToBeKilled", "--gtest_also_run_disabled_tests"},
                     ChildProcess::Output::StdoutOnly);
  unsetenv(MOMENT);
  std::string dir;
  while (auto line = child.line()) {
    if (line->rfind(SAVE_DIR_LINE, 0) != 0) continue;
    dir = line->substr(std::string(SAVE_DIR_LINE).size());
    break;
  }
  return child.killNow() == -SIGKILL ? dir : "";
}

TEST(PayoutKill, EveryPayoutOutlivesAGameKilledWhileItIsShown) {
  {
    SCOPED_TRACE("the third slot's life in flight");
    const std::string dir = killedAt("slot2");
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dumpedSave(dir + "/game_data.fun")["life"], LIVES + 1);
    EXPECT_EQ(dumpedSave(dir + "/time_info_data.fun")["completeMissionNum"], 1);
    EXPECT_EQ(dumpedSave(dir + "/task_data.fun")["_items"][2]["finish"], true);
    std::filesystem::remove_all(dir);
  }
  {
    SCOPED_TRACE("the pack icon turning");
    const std::string dir = killedAt("pack");
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(stickerCopiesIn(dumpedSave(dir + "/paster_data.fun")), 5) << "the fourth claim's pack";
    const nlohmann::json timers = dumpedSave(dir + "/time_info_data.fun");
    EXPECT_EQ(timers["packetLv"], 1);
    EXPECT_EQ(timers["completeMissionNum"], 4);
    std::filesystem::remove_all(dir);
  }
  {
    SCOPED_TRACE("the album reward's 1.6 s");
    const std::string dir = killedAt("album");
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dumpedSave(dir + "/game_data.fun")["coin"], COINS + 1000000);
    EXPECT_EQ(dumpedSave(dir + "/time_info_data.fun")["bigReward"], true);
    std::filesystem::remove_all(dir);
  }
  {
    SCOPED_TRACE("the recycling's 0.5 s");
    const std::string dir = killedAt("recycle");
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dumpedSave(dir + "/game_data.fun")["life"], LIVES + 1);
    EXPECT_EQ(dumpedSave(dir + "/time_info_data.fun")["recoveryStar"], 5);
    EXPECT_EQ(stickerCopiesIn(dumpedSave(dir + "/paster_data.fun")), 1) << "the duplicates recycled";
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
