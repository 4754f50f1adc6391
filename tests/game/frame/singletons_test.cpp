/*
 * Checks two kinds of singleton: a plain one made on first use, and one that is a component on a
 * node of the running app. The second follows the app's lifetime, so the test ends one app and
 * starts another to see the instance go and come back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/frame/base_singelton.h"
#include "game/frame/singleton_mono_base.h"
#include "support/headless_app.h"

namespace {

class Counter : public BaseSingelton<Counter> {
 public:
  int value = 0;

 private:
  // The base class makes the object, so it needs access to the private constructor.
  friend class BaseSingelton<Counter>;
  Counter() = default;
};

class TestService : public SingletonMonoBase<TestService> {
 public:
  // The base names the hosting node after this string, which gives the path
  // "Persistent/TestService".
  static constexpr const char* CLASS_NAME = "TestService";
};

TEST(BaseSingelton, MakesOneInstanceOnFirstUse) {
  Counter::Instance().value = 4;
  EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
  EXPECT_EQ(Counter::Instance().value, 4);
}

TEST(SingletonMonoBase, LivesOnAPersistentNodeNamedAfterTheClass) {
  // Held by pointer so that the app can be ended in the middle of the test.
  auto app = std::make_unique<HeadlessApp>();
  // Existing() looks without creating, so it stays null until Instance() has been called.
  EXPECT_EQ(TestService::Existing(), nullptr);
  TestService* service = TestService::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->node()->path(), "Persistent/TestService");
  EXPECT_EQ(TestService::Instance(), service);
  EXPECT_EQ(TestService::Existing(), service);
  app.reset();
  EXPECT_EQ(TestService::Existing(), nullptr);
  EXPECT_EQ(TestService::Instance(), nullptr);  // no app, nothing to host it

  HeadlessApp next;
  ASSERT_NE(TestService::Instance(), nullptr);
  EXPECT_EQ(next.find("Persistent/TestService"), TestService::Instance()->node());
}

}  // namespace
