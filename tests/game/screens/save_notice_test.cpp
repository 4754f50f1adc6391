// A save that could not be read as it was is never passed over in silence:
// the first screen up tells the player what happened to their progress.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/widgets.h"
#include "game/state/data_manager.h"
#include "game/state/save_notice.h"
#include "game/state/storage_util.h"
#include "home_fixture.h"

namespace {

class SaveNoticeOnHome : public home_test::HomeFixture {
 protected:
  void SetUp() override { writeMapList(1); }
  std::string toast() {
    auto* label = app.find<engine::Text>("Scene/Canvas/noadtxt2/bg/Text");
    return label ? label->text() : "";
  }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(app.dataDir() + "/" + name, std::ios::binary) << bytes;
  }
};

TEST_F(SaveNoticeOnHome, ARestoredSaveIsAnnouncedOnce) {
  GameData player;
  player.curlevel = 21;
  ASSERT_TRUE(StorageUtil::SaveData(player));
  ASSERT_TRUE(StorageUtil::SaveData(player));  // now also the previous generation
  RunState::end();
  writeFile("game_data.fun", std::string(500, '\x7f'));
  openHome();
  EXPECT_EQ(DataManager::GetGameData().curlevel, 21);
  EXPECT_EQ(toast(), SaveNotice::RESTORED);
  ASSERT_TRUE(app.loadScene(MainScene::NAME));
  app.advanceFrames(1);
  EXPECT_EQ(toast(), "") << "once";
}

TEST_F(SaveNoticeOnHome, AnUnreadableSaveIsAnnouncedWithTheCopyKept) {
  writeFile("game_data.fun", "torn");
  openHome();
  EXPECT_EQ(DataManager::GetGameData().curlevel, 1);
  EXPECT_EQ(toast(), SaveNotice::LOST);
}

}  // namespace
