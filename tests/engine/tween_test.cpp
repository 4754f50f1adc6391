/*
 * Checks the easing curves directly, then single tweens: the fixture's card gets a tween, run
 * advances the shared TweenManager, and the test reads the node, the handle or flags set by
 * callbacks. A call such as run(30) means thirty frames of a sixtieth of a second, and run(1,
 * 0.25f) one update of a quarter second. The manager is global, so tests that loop over a table of
 * cases clear it before the next case.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/node.h"
#include "engine/core/random.h"
#include "support/tween_fixture.h"

namespace engine {
namespace {

TEST(Ease, EndpointsAreExactForEveryEase) {
  // OutBounce bounds the loop, so an ease declared after it would not be tested.
  for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
    SCOPED_TRACE(e);
    // The ends are compared exactly, because other tests expect a finished tween to land on its
    // target without rounding error.
    EXPECT_EQ(applyEase(static_cast<Ease>(e), 0), 0);
    EXPECT_EQ(applyEase(static_cast<Ease>(e), 1), 1);
  }
}

TEST(Ease, MidpointsFollowThePennerCurves) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Each value follows from the curve's formula. InOutQuad at 0.25 is 2 x 0.25 x 0.25 = 0.125, and
  // InBack at 0.5 with the usual overshoot of 1.70158 is 0.25 x (2.70158 x 0.5 - 1.70158) =
  // -0.0877.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InSine, 0.5f, 0.29289f},  {Ease::OutSine, 0.5f, 0.70711f},
      {Ease::InOutSine, 0.5f, 0.5f},   {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-4f);
  }
}

TEST(Ease, BackOvershootParameterShapesTheCurve) {
  EXPECT_NEAR(applyEase(Ease::InBack, 0.5f, 0), 0.125f, 1e-6f);  // no overshoot: a cubic
  // A larger overshoot dips deeper below 0 on the way in: at 0.3 it gives about -0.162 for 3 and
  // -0.036 for 1. OutBack mirrors this above 1.
  EXPECT_LT(applyEase(Ease::InBack, 0.3f, 3), applyEase(Ease::InBack, 0.3f, 1));
  EXPECT_GT(applyEase(Ease::OutBack, 0.7f, 3), applyEase(Ease::OutBack, 0.7f, 1));
}

TEST_F(TweenTest, HalfSecondTweenEndsOnFrameThirtyAtSixtyFps) {
  int completedOn = 0;
  int frame = 0;
  tween::moveTo(card, {100, 0}, 0.5f).ease(Ease::Linear).onComplete([&] { completedOn = frame; });
  // Calling update here instead of run keeps frame equal to the update in progress, so the
  // callback records which one ended the tween: 30 sixtieths make 0.5 s.
  for (frame = 1; frame <= 40; ++frame) TweenManager::global().update(App::FIXED_STEP_MICROS);
  EXPECT_EQ(completedOn, 30);
  EXPECT_EQ(card->position(), Vec2(100, 0));
}

TEST_F(TweenTest, FirstFrameTimeIsNotDiscarded) {
  tween::moveTo(card, {100, 0}, 1).ease(Ease::Linear);
  // A quarter of the second must give x = 25 at once; a tween that only noted its start in this
  // update would still be at 0.
  run(1, 0.25f);
  EXPECT_NEAR(card->position().x, 25, 1e-4);
}

TEST_F(TweenTest, StartValueIsTakenAfterTheDelay) {
  tween::moveBy(card, {10, 0}, 1).ease(Ease::Linear).delay(0.5f);
  run(1, 0.25f);
  EXPECT_EQ(card->position(), Vec2(0, 0));
  card->setPosition(50, 0);  // moved by someone else during the delay
  // The clock is at 0.75 s, a quarter into the move after its delay. The start is the 50 set
  // meanwhile, so x is 50 + 2.5; a start read at creation would give 2.5.
  run(1, 0.5f);             // 0.25 into the tween
  EXPECT_NEAR(card->position().x, 52.5f, 1e-4);
  run(1, 1);
  EXPECT_EQ(card->position(), Vec2(60, 0));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  tween::moveTo(card, {100, 0}, 1);
  run(1, 0.5f);
  EXPECT_NEAR(card->position().x, 75, 1e-4);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  struct Case {
    LoopType type;
    float at;
    float expectedX;
  };
  // With Restart, 2.25 is a quarter into the third pass, but 3 holds the end value instead of
  // wrapping to 0. With Yoyo, 1.25 is a quarter into the way back, so x is 75, and the third pass
  // runs forward again to 100.
  const Case cases[] = {
      {LoopType::Restart, 1.5f, 50}, {LoopType::Restart, 2.25f, 25}, {LoopType::Restart, 3, 100},
      {LoopType::Yoyo, 1.25f, 75},   {LoopType::Yoyo, 2.5f, 50},     {LoopType::Yoyo, 3, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    card->setPosition(0, 0);
    bool completed = false;
    tween::moveTo(card, {100, 0}, 1).ease(Ease::Linear).loops(3, c.type).onComplete([&] { completed = true; });
    run(1, c.at);
    EXPECT_NEAR(card->position().x, c.expectedX, 1e-3);
    EXPECT_EQ(completed, c.at >= 3);
    // A case sampled at 1.5 s leaves its tween unfinished. It would go on moving the card in the
    // next case, and its callback refers to a local that ends with this one.
    TweenManager::global().clear();
  }
}

TEST_F(TweenTest, EvenYoyoEndsBackAtTheStart) {
  tween::moveTo(card, {100, 0}, 0.5f).loops(2, LoopType::Yoyo);
  // Sixty frames cover both half-second passes, out and back.
  run(60);
  EXPECT_EQ(card->position(), Vec2(0, 0));
  EXPECT_EQ(TweenManager::global().activeCount(), 0u);
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilledById) {
  bool completed = false;
  bool killed = false;
  tween::rotateBy(card, 360, 1).ease(Ease::Linear).loops(-1).id("ChestRepeatTween")
      .onComplete([&] { completed = true; })
      .onKill([&] { killed = true; });
  // Ten seconds are ten full turns, enough for a finite loop count to have run out.
  run(600);
  EXPECT_FALSE(completed);
  EXPECT_EQ(TweenManager::global().activeCount(), 1u);
  EXPECT_EQ(tween::killById("ChestRepeatTween"), 1);
  EXPECT_TRUE(killed);
  EXPECT_FALSE(completed);
  // killById returns how many tweens it stopped; one already killed is not counted again.
  EXPECT_EQ(tween::killById("ChestRepeatTween"), 0);
  run(1);
  EXPECT_EQ(TweenManager::global().activeCount(), 0u);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndFiresOnlyOnComplete) {
  std::vector<std::string> calls;
  Tween t = tween::moveTo(card, {100, 0}, 1)
                .onComplete([&] { calls.push_back("complete"); })
                .onKill([&] { calls.push_back("kill"); });
  run(3);
  // With true the kill counts as completing: the card jumps to its target and onComplete fires in
  // place of onKill. The second call further down finds an inactive handle and fires nothing.
  t.kill(true);
  EXPECT_EQ(card->position(), Vec2(100, 0));
  EXPECT_EQ(calls, std::vector<std::string>{"complete"});
  EXPECT_FALSE(t.isActive());
  t.kill(true);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenTest, KillTweensOfMatchesTargetAndLink) {
  Node* other = root.add<Node>("other");
  tween::moveTo(card, {1, 1}, 1);
  tween::scaleTo(card, 2, 1);
  // This tween fades other but is linked to card, so killing card's tweens takes it along with the
  // move and the scale. The unlinked fade below is the one left.
  tween::fadeTo(other, 0, 1).link(card);
  tween::fadeTo(other, 0, 1);
  EXPECT_EQ(tween::killTweensOf(card), 3);
  EXPECT_EQ(TweenManager::global().activeCount(), 1u);
}

TEST_F(TweenTest, TargetDestroyedMidwayFiresOnKillNotOnComplete) {
  bool completed = false;
  bool killed = false;
  Tween t = tween::moveTo(card, {100, 0}, 1).onComplete([&] { completed = true; }).onKill([&] { killed = true; });
  run(10);
  card->destroy();
  run(1);
  EXPECT_TRUE(killed);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(TweenManager::global().activeCount(), 0u);
}

TEST_F(TweenTest, DestroyInsideOnCompleteIsSafeAndFreedAtFlush) {
  size_t before = Node::liveCount();
  tween::moveTo(card, {5, 5}, 0.1f).onComplete([this] { card->destroy(); });
  tween::scaleTo(card, 2, 1);  // runs after it in the same frame, must see the dead target
  // Ten frames pass the 0.1 s at which the callback destroys the card. The node is still counted
  // as live afterwards, so the scale tween can look at its target in the same frame without
  // touching freed memory.
  run(10);
  EXPECT_EQ(Node::liveCount(), before);
  Node::flushDestroyed();
  // Only the flush frees the node, which makes the count drop by one.
  EXPECT_EQ(Node::liveCount(), before - 1);
  EXPECT_EQ(TweenManager::global().activeCount(), 0u);
}

TEST_F(TweenTest, TweenMadeInsideACallbackStartsOnTheNextUpdate) {
  Node* other = root.add<Node>("other");
  tween::moveTo(card, {10, 0}, 0.1f).ease(Ease::Linear).onComplete([&] {
    tween::moveTo(other, {100, 0}, 1).ease(Ease::Linear);
  });
  // This update ends the first move and creates the second inside the callback. The new tween gets
  // none of the current update's time, so other stays at 0 until the next one moves it by a tenth,
  // to 10.
  run(1, 0.1f);
  EXPECT_EQ(other->position(), Vec2(0, 0));
  run(1, 0.1f);
  EXPECT_NEAR(other->position().x, 10, 1e-4);
}

TEST_F(TweenTest, KillInsideACallbackStopsTheOthersSafely) {
  Node* other = root.add<Node>("other");
  // Created before the tween that kills it, so the callback removes an earlier entry while the
  // manager is still going through its tweens.
  tween::moveTo(other, {100, 0}, 1).id("later");
  tween::moveTo(card, {10, 0}, 0.1f).onComplete([] { tween::killById("later"); });
  run(1, 0.1f);
  run(1, 0.1f);
  EXPECT_EQ(TweenManager::global().activeCount(), 0u);
}

TEST_F(TweenTest, KillingANestedTweenByIdSkipsThatStep) {
  auto seq = tween::sequence();
  bool done = false;
  seq.append(tween::moveTo(card, {10, 0}, 0.5f).id("slide"))
      .append(tween::scaleTo(card, 2, 0.5f))
      .onComplete([&] { done = true; });
  run(5);
  EXPECT_EQ(tween::killById("slide"), 1);
  // Five frames in, the slide is partly done. Killing it leaves the card where it is, neither
  // completing the step nor rewinding it.
  Vec2 frozen = card->position();
  // The killed step still takes up its half second, so the scale ends at 1.0 s; five plus sixty
  // frames reach past that.
  run(60);
  EXPECT_EQ(card->position(), frozen);
  EXPECT_EQ(card->scale(), Vec2(2, 2));
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, JumpFollowsArcsOnTopOfTheStraightPath) {
  struct Case {
    float at;
    Vec2 expected;
  };
  // One second, two jumps of 40 from (0,0) to (100,0), linear: arcs peak at 0.25 and 0.75.
  const Case cases[] = {{0.125f, {12.5f, 30}}, {0.25f, {25, 40}}, {0.5f, {50, 0}}, {0.75f, {75, 40}}, {1, {100, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    card->setPosition(0, 0);
    // Each of the two jumps lasts 0.5 s and follows a parabola. At 0.125 s the first is a quarter
    // through, so its height is 4 x 40 x 0.25 x 0.75 = 30, while x follows the straight path to
    // 12.5.
    tween::jumpTo(card, {100, 0}, 40, 2, 1).ease(Ease::Linear);
    run(1, c.at);
    EXPECT_NEAR(card->position().x, c.expected.x, 1e-3);
    EXPECT_NEAR(card->position().y, c.expected.y, 1e-3);
    TweenManager::global().clear();
  }
}

TEST_F(TweenTest, ShakeIsReproducibleFromTheSeedAndEndsAtTheStart) {
  auto trace = [&] {
    card->setPosition(5, 5);
    // The seed is set again before each shake is made, so both runs draw the same random numbers.
    Random::seedAll(42);
    tween::shakePosition(card, 0.5f, 20);
    std::vector<Vec2> points;
    // Thirty frames are the whole half second, so the first shake is over before the second trace
    // resets the card.
    for (int i = 0; i < 30; ++i) {
      run(1);
      points.push_back(card->position());
    }
    return points;
  };
  auto first = trace();
  auto second = trace();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.back(), Vec2(5, 5));
  float farthest = 0;
  for (Vec2 p : first) farthest = std::max(farthest, (p - Vec2(5, 5)).length());
  // The lower bound rules out a shake that hardly moves, and the upper one holds it to its
  // strength of 20, with a little room for rounding.
  EXPECT_GT(farthest, 5);
  EXPECT_LE(farthest, 20.001f);
}

TEST_F(TweenTest, PunchSwingsTowardThePunchAndSettlesBack) {
  card->setScale(1);
  tween::punchScale(card, {0.5f, 0.5f}, 1, 4, 1).ease(Ease::Linear);
  run(1, 0.125f);  // the first swing's peak
  // The swing fades in step with time: at 0.125 s a factor of 0.875 is left, so the peak is 1 +
  // 0.4375.
  EXPECT_NEAR(card->scale().x, 1 + 0.5f * 0.875f, 1e-3);
  run(1, 0.25f);   // the swing back past the start
  EXPECT_LT(card->scale().x, 1);
  run(1, 1);
  EXPECT_EQ(card->scale(), Vec2(1, 1));
}

TEST_F(TweenTest, PunchWithoutElasticityNeverCrossesTheStart) {
  // The last argument, 0, takes away the swing to the other side, so the angle is checked in each
  // frame for never going below 0.
  tween::punchRotation(card, 30, 1, 6, 0).ease(Ease::Linear);
  for (int i = 0; i < 60; ++i) {
    run(1);
    EXPECT_GE(card->rotation(), 0);
  }
  EXPECT_EQ(card->rotation(), 0);
}

// A shake or a punch moves any property by the same offsets from its start; a
// rotation shakes by the horizontal ones.
TEST_F(TweenTest, ShakesAndPunchesMoveEveryPropertyAlike) {
  Node* twin = root.add<Node>("twin");
  card->setPosition(5, 5);
  twin->setRotation(10);
  Random::seedAll(42);
  tween::shakePosition(card, 0.5f, 20);
  // Seeding again gives the second shake the same draws as the first; otherwise it would continue
  // the random sequence and the two paths would differ.
  Random::seedAll(42);
  tween::shakeRotation(twin, 0.5f, 20);
  for (int i = 0; i < 30; ++i) {
    run(1);
    EXPECT_NEAR(twin->rotation() - 10, card->position().x - 5, 1e-4) << "frame " << i;
  }
  // The shakes ended with the thirtieth frame, so nothing overwrites this new start. Position
  // starts from 0 and scale from 1, which is why 1 is subtracted below.
  card->setPosition(0, 0);
  twin->setScale(1);
  tween::punchPosition(card, {0.5f, 0.25f}, 1, 4, 1);
  tween::punchScale(twin, {0.5f, 0.25f}, 1, 4, 1);
  for (int i = 0; i < 60; ++i) {
    run(1);
    EXPECT_NEAR(card->position().x, twin->scale().x - 1, 1e-5) << "frame " << i;
    EXPECT_NEAR(card->position().y, twin->scale().y - 1, 1e-5) << "frame " << i;
  }
  EXPECT_EQ(card->position(), Vec2(0, 0));
}

TEST_F(TweenTest, ValueTweenWithoutOwnerAndDeadOwner) {
  float seen = -1;
  tween::value(nullptr, 0, 10, 1, [&](float v) { seen = v; }).ease(Ease::Linear);
  run(1, 0.5f);
  EXPECT_NEAR(seen, 5, 1e-4);
  bool killed = false;
  // The first value tween is still running and also writes seen, so only the killed flag tells
  // what became of this one.
  tween::value(card, 0, 10, 1, [&](float v) { seen = v; }).onKill([&] { killed = true; });
  card->destroy();
  run(1, 0.1f);
  EXPECT_TRUE(killed);
}

TEST_F(TweenTest, EmptyHandleIgnoresEveryCall) {
  log::setQuiet(true);
  Tween t = tween::moveTo(nullptr, {1, 1}, 1);
  log::setQuiet(false);
  EXPECT_FALSE(t);
  // A null target gives an empty handle, and the whole chain must pass over it without touching a
  // tween.
  t.ease(Ease::InQuad).delay(1).loops(2).id("x").kill(true);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(t.duration(), 0);
}

TEST_F(TweenTest, ElapsedAndDurationReportTheCurrentLoop) {
  Tween t = tween::fadeGroupTo(card, 0, 1).delay(0.5f).loops(2);
  run(1, 0.25f);
  EXPECT_EQ(t.elapsed(), 0);
  // The clock is at 1.25 s, and without the 0.5 s delay that is 0.75 into the first loop. Another
  // half second makes 1.25, which is 0.25 into the second. The duration stays 1, one loop without
  // the delay.
  run(1, 1.0f);
  EXPECT_NEAR(t.elapsed(), 0.75f, 1e-5);
  run(1, 0.5f);
  EXPECT_NEAR(t.elapsed(), 0.25f, 1e-5);
  EXPECT_EQ(t.duration(), 1);
}

}  // namespace
}  // namespace engine
