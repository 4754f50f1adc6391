#pragma once
// The sticker-pack popup "Prefabs/pasterReward" as the features that give
// packs see it: shown with a pack level (0-4), it draws the pack, saves the
// album and plays the opening; its receive callback runs when it closes.
// The album's popup controller implements this face.
#include <cstdint>
#include <functional>

namespace engine {
class Node;
}

class StickerPackPopup {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/pasterReward";
  virtual ~StickerPackPopup() = default;
  virtual void show(int32_t packageId) = 0;
  virtual void SetReceive(std::function<void()> callback) = 0;

  // Opens a pack of `packLevel` under `parent`; without the popup `onReceive`
  // runs at once (logged), so the caller's chain goes on.
  static void open(engine::Node* parent, int32_t packLevel, std::function<void()> onReceive);
};
