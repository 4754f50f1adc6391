// Nothing a video pays is lost: the offer runs in a child process that is
// killed with SIGKILL the moment the offer reports that it has credited the
// video's reward, before its reward popup could show. The save files, read
// back with `patience --dump-save`, hold the reward and the day's count.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "game/state/storage_util.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "support/save_dump.h"

namespace {

using testing_support::ChildProcess;
using testing_support::dumpedSave;
using testing_support::ScratchDir;

void savePlayer(const std::string& dataDir, const GameData& player) {
  const std::string before = engine::Files::dataDir();
  engine::Files::setDataDir(dataDir);
  const bool saved = StorageUtil::SaveData(player);
  engine::Files::setDataDir(before);
  ASSERT_TRUE(saved);
}

void killWhenCredited(const std::vector<std::string>& args, const std::string& credited) {
  ChildProcess offer(PG_VIDEO_KILL_CHILD, args);
  ASSERT_TRUE(offer.started());
  bool seen = false;
  while (auto line = offer.line()) {
    if (line->find(credited) == std::string::npos) continue;
    seen = true;
    break;
  }
  ASSERT_TRUE(seen) << "the offer never printed \"" << credited << "\"";
  EXPECT_EQ(offer.killNow(), -SIGKILL) << "it was still running";
}

GameData playerOnLevel25() {
  GameData player;
  player.curlevel = 25;
  player.coin = 100;
  return player;
}

TEST(VideoKill, TheDailyVideosCoinsAndTheDaysCountAreKeptByAGameKilledBeforeItsPopup) {
  ScratchDir data;
  savePlayer(data.path(), playerOnLevel25());
  killWhenCredited({data.path(), "daily"}, "watchAd2: credited");
  const nlohmann::json player = dumpedSave(data / "game_data.fun");
  ASSERT_TRUE(player.is_object());
  EXPECT_EQ(player["coin"], 100 + 1000);
  const nlohmann::json timers = dumpedSave(data / "time_info_data.fun");
  ASSERT_TRUE(timers.is_object());
  EXPECT_EQ(timers["videoNum"], 1);
  EXPECT_EQ(timers["videoDay"], 61) << "2 March";
}

TEST(VideoKill, TheMapVideosRewardIsKeptByAGameKilledBeforeItsPopup) {
  ScratchDir data;
  savePlayer(data.path(), playerOnLevel25());
  killWhenCredited({data.path(), "map", "103"}, "watchAd: credited");
  const nlohmann::json player = dumpedSave(data / "game_data.fun");
  ASSERT_TRUE(player.is_object());
  EXPECT_EQ(player["tool_back"], 4);
}

}  // namespace
