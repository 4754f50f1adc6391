/*
 * Holds the table of scenes and finds a level's scene and button in it. The search relies on the
 * rows being in ascending order of their last level. Scenes that name the same list have equal
 * button counts: 201 for lv_da_801_1000, 101 for lv_da_1201_1300.
 */
#include "tools/levelgen/map_scenes.h"

namespace {

// The later scenes reuse the lists of earlier ones: their buttons repeat the pattern.
constexpr std::array<MapScene, MAP_SCENE_COUNT> SCENES = {{
    {1, 20, "lv_da_1_20"},           {20, 50, "lv_da_21_50"},         {50, 80, "lv_da_51_80"},
    {80, 110, "lv_da_81_110"},       {110, 140, "lv_da_111_140"},     {140, 170, "lv_da_141_170"},
    {170, 200, "lv_da_171_200"},     {200, 250, "lv_da_201_250"},     {250, 300, "lv_da_251_300"},
    {300, 350, "lv_da_301_350"},     {350, 400, "lv_da_351_400"},     {400, 500, "lv_da_401_500"},
    {500, 600, "lv_da_501_600"},     {600, 800, "lv_da_601_800"},     {800, 1000, "lv_da_801_1000"},
    {1000, 1200, "lv_da_801_1000"},  {1200, 1300, "lv_da_1201_1300"}, {1300, 1400, "lv_da_1201_1300"},
    {1400, 1500, "lv_da_1201_1300"}, {1500, 1600, "lv_da_1201_1300"}, {1600, 1700, "lv_da_1201_1300"},
    {1700, 1800, "lv_da_1201_1300"}, {1800, 1900, "lv_da_1201_1300"}, {1900, 2000, "lv_da_1201_1300"},
    {2000, 2100, "lv_da_1201_1300"}, {2100, 2200, "lv_da_1201_1300"}, {2200, 2300, "lv_da_1201_1300"},
    {2300, 2400, "lv_da_1201_1300"},
}};

}  // namespace

const std::array<MapScene, MAP_SCENE_COUNT>& mapScenes() { return SCENES; }

int sceneOfLevel(int32_t level) {
  // Level 20 stops at scene 0, level 21 at scene 1; a level past 2400 falls through to the last
  // scene.
  for (int i = 0; i < MAP_SCENE_COUNT; ++i)
    if (SCENES[static_cast<size_t>(i)].end >= level) return i;
  return MAP_SCENE_COUNT - 1;
}

// Level 20 is button 19 of scene 0, level 21 button 1 of scene 1. Of the levels 1 to 2400, only
// level 1 gives button 0.
int32_t buttonOfLevel(int32_t level) { return level - SCENES[static_cast<size_t>(sceneOfLevel(level))].first; }
