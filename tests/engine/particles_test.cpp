/*
 * Steps particle emitters at a fixed 60 frames a second and checks how many particles live, how
 * they move and when the effect ends. An emitter is a component on a node, and each particle is a
 * child of that node. Settings are built by hand, or read from JSON in the last test.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60;

class ParticlesTest : public ::testing::Test {
 protected:
  void TearDown() override { Node::flushDestroyed(); }
  // Runs frames until `seconds` have passed.
  void run(float seconds) {
    // run(FRAME) makes exactly one step. Destroyed nodes are flushed after each one, so a plain
    // pointer to an effect that removes itself must not be used afterwards.
    for (float t = 0; t < seconds; t += FRAME) {
      root.updateTree(FRAME);
      Node::flushDestroyed();
    }
  }
  ParticleEmitter* emitter(ParticleSettings s) {
    effect = root.add<Node>("effect");
    return effect->addComponent<ParticleEmitter>(std::move(s));
  }
  Node root{"root"};
  Node* effect = nullptr;
};

TEST_F(ParticlesTest, ABurstLivesItsLifeAndTakesTheNodeAlong) {
  ParticleSettings s;
  s.burst = 12;
  s.lifeMin = 0.4f;
  s.lifeMax = 0.6f;
  ParticleEmitter* e = emitter(s);
  // Unlike the raw pointer, this reference can be tested after the node is gone.
  NodeRef ref(effect);
  run(FRAME);
  EXPECT_EQ(e->liveParticles(), 12u);
  EXPECT_EQ(effect->childCount(), 12u);
  // About 0.32 s in all, short of the 0.4 s minimum; the next run goes to about 0.72 s, past the
  // 0.6 s maximum.
  run(0.3f);
  EXPECT_EQ(e->liveParticles(), 12u);  // none dies before its shortest life
  run(0.4f);
  EXPECT_FALSE(ref);  // all died, and the effect went with them
}

TEST_F(ParticlesTest, ARateEmitsForItsDurationAfterTheDelay) {
  ParticleSettings s;
  s.burst = 0;
  s.rate = 30;
  s.duration = 1;
  s.delay = 0.5f;
  s.lifeMin = s.lifeMax = 5;
  s.destroyWhenDone = false;
  ParticleEmitter* e = emitter(s);
  run(0.45f);
  EXPECT_EQ(e->liveParticles(), 0u);
  run(1.6f);
  // Emission ends at 1.5 s and the clock is now near 2.05 s: 30 a second for one second, with 2 to
  // spare for frame rounding. Lives of 5 s keep them all countable.
  EXPECT_NEAR(static_cast<double>(e->liveParticles()), 30, 2);
  EXPECT_FALSE(e->done());
}

TEST_F(ParticlesTest, ParticlesFlyFallAndFade) {
  ParticleSettings s;
  s.burst = 1;
  s.speedMin = s.speedMax = 100;
  s.angle = 0;
  s.spread = 0;
  s.gravity = {0, -200};
  s.lifeMin = s.lifeMax = 1;
  s.fadeOut = 0.5f;
  s.endScale = 0;
  emitter(s);
  run(FRAME);
  Node* p = effect->child(0);
  // At about 0.75 s: x is 100 * 0.75 = 75, y is -100 * 0.75² = -56, alpha is 0.25 / 0.5 and scale
  // is down to a quarter.
  run(0.75f);
  EXPECT_GT(p->position().x, 70);
  EXPECT_LT(p->position().y, -40);  // gravity pulls it down
  EXPECT_NEAR(p->color().a, 0.5, 0.1);  // half way through its fade
  EXPECT_NEAR(p->scale().x, 0.25, 0.05);
}

TEST_F(ParticlesTest, BecomingActiveAgainStartsOver) {
  ParticleSettings s;
  s.burst = 5;
  s.lifeMin = s.lifeMax = 0.2f;
  s.destroyWhenDone = false;
  ParticleEmitter* e = emitter(s);
  run(0.5f);
  EXPECT_TRUE(e->done());
  effect->setActive(false);
  effect->setActive(true);
  run(FRAME);
  EXPECT_EQ(e->liveParticles(), 5u);
}

TEST_F(ParticlesTest, EffectsNeverDrawFromTheRulesStream) {
  Random::seedAll(7);
  // The first number after the seed. Drawing it again after an effect with random angles and sizes
  // shows that the stream did not advance.
  const uint64_t untouched = Random::rules().next64();
  Random::seedAll(7);
  ParticleSettings s;
  s.burst = 50;
  s.spread = 360;
  s.sizeMin = 5;
  s.sizeMax = 20;
  emitter(s);
  run(0.2f);
  EXPECT_EQ(Random::rules().next64(), untouched);
}

TEST(ParticleSettings, ReadsATemplatesFieldsAndRefusesWrongKinds) {
  std::string error;
  auto s = particleSettingsFromJson(
      nlohmann::ordered_json::parse(R"({"type":"ParticleEmitter","burst":9,"life":[0.2,0.4],"gravity":[0,-300],
                                        "sprites":["fx/spark"],"colors":["#FF0000"],"loop":true})"),
      &error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->burst, 9);
  EXPECT_FLOAT_EQ(s->lifeMax, 0.4f);
  EXPECT_EQ(s->gravity, Vec2(0, -300));
  EXPECT_EQ(s->sprites, std::vector<std::string>{"fx/spark"});
  EXPECT_EQ(s->colors.front(), Color(1, 0, 0));
  EXPECT_TRUE(s->loop);
  // A word for a number, a range with its minimum above its maximum, a colour that is not in hex,
  // and a bare string where a list belongs.
  for (const char* bad : {R"({"burst":"many"})", R"({"life":[0.5,0.1]})", R"({"colors":["red"]})",
                          R"({"sprites":"fx/spark"})"}) {
    EXPECT_FALSE(particleSettingsFromJson(nlohmann::ordered_json::parse(bad), &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine
