#pragma once
// The level map's button lists ("data/lv_da_..."): one entry per button of
// the scene that uses the file (a file shared by several scenes has their
// common button count and repeats for each), with the button's difficulty
// (1: a hard level) and its reward. Hard buttons and rewards follow one
// pattern per file, so a shared file is right for every scene that reads it,
// and the levels are tuned to the same hard buttons.
#include <cstdint>
#include <string>
#include <vector>

#include "game/table/rules/map_data.h"

namespace MapReward {
constexpr int32_t None = 0;
constexpr int32_t Coins = 1;
constexpr int32_t Add5 = 2;
constexpr int32_t Undo = 3;
constexpr int32_t Wild = 4;
constexpr int32_t Life = 5;
constexpr int32_t SpinWheel = 6;
constexpr int32_t Flower = 7;
constexpr int32_t SceneChest = 10;
constexpr int32_t DailyVideo = 100;
constexpr int32_t FirstSingleVideo = 101;  // 101..105: the single video offer's kinds 0..4
constexpr int32_t LastSingleVideo = 105;
}  // namespace MapReward

struct MapListFile {
  std::string name;          // "lv_da_801_1000"
  int32_t buttons = 0;
  std::vector<int> scenes;   // the scenes that read it, the first one the file's own
  LvDataList list;
};

constexpr int32_t MAP_LEVEL_COUNT = 2400;

// The scene the map shows while `level` is the next to play: the first whose
// end is at or above it (level 20 is scene 0's last button, not scene 1's first).
int sceneOfLevel(int32_t level);
// The level's entry in its scene's button list.
int32_t buttonOfLevel(int32_t level);

// The 16 files, in the order of their first scene.
std::vector<MapListFile> mapListFiles();
// A hard button on the map: the level's entry in its scene's file says so.
bool isHardLevel(int32_t level);
// Serialised as the map reads it: {"list":[{"lv":..,"difficulty":..,"rewardType":..,"num":..},...]}.
std::string mapListText(const LvDataList& list);
