/*
 * These tests build sequences of tweens, mostly on the fixture's card, advance the clock with run
 * and compare node properties, callback logs and durations with values worked out by hand. The
 * first argument of run is a number of updates, and the second is the length of each in seconds;
 * left out, it is a sixtieth of a second. Logs and flags are locals captured by reference, so they
 * have to outlive the updates that fire the callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "support/tween_fixture.h"

namespace engine {
namespace {

using SequenceTest = TweenTest;

TEST_F(SequenceTest, SequenceCarriesLeftoverTimeIntoTheNextStep) {
  auto seq = tween::sequence();
  seq.append(tween::moveTo(card, {100, 0}, 0.25f).ease(Ease::Linear))
      .append(tween::moveTo(card, {100, 100}, 0.25f).ease(Ease::Linear));
  // One update of 0.3 s passes the first step's end at 0.25 s. The remaining 0.05 s is a fifth of
  // the second step, so y is already 20.
  run(1, 0.3f);
  EXPECT_NEAR(card->position().x, 100, 1e-4);
  EXPECT_NEAR(card->position().y, 20, 1e-3);
  EXPECT_FLOAT_EQ(seq.duration(), 0.5f);
}

TEST_F(SequenceTest, SequenceRunsAppendJoinInsertIntervalAndCallbacksInTimeOrder) {
  Node* other = root.add<Node>("other");
  std::vector<std::string> log;
  // The text is copied into the returned callback, since the parameter is gone by the time a step
  // fires; only log is held by reference.
  auto note = [&](std::string what) { return [&log, what] { log.push_back(what); }; };
  auto seq = tween::sequence();
  seq.append(tween::moveTo(card, {10, 0}, 0.5f).onComplete(note("move")))
      .join(tween::scaleTo(other, 2, 0.5f).onComplete(note("scale")))
      .appendInterval(0.25f)
      .appendCallback(note("callback"))
      .append(tween::fadeTo(card, 0, 0.25f).onComplete(note("fade")))
      .insert(0.1f, tween::rotateTo(other, 90, 0.1f).onComplete(note("rotate")))
      .insertCallback(0.6f, note("inserted"))
      .onComplete(note("done"));
  // Move and scale share 0 to 0.5 s, the interval ends at 0.75 and the fade at 1.0. The inserted
  // steps, at 0.1 to 0.2 and at 0.6, lie inside that span and add nothing.
  EXPECT_FLOAT_EQ(seq.duration(), 1.0f);
  run(1, 0.45f);
  EXPECT_EQ(log, std::vector<std::string>{"rotate"});
  // At 0.55 s both joined tweens have passed their end at 0.5, and they report in the order they
  // were added.
  run(1, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"rotate", "move", "scale"}));
  // The clock goes to 0.65 and then to 0.75, so the callback inserted at 0.6 comes before the
  // appended one at 0.75, though it was added later.
  run(1, 0.1f);
  run(1, 0.1f);
  EXPECT_EQ(log.back(), "callback");
  EXPECT_EQ(log[3], "inserted");
  run(1, 0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"rotate", "move", "scale", "inserted", "callback", "fade", "done"}));
  EXPECT_EQ(card->color().a, 0);
  EXPECT_EQ(other->rotation(), 90);
}

TEST_F(SequenceTest, SequenceStepsChainFromWhereThePreviousEnded) {
  auto seq = tween::sequence();
  // The second moveBy has to read its start when its turn comes, at x = 10. Had both read 0 while
  // the sequence was being built, the card would stop at 10.
  seq.append(tween::moveBy(card, {10, 0}, 0.2f)).append(tween::moveBy(card, {10, 0}, 0.2f));
  run(30);
  EXPECT_EQ(card->position(), Vec2(20, 0));
}

TEST_F(SequenceTest, SequenceWithADeadStepSkipsItAndCompletes) {
  Node* other = root.add<Node>("other");
  std::vector<std::string> log;
  // The owner is root and not card, so destroying the card ends one step and leaves the sequence
  // alive.
  auto seq = tween::sequence(&root);
  seq.append(tween::moveTo(card, {10, 0}, 0.5f).onKill([&] { log.push_back("card killed"); }))
      .append(tween::moveTo(other, {0, 10}, 0.5f).ease(Ease::Linear))
      .onComplete([&] { log.push_back("done"); });
  run(10);
  card->destroy();
  run(20);  // 0.5 s: the dead step's time still passes
  EXPECT_EQ(log, std::vector<std::string>{"card killed"});
  EXPECT_EQ(other->position(), Vec2(0, 0));
  // Fifteen frames are 0.25 s, half of the second step, which puts y at 5.
  run(15);
  EXPECT_NEAR(other->position().y, 5, 1e-3);
  run(15);
  EXPECT_EQ(log, (std::vector<std::string>{"card killed", "done"}));
  EXPECT_EQ(other->position(), Vec2(0, 10));
}

TEST_F(SequenceTest, SequenceDiesWithItsOwnerAndKillsItsUnfinishedSteps) {
  Node* owner = root.add<Node>("popup");
  std::vector<std::string> log;
  auto seq = tween::sequence(owner);
  seq.append(tween::moveTo(card, {10, 0}, 0.2f).onComplete([&] { log.push_back("first done"); }))
      .append(tween::moveTo(card, {20, 0}, 0.2f).onKill([&] { log.push_back("second killed"); }))
      .onKill([&] { log.push_back("sequence killed"); })
      .onComplete([&] { log.push_back("sequence done"); });
  // At 0.25 s the first step, 0.2 s long, has completed and the second is 0.05 s in, so the owner
  // dies with one step finished and one under way.
  run(15);
  owner->destroy();
  run(1);
  // The finished step reports no kill, the unfinished one reports before its sequence, and the
  // sequence's onComplete stays silent.
  EXPECT_EQ(log, (std::vector<std::string>{"first done", "second killed", "sequence killed"}));
}

TEST_F(SequenceTest, SequenceRestartLoopRewindsItsSteps) {
  auto seq = tween::sequence();
  int callbacks = 0;
  seq.append(tween::moveTo(card, {100, 0}, 0.5f).ease(Ease::Linear))
      .appendCallback([&] { ++callbacks; })
      .loops(3, LoopType::Restart);
  // One pass takes 0.5 s, so 0.75 s is one full pass and half of the next: x is back at 50 and the
  // callback has fired once.
  run(1, 0.75f);
  EXPECT_NEAR(card->position().x, 50, 1e-3);
  EXPECT_EQ(callbacks, 1);
  run(1, 0.75f);
  EXPECT_EQ(card->position(), Vec2(100, 0));
  EXPECT_EQ(callbacks, 3);
}

TEST_F(SequenceTest, SequenceYoyoPlaysBackward) {
  auto seq = tween::sequence();
  seq.append(tween::moveTo(card, {100, 0}, 0.5f).ease(Ease::Linear))
      .append(tween::moveTo(card, {100, 100}, 0.5f).ease(Ease::Linear))
      .loops(2, LoopType::Yoyo);
  // The forward pass ends at 1.0 s. The other 0.25 s undoes half of the second step first,
  // bringing y from 100 to 50.
  run(1, 1.25f);
  EXPECT_NEAR(card->position().y, 50, 1e-3);
  // At 1.75 s the second step is fully undone and the first half undone, so y is exactly 0 and x
  // is 50.
  run(1, 0.5f);
  EXPECT_NEAR(card->position().x, 50, 1e-3);
  EXPECT_EQ(card->position().y, 0);
  run(1, 0.25f);
  EXPECT_EQ(card->position(), Vec2(0, 0));
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
  auto inner = tween::sequence();
  inner.append(tween::moveX(card, 10, 0.5f).ease(Ease::Linear)).append(tween::moveY(card, 10, 0.5f).ease(Ease::Linear));
  bool innerDone = false;
  inner.onComplete([&] { innerDone = true; });
  auto outer = tween::sequence();
  outer.appendInterval(0.5f).append(inner).append(tween::scaleTo(card, 3, 0.5f));
  EXPECT_FLOAT_EQ(outer.duration(), 2.0f);
  // The inner sequence starts at 0.5 s, so it is 0.75 s in: its x step is over and its y step is
  // halfway.
  run(1, 1.25f);
  EXPECT_EQ(card->position().x, 10);
  EXPECT_NEAR(card->position().y, 5, 1e-3);
  EXPECT_FALSE(innerDone);
  run(1, 1);
  EXPECT_TRUE(innerDone);
  EXPECT_EQ(card->scale(), Vec2(3, 3));
}

TEST_F(SequenceTest, KillingASequenceFromItsOwnCallbackIsSafe) {
  Sequence seq = tween::sequence();
  bool later = false;
  // The callback is due at time 0 and kills the sequence while it is being updated. The move after
  // it must then not go on to complete.
  seq.appendCallback([&] { seq.kill(); }).append(tween::moveTo(card, {1, 0}, 0.1f).onComplete([&] { later = true; }));
  // Twenty frames are a third of a second, well beyond the 0.1 s move, so later would be true had
  // that step survived.
  run(20);
  EXPECT_FALSE(later);
  EXPECT_EQ(TweenManager::global().activeCount(), 0u);
}

TEST_F(SequenceTest, ATweenThatAlreadyRanStaysOnItsOwn) {
  log::setQuiet(true);
  Tween running = tween::moveTo(card, {100, 0}, 1).ease(Ease::Linear);
  run(1, 0.5f);
  auto seq = tween::sequence();
  // The tween has already run for 0.5 s, so the append must not take it in: the duration stays 2,
  // and the tween finishes on its own clock half a second later.
  seq.appendInterval(2).append(running);
  log::setQuiet(false);
  EXPECT_FLOAT_EQ(seq.duration(), 2);
  run(1, 0.5f);
  EXPECT_EQ(card->position(), Vec2(100, 0));
  EXPECT_FALSE(running.isActive());
}

}  // namespace
}  // namespace engine
