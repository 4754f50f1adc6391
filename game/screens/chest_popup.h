#pragma once
// What the chest popups share (star chest, scene chest, welcome-back gift):
// their entrance, the chest's animations and the reward pictures, hidden
// until the chest opens, that then jump out of it one after the other to
// their places in the template with the "chest_card" cue.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/node.h"

struct ChestPictures {
  static constexpr float JUMP_HEIGHT = 200;
  static constexpr float JUMP_TIME = 0.5f;
  static constexpr float FIRST_DELAY = 0.2f;
  static constexpr float STEP = 0.1f;

  std::vector<engine::NodeRef> nodes;
  std::vector<engine::Vec2> places;  // where the template put them
  engine::Vec2 mouth{0, -200};       // where they leave the chest

  // Finds "<prefix>1" .. "<prefix>n" under `root`, keeps their places and hides them.
  void find(engine::Node* root, const std::string& prefix, int n);
  // Picture i jumps out 0.2 + 0.1 i s from now.
  void jumpOut(engine::Node* owner) const;
  // Back at their places, opaque and hidden (for the chest's second opening).
  void reset() const;
};

namespace ChestPopup {
// The entrance: "root" takes the narrow screens' factor, the backdrop fades
// in, "root/title" pops at once and "root/box" 0.1 s later.
void enter(engine::Node* popup);
// Plays one of the chest's clips ("openBox01", "openBox02", "staticBox02").
void play(engine::Node* box, const std::string& clip);
// The home screen's coin and lives displays show the record again.
void refreshHome();
}  // namespace ChestPopup
