#pragma once
// The 28 scenes of the level map: which levels each spans and which packaged
// button list ("data/lv_da_...") describes its buttons. Neighbouring scenes
// share their boundary level. The scenes' end values are also the thresholds
// start-up turns a level into the map index with.
#include <array>
#include <cstdint>
#include <string>

struct MapScene {
  int32_t first;         // first level (1-based)
  int32_t end;           // last level, shared with the next scene
  const char* dataFile;  // "lv_da_1_20"
  int32_t buttons() const { return end - first + 1; }
};

class MapScenes {
 public:
  static constexpr int COUNT = 28;
  static const std::array<MapScene, COUNT>& all();
  // The map index of a level: how many scene ends are at or below it (0 for
  // levels 1-19, 1 for 20-49, ..., 28 at 2400, which means champion mode).
  static int32_t indexForLevel(int32_t level);
  // The scene to show for the 0-based level `levelIndex`, walking up from
  // `mapIndex`: the first whose end is above it (-1 when none is).
  static int sceneFor(int32_t mapIndex, int32_t levelIndex);
  // "data/lv_da_1_20".
  static std::string dataName(int scene);
};
