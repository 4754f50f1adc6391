#pragma once
// A tree with one node and a clean tween manager, stepped on the virtual clock.
#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/tween.h"

namespace engine {

constexpr float FRAME = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TweenManager::global().clear();
    Random::seed(7);
  }
  void TearDown() override {
    TweenManager::global().clear();
    Node::flushDestroyed();
  }
  static void run(int frames, float dt = FRAME) {
    for (int i = 0; i < frames; ++i) TweenManager::global().update(dt);
  }
  Node root{"root"};
  Node* card = root.add<Node>("card");
};

}  // namespace engine
