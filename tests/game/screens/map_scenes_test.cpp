/*
 * Checks the table that maps levels to map scenes and the lookups built on it. A scene's end is
 * excluded when a level is looked up, yet it is also the first level of the next scene.
 */
#include "game/screens/map_scenes.h"

#include <gtest/gtest.h>

namespace {

TEST(MapScenes, TheLevelGivesTheMapIndexByTheSceneEnds) {
  const struct {
    int level, index;
  } cases[] = {{1, 0}, {19, 0}, {20, 1}, {49, 1}, {50, 2}, {79, 2}, {80, 3}, {1299, 16}, {1300, 17}, {2399, 27}, {2400, 28}};
  for (const auto& c : cases) EXPECT_EQ(MapScenes::indexForLevel(c.level), c.index) << "level " << c.level;
}

TEST(MapScenes, EveryScenePicksUpWhereTheLastEnded) {
  const auto& scenes = MapScenes::all();
  EXPECT_EQ(scenes.front().first, 1);
  // Buttons count both ends: levels 1 to 20 make 20, a span of 200 makes 201.
  EXPECT_EQ(scenes.front().buttons(), 20);
  for (size_t i = 1; i < scenes.size(); ++i) EXPECT_EQ(scenes[i].first, scenes[i - 1].end) << "scene " << i;
  EXPECT_EQ(scenes.back().end, 2400);
  EXPECT_EQ(scenes[13].buttons(), 201);
  EXPECT_EQ(MapScenes::dataName(15), "data/lv_da_801_1000");
  EXPECT_EQ(MapScenes::dataName(27), "data/lv_da_1201_1300");
}

TEST(MapScenes, TheSceneShownIsTheFirstFromTheIndexThatEndsPastTheLevel) {
  // With levelIndex 24, scene 0 ends too early at 20, so scene 1 is taken; starting from 2 never
  // goes back. -1 means no scene is left.
  const struct {
    int mapIndex, levelIndex, scene;
  } cases[] = {{1, 19, 1}, {0, 19, 0}, {0, 24, 1}, {2, 24, 2}, {27, 2399, 27}, {27, 2400, -1}, {28, 100, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(MapScenes::sceneFor(c.mapIndex, c.levelIndex), c.scene) << c.mapIndex << " / " << c.levelIndex;
}

}  // namespace
