// Pictures of the redeem-code popup for the README, opened from the home
// screen's settings menu: a code typed, and the reward it paid. PG_SCREENSHOT_DIR=docs writes them
// into docs/.

#include "code_fixture.h"
#include "game/state/const_value.h"
#include "support/review_shot.h"

namespace {

using namespace codes_test;

class CodeScreens : public CodeFixture {
 protected:
  void shoot(const std::string& name) {
    EXPECT_TRUE(testing_support::takeReviewShot(*app, scratch.path(), name)) << name;
  }
};

TEST_F(CodeScreens, ClaimingACodeOverTheHomeScreen) {
  addCode("GARDEN-2026", 100, {"1:500", "3:2"});
  ConstValue::firstEnterMain = false;
  ASSERT_TRUE(app->loadScene("MainScene"));
  app->advance(2);
  ASSERT_TRUE(app->tap("Scene/Canvas/topBg/setBtn"));
  app->advance(0.5f);
  ASSERT_TRUE(app->tap("Scene/Canvas/setMenu/codeBtn")) << "the settings menu opens it";
  app->advanceFrames(1);
  engine::Node* popup = app->find("Scene/Canvas/CodeExchange");
  ASSERT_TRUE(popup);
  auto* layer = popup->getComponent<CodeExchangeLayer>();
  ASSERT_TRUE(layer);
  EXPECT_EQ(claimButton(layer)->sprite(), CodeExchangeLayer::CLAIM_OFF_SPRITE);
  input(layer)->typeText("GARDEN-2026");
  EXPECT_EQ(claimButton(layer)->sprite(), CodeExchangeLayer::CLAIM_ON_SPRITE);
  shoot("code_popup");
  ASSERT_TRUE(claim(layer, "GARDEN-2026"));
  ASSERT_EQ(rewardPopups().size(), 1u);
  shoot("code_reward");
}

}  // namespace
