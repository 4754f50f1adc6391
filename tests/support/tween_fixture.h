#pragma once
// A tree with one node and a clean tween manager, stepped on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/node.h"
#include "engine/core/random.h"
#include "engine/tween.h"

namespace engine {

constexpr float FRAME = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TweenManager::global().clear();
    Random::seedAll(7);
  }
  void TearDown() override {
    TweenManager::global().clear();
    Node::flushDestroyed();
  }
  // Frames of dt seconds, in whole microseconds that add up to the exact time
  // so far (thirty frames of 1/60 s are 500 000 us).
  void run(int frames, float dt = FRAME) {
    for (int i = 0; i < frames; ++i) {
      elapsed_ += static_cast<double>(dt);
      const int64_t total = std::llround(elapsed_ * 1e6);
      TweenManager::global().update(total - emitted_);
      emitted_ = total;
    }
  }
  Node root{"root"};
  Node* card = root.add<Node>("card");

 private:
  double elapsed_ = 0;
  int64_t emitted_ = 0;
};

}  // namespace engine
