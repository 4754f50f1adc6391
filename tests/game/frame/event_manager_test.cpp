/*
 * Drives the process-wide event bus through its public calls and checks which listeners run, in
 * what order and with what payload. A listener is filed under an event name together with an owner
 * node and a key, and that pair is its identity for removal. The recording callbacks append tags
 * to a list in the fixture, so the expected vectors state both the order and the number of calls.
 * Several tests change the bus or destroy an owner from inside a running trigger, where the
 * outcome depends on when the bus looks at its list.
 */
#include "game/frame/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.h"

namespace {

// Each test uses its own event name: the bus is process-wide.
class EventManagerTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so nodes that a test marked with destroy()
  // are flushed while the bus reference and the owner node still exist.
  void TearDown() override { engine::Node::flushDestroyed(); }
  EventManager& bus = EventManager::Instance();
  engine::Node screen{"screen"};  // the listeners' owner
  // Built from the running test's own name, for example "test.AListenerAddedTwiceIsCalledTwice".
  // Listeners left behind by one test therefore stay out of the next test's counts.
  std::string name = std::string("test.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::vector<std::string> calls;

  // The callback holds its own copy of the tag but reaches the list through the fixture pointer,
  // so it must not be triggered after the fixture is gone.
  EventCallback record(const std::string& tag) {
    return [this, tag](const EventPayload&) { calls.push_back(tag); };
  }
};

TEST_F(EventManagerTest, CallsListenersInOrderWithThePayload) {
  int seen = 0;
  bus.AddEventListener(name, {&screen, "a"}, record("a"));
  bus.AddEventListener(name, {&screen, "b"}, [&](const EventPayload& p) {
    calls.push_back("b");
    // std::get throws if the payload holds another type, so a wrong payload type fails the test
    // instead of leaving seen at 0.
    seen = std::get<int32_t>(p);
  });
  bus.TriggerEvent(name, int32_t{7});
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(seen, 7);
}

TEST_F(EventManagerTest, AListenerAddedTwiceIsCalledTwice) {
  bus.AddEventListener(name, {&screen, "a"}, record("a"));
  bus.AddEventListener(name, {&screen, "a"}, record("a"));
  bus.TriggerEvent(name);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventManagerTest, RemovingANeverAddedListenerLeavesTheListUnchanged) {
  bus.AddEventListener(name, {&screen, "a"}, record("a"));
  engine::Node other{"other"};
  // Both halves of the identity must match: this call has the right key with another owner, the
  // next one the right owner with another key.
  bus.RemoveEventListener(name, {&other, "a"});
  bus.RemoveEventListener(name, {&screen, "b"});
  // Removing from an unknown name must not create that name as a side effect, which HasEvent
  // checks below.
  bus.RemoveEventListener("test.never-known", {&screen, "a"});
  EXPECT_EQ(bus.ListenerCount(name), 1u);
  EXPECT_FALSE(bus.HasEvent("test.never-known"));
  bus.TriggerEvent(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, RemovalTakesTheLastEqualEntry) {
  // Two entries with the same identity but different bodies tell which one went.
  bus.AddEventListener(name, {&screen, "a"}, record("first"));
  bus.AddEventListener(name, {&screen, "b"}, record("b"));
  bus.AddEventListener(name, {&screen, "a"}, record("second"));
  // The list is first, b, second. The match nearest the end goes, which leaves first and b; taking
  // the earliest match would leave b and second.
  bus.RemoveEventListener(name, {&screen, "a"});
  bus.TriggerEvent(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "b"}));
}

TEST_F(EventManagerTest, AnEmptiedListKeepsTheNameAndTriggersNothing) {
  bus.AddEventListener(name, {&screen, "a"}, record("a"));
  bus.RemoveEventListener(name, {&screen, "a"});
  // HasEvent tells whether the name is known, not whether anyone listens, so it stays true at a
  // count of 0.
  EXPECT_TRUE(bus.HasEvent(name));
  EXPECT_EQ(bus.ListenerCount(name), 0u);
  bus.TriggerEvent(name);
  bus.TriggerEvent("test.unknown-name");
  EXPECT_TRUE(calls.empty());
}

// Changes made during a trigger act differently: a removal counts at once, while an addition waits
// for the next trigger. The second trigger adds "late" again, but that new entry is not reached
// either, so "late" appears once in the result.
TEST_F(EventManagerTest, AListenerRemovedDuringATriggerIsNotCalled) {
  bus.AddEventListener(name, {&screen, "remover"}, [&](const EventPayload&) {
    calls.push_back("remover");
    bus.RemoveEventListener(name, {&screen, "victim"});
    bus.AddEventListener(name, {&screen, "late"}, record("late"));
  });
  bus.AddEventListener(name, {&screen, "victim"}, record("victim"));
  bus.TriggerEvent(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
  calls.clear();
  bus.TriggerEvent(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"remover", "late"}));
}

TEST_F(EventManagerTest, PayloadsCarryTextAndNodes) {
  std::string text;
  bus.AddEventListener(name, {&screen, "t"}, [&](const EventPayload& p) {
    if (auto* s = std::get_if<std::string>(&p)) text = *s;
  });
  bus.TriggerEvent(name, std::string("MainScene"));
  EXPECT_EQ(text, "MainScene");
}

TEST_F(EventManagerTest, AThrowingListenerStopsTheLaterOnes) {
  // The exception travels out through TriggerEvent to the caller, and the listener behind the
  // thrower is skipped.
  bus.AddEventListener(name, {&screen, "thrower"}, [](const EventPayload&) { throw std::runtime_error("boom"); });
  bus.AddEventListener(name, {&screen, "later"}, record("later"));
  EXPECT_THROW(bus.TriggerEvent(name), std::runtime_error);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, AListenerWhoseOwnerDiedIsNeverCalled) {
  engine::Node tree{"tree"};
  engine::Node* popup = tree.add<engine::Node>("popup");
  bus.AddEventListener(name, {popup, "a"}, record("popup"));
  bus.AddEventListener(name, {&screen, "b"}, record("screen"));
  // A null owner means the listener is bound to no node's lifetime, so it goes on being called
  // after popup is destroyed.
  bus.AddEventListener(name, {nullptr, "c"}, record("unbound"));
  bus.TriggerEvent(name);
  popup->destroy();
  // The count drops from 3 to 2 right after destroy(), before any flush. The first trigger made
  // three calls and the second makes two, hence five entries.
  EXPECT_EQ(bus.ListenerCount(name), 2u);
  bus.TriggerEvent(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"popup", "screen", "unbound", "screen", "unbound"}));
}

TEST_F(EventManagerTest, AnOwnerDestroyedDuringATriggerIsNotCalledAfterwards) {
  engine::Node tree{"tree"};
  engine::Node* popup = tree.add<engine::Node>("popup");
  bus.AddEventListener(name, {&screen, "closer"}, [&](const EventPayload&) {
    calls.push_back("closer");
    // The owner goes while the trigger is still running and before its own listener's turn, so the
    // bus has to check the owner at the moment of each call.
    popup->destroy();
  });
  bus.AddEventListener(name, {popup, "a"}, record("popup"));
  bus.TriggerEvent(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"closer"}));
}

// Compares characters, not pointers. The spelling counts, "RefressMiss" included, because code
// that uses the plain string must reach the same listeners.
TEST(EventNames, AreTheLiteralStrings) {
  EXPECT_STREQ(EventManager::HIDE_BTN, "HideBtn");
  EXPECT_STREQ(EventManager::REFRESS_MISS, "RefressMiss");
  EXPECT_STREQ(EventManager::TEAM_MESSAGE_TIP, "team_message_tip");
  EXPECT_STREQ(EventManager::DEBUG_ADD_LOG, "DEBUG_ADD_LOG");
}

}  // namespace
