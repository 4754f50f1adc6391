#pragma once
// The season pass on the home screen headless: a player above level 24 in a
// season already started (or not), the pass button, the pass popup and its
// cells, on the game's packaged season unless a test writes its own.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/widgets.h"
#include "game/features/pass/gold_pass.h"
#include "game/features/pass/pass_home.h"
#include "game/features/pass/pass_item.h"
#include "game/screens/home_fixture.h"
#include "game/screens/my_reward.h"

namespace pass_test {

inline HeadlessOptions at(int year, int month, int day, int hour = 10, int minute = 0, int second = 0) {
  HeadlessOptions options;
  options.start = engine::DateTime::fromDate(year, month, day, hour, minute, second, engine::DateTimeKind::Local);
  return options;
}

class PassFixture : public home_test::HomeFixture {
 protected:
  explicit PassFixture(HeadlessOptions options = at(2026, 3, 2)) : HomeFixture(options) {
    for (int scene = 0; scene < 3; ++scene) writeMapList(scene);
    ConstValue::firstEnterMain = false;  // no welcome-back gift in front
  }

  // The home screen at `level`; `season` keeps the stored season this month's.
  MainScene& openAt(int level, bool season = true) {
    player().curlevel = level;
    DataManager::SetGameData();
    if (season) timers().startMonth = app.now().month();
    TimeManger::SetTimeInfo();
    StartScene::ReSetMapIndex();
    return openHome();
  }
  engine::Node* passButton() { return ConstValue::main ? ConstValue::main->featureButton(PassHome::BUTTON) : nullptr; }
  bool buttonShown() { return passButton() && passButton()->activeInHierarchy(); }

  // The pass popup opened from its button, its level-ups not yet begun.
  GoldPass& openPass() {
    EXPECT_TRUE(app.tap(passButton()->path()));
    app.advanceFrames(2);
    engine::Node* popup = app.find("Scene/Canvas/GoldPass");
    EXPECT_NE(popup, nullptr);
    return *popup->getComponent<GoldPass>();
  }
  PassItem& freeCell(GoldPass& pass, int32_t level) { return *pass.freePassItems[static_cast<size_t>(level) - 1]; }
  PassItem& goldCell(GoldPass& pass, int32_t level) { return *pass.goldPassItems[static_cast<size_t>(level) - 1]; }
  bool shown(const engine::NodeRef& node) { return node && node->activeInHierarchy(); }

  MyReward* reward() {
    engine::Node* popup = app.find("Scene/Canvas/reward");
    return popup ? popup->getComponent<MyReward>() : nullptr;
  }
  // Takes the reward popup's claim and lets its flight end.
  void claimReward() {
    app.advance(1);
    ASSERT_NE(reward(), nullptr);
    ASSERT_TRUE(app.tap(reward()->claimBtn->path()));
    app.advance(3);
  }
  // A season of 30 levels of 6 experience whose level-1 free reward is `free`.
  void writeSeason(const nlohmann::json& free) {
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 1; i <= 30; ++i) levels.push_back({i, 6, {0, {{1, 100}}}, i == 1 ? free : nlohmann::json{0, {{2, 1}}}});
    write("data/skiseason.json", nlohmann::json::array({levels}).dump());
  }
};

}  // namespace pass_test
