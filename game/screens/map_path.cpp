#include "game/screens/map_path.h"

#include <cmath>
#include <string>

#include "engine/widgets.h"
#include "game/screens/level_scroll.h"

namespace {

constexpr float WAVE = 60;        // how far the path swings up and down, below the side columns
constexpr float WAVE_STEP = 0.62f;  // radians per button
constexpr const char* DECORATIONS[] = {"map/flower_a", "map/flower_b", "map/bush", "map/lantern", "map/mushroom"};

// A small fixed hash of a level number: the same scene always looks the same.
uint32_t mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

engine::Image* place(engine::Node& content, const std::string& name, const char* sprite, engine::Vec2 at) {
  auto* image = content.add<engine::Image>(name, sprite);
  image->setNativeSize();
  image->setPosition(at);
  return image;
}

}  // namespace

float MapPath::heightAt(int32_t k) { return WAVE * std::sin(static_cast<float>(k) * WAVE_STEP); }

void MapPath::build(engine::Node& content, int32_t count, float contentWidth, int32_t firstLevel) {
  for (int32_t k = 0; k + 1 < count; ++k) {
    const engine::Vec2 from = LevelScroll::itemPosition(k, contentWidth);
    const engine::Vec2 to = LevelScroll::itemPosition(k + 1, contentWidth);
    for (int s = 1; s <= STONES_PER_GAP; ++s) {
      const float t = static_cast<float>(s) / (STONES_PER_GAP + 1);
      const float y = heightAt(k) + (heightAt(k + 1) - heightAt(k)) * t;
      place(content, "stone", "map/stone", {from.x + (to.x - from.x) * t, y})
          ->setRotation(static_cast<float>(mix(static_cast<uint32_t>(firstLevel + k) * 7 + s) % 40) - 20);
    }
  }
  for (int32_t k = 0; k < count; ++k) {
    const uint32_t h = mix(static_cast<uint32_t>(firstLevel + k + 1));
    const engine::Vec2 button = LevelScroll::itemPosition(k, contentWidth);
    // Above the path where it dips, below where it rises, never on a button.
    const float side = heightAt(k) > 0 ? -1.0f : 1.0f;
    const float y = button.y + side * (120 + static_cast<float>(h % 60));
    const float x = button.x + static_cast<float>(static_cast<int>(h >> 8) % 40 - 20);
    place(content, "deco", DECORATIONS[(h >> 4) % 5], {x, y});
  }
}
