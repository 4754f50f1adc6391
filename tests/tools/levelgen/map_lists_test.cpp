// The level-map lists: one entry per button of the scene that reads the
// file, a scene chest on every scene's last button, hard buttons where the
// levels are tuned hard, and rewards the map knows.
#include "tools/levelgen/map_lists.h"

#include <gtest/gtest.h>

#include <set>

#include "game/screens/map_scenes.h"

namespace {

// The result points into the caller's vector, so that vector must stay alive and unchanged while
// the pointer is used. An unknown name gives nullptr.
const MapListFile* fileNamed(const std::vector<MapListFile>& files, const std::string& name) {
  for (const MapListFile& f : files)
    if (f.name == name) return &f;
  return nullptr;
}

TEST(MapLists, SixteenFilesOneEntryPerButtonOfEveryScene) {
  const auto files = mapListFiles();
  // Scenes may share a file, so the number of files is pinned here separately from
  // MapScenes::COUNT.
  EXPECT_EQ(files.size(), 16u);
  for (int s = 0; s < MapScenes::COUNT; ++s) {
    const MapScene& scene = MapScenes::all()[static_cast<size_t>(s)];
    const MapListFile* file = fileNamed(files, scene.dataFile);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer and the test has
    // to stop here when no file carries the scene's name.
    ASSERT_NE(file, nullptr) << scene.dataFile;
    EXPECT_EQ(static_cast<int32_t>(file->list.list.size()), scene.buttons()) << "scene " << s;
  }
  EXPECT_EQ(fileNamed(files, "lv_da_801_1000")->scenes, (std::vector<int>{14, 15}));
  EXPECT_EQ(fileNamed(files, "lv_da_1201_1300")->scenes.size(), 12u);
}

TEST(MapLists, EveryScenesLastButtonHoldsTheChestAndNoOtherDoes) {
  for (const MapListFile& f : mapListFiles()) {
    const auto& list = f.list.list;
    EXPECT_EQ(list.back().rewardType, MapReward::SceneChest) << f.name;
    // The bound is written as k + 1 < size() to leave out the last button without subtracting from
    // an unsigned size.
    for (size_t k = 0; k + 1 < list.size(); ++k) EXPECT_NE(list[k].rewardType, MapReward::SceneChest) << f.name << " " << k;
  }
}

TEST(MapLists, RewardsAreTheKindsTheMapPays) {
  // A set keeps one copy of each reward code, so an unknown code is reported once and not for
  // every button that uses it.
  std::set<int32_t> seen;
  for (const MapListFile& f : mapListFiles())
    for (const LvData& d : f.list.list) seen.insert(d.rewardType);
  for (int32_t r : seen) {
    // Codes 8, 9 and 11 to 99 fail here, as does anything below 0 or above 105.
    const bool known = (r >= 0 && r <= 7) || r == 10 || (r >= 100 && r <= 105);
    EXPECT_TRUE(known) << r;
  }
  for (int32_t wanted : {MapReward::Coins, MapReward::Add5, MapReward::Undo, MapReward::Wild, MapReward::Life,
                         MapReward::SpinWheel, MapReward::Flower, MapReward::DailyVideo, MapReward::FirstSingleVideo})
    EXPECT_TRUE(seen.count(wanted)) << "reward " << wanted << " appears somewhere";
}

// A level is hard exactly where its own scene's button says so, also for the
// scenes that share a file, and a hard button is never the first or the last.
TEST(MapLists, HardButtonsAgreeWithTheLevelsOfEverySceneReadingTheFile) {
  int hard = 0;
  for (const MapListFile& f : mapListFiles()) {
    const auto& list = f.list.list;
    EXPECT_EQ(list.front().difficulty, 0) << f.name;
    EXPECT_EQ(list.back().difficulty, 0) << f.name;
    for (int s : f.scenes)
      for (size_t k = 1; k < list.size(); ++k) {
        // Button k stands for level first + k. The loop starts at 1 because a scene can open on
        // the level that ended the scene before it: level 21 is button 1 of scene 1, so button 0
        // there is level 20, which belongs to scene 0.
        const int32_t level = MapScenes::all()[static_cast<size_t>(s)].first + static_cast<int32_t>(k);
        EXPECT_EQ(list[k].difficulty == 1, isHardLevel(level)) << f.name << " scene " << s << " level " << level;
      }
    // A file read by several scenes is added once here, while the loop below counts each level of
    // the game, so the two totals need their own bounds.
    for (const LvData& d : list) hard += d.difficulty;
  }
  EXPECT_GT(hard, 100);
  int hardLevels = 0;
  for (int32_t level = 1; level <= MAP_LEVEL_COUNT; ++level) hardLevels += isHardLevel(level);
  EXPECT_GT(hardLevels, 200);
  EXPECT_LT(hardLevels, 300);
  EXPECT_FALSE(isHardLevel(20)) << "the first scene has none";
}

TEST(MapLists, TheTextIsWhatTheMapsParserReads) {
  const MapListFile first = mapListFiles().front();
  // A round trip: the list is written as text and read back by the parser. Index 4 holding lv 5
  // shows that lv counts from 1 while the list counts from 0.
  const auto parsed = parseLvDataList(mapListText(first.list), "data/lv_da_1_20");
  ASSERT_TRUE(parsed) << parsed.error;
  ASSERT_EQ(parsed.value->list.size(), 20u);
  EXPECT_EQ(parsed.value->list[19].rewardType, MapReward::SceneChest);
  EXPECT_EQ(parsed.value->list[4].lv, 5);
}

// Levels 20 and 21 pin the border between two scenes: 20 is still the last button of scene 0, and
// 21 is already button 1 of scene 1, not button 0.
TEST(MapScenes, ALevelIsPlayedFromTheSceneWhoseEndItHasNotPassed) {
  EXPECT_EQ(sceneOfLevel(1), 0);
  EXPECT_EQ(sceneOfLevel(20), 0);
  EXPECT_EQ(buttonOfLevel(20), 19);
  EXPECT_EQ(sceneOfLevel(21), 1);
  EXPECT_EQ(buttonOfLevel(21), 1);
  EXPECT_EQ(sceneOfLevel(1001), 15);
  EXPECT_EQ(sceneOfLevel(2400), 27);
  EXPECT_EQ(buttonOfLevel(2400), 100);
}

}  // namespace
