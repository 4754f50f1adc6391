#pragma once
// The garden path the level buttons stand on: stepping stones from one
// button to the next along a gentle wave, and flowers, bushes and lanterns
// beside it. Everything follows from the level numbers alone, so a scene
// looks the same every time it is shown.
#include <cstdint>

namespace engine {
class Node;
}

class MapPath {
 public:
  static constexpr int STONES_PER_GAP = 2;

  // The height of button k on the wave (canvas units from the strip's middle).
  static float heightAt(int32_t k);
  // Lays the stones and the decorations of `count` buttons into the strip's
  // content (drawn below the buttons, which are added after).
  static void build(engine::Node& content, int32_t count, float contentWidth, int32_t firstLevel);
};
