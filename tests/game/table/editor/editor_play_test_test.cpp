// A play-test of the editor's board: the board is played on the game screen
// and comes back intact, and whatever the test run did to the player's
// records (coins, boosters) is neither kept nor ever written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/core/file_sync.h"
#include "engine/core/files.h"
#include "game/frame/wallet.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/editor/editor_history.h"
#include "game/table/editor/editor_play_test.h"
#include "game/table/game_control.h"
#include "game/table/game_scene.h"
#include "tools/levelgen/level_file.h"
#include "editor_fixture.h"

namespace {

namespace fs = std::filesystem;

// Every file of the data folder and its bytes.
// The data folder's records (their previous generations follow each save, so they are left out).
std::map<std::string, std::string> dataFiles() {
  engine::FileSync::waitUntilIdle();
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(engine::Files::dataDir()))
    if (entry.is_regular_file() && entry.path().extension() != ".prev")
      files[entry.path().string()] = *readTextFile(entry.path().string());
  return files;
}

class EditorPlayTestRun : public editor_test::EditorFixture {
 protected:
  void SetUp() override {
    GameData& data = DataManager::GetGameData();
    data.coin = 500;
    data.tool_wild = 2;
    data.curlevel = 7;
    DataManager::SetGameData();
    TimeManger::SetTimeInfo();
    board().newBoard(60);
    for (float x : {-200.0f, 0.0f, 200.0f}) {
      board().addCard();
      board().setPosition(board().document().count(), x, 100);
    }
    board().setDrawCardSize(10);
    open();
  }
  // Plays the board and lets the deal end.
  GameControl& play() {
    EXPECT_TRUE(press("panel/filePanel/playBtn"));
    app.advanceFrames(1);
    EXPECT_EQ(app.app().scenes().currentName(), GameScene::NAME);
    EXPECT_TRUE(ConstValue::gameControl);
    app.advance(4);
    return *ConstValue::gameControl;
  }
};

TEST_F(EditorPlayTestRun, TheBoardIsPlayedAndComesBackIntactWithTheRecordsAsTheyWere) {
  const EditorDocument before = board().document();
  const auto files = dataFiles();
  GameControl& gc = play();
  EXPECT_EQ(gc.cardsLeft(), 3);
  EXPECT_EQ(gc.curLevel, 60);
  EXPECT_TRUE(RunState::values.dryRun);
  // What a test run changes: a booster used, coins won.
  gc.onWildClick();
  EXPECT_EQ(DataManager::GetGameData().tool_wild, 1);
  Wallet::credit(Currency::Coin, 100, WalletSource::LevelWin);
  EXPECT_EQ(DataManager::GetGameData().coin, 600);

  key(SDLK_ESCAPE);
  app.advanceFrames(1);
  ASSERT_EQ(app.app().scenes().currentName(), EditorScene::NAME);
  EXPECT_TRUE(board().document() == before);
  EXPECT_EQ(editor().gameCardNodeList.size(), 3u);
  EXPECT_EQ(DataManager::GetGameData().coin, 500);
  EXPECT_EQ(DataManager::GetGameData().tool_wild, 2);
  EXPECT_EQ(DataManager::GetGameData().curlevel, 7);
  EXPECT_FALSE(RunState::values.dryRun);
  EXPECT_TRUE(GameControl::levelFile.empty());
  // A later save writes the records as they were.
  DataManager::SetGameData();
  TimeManger::SetTimeInfo();
  EXPECT_EQ(dataFiles(), files);
}

TEST_F(EditorPlayTestRun, TheLevelsEndLeadsBackToTheEditor) {
  GameControl& gc = play();
  gc.leaveLevel();
  app.advance(1);
  EXPECT_EQ(app.app().scenes().currentName(), EditorScene::NAME);
  EXPECT_FALSE(EditorPlayTest::running());
  EXPECT_TRUE(RunState::values.testRunReturnScene.empty());
}

TEST_F(EditorPlayTestRun, ABoardTheGameCannotPlayStaysInTheEditor) {
  board().newBoard(60);
  editor().refresh();
  ASSERT_TRUE(press("panel/filePanel/playBtn"));
  app.advanceFrames(1);
  EXPECT_EQ(app.app().scenes().currentName(), EditorScene::NAME);
  EXPECT_EQ(editor().status(), "Cannot play: the board: gameCardList is empty, a level needs at least one card");
  EXPECT_FALSE(EditorPlayTest::running());
}

}  // namespace
