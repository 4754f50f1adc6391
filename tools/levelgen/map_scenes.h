#pragma once
// The level map's 28 scenes as the content needs them: the levels each spans
// (neighbours share their boundary level), the packaged button list that
// describes its buttons, and which scene and button a level is played from.
#include <array>
#include <cstdint>
#include <string>

struct MapScene {
  int32_t first;         // first level
  int32_t end;           // last level, shared with the next scene
  const char* dataFile;  // "lv_da_1_20"
  int32_t buttons() const { return end - first + 1; }
};

constexpr int MAP_SCENE_COUNT = 28;
constexpr int32_t MAP_LEVEL_COUNT = 2400;
const std::array<MapScene, MAP_SCENE_COUNT>& mapScenes();

// The scene the map shows while `level` is the next to play: the first whose
// end is at or above it (level 20 is scene 0's last button, not scene 1's first).
int sceneOfLevel(int32_t level);
// The level's entry in its scene's button list.
int32_t buttonOfLevel(int32_t level);
