/*
 * Ties the component names used in templates to factories that create the behaviours. Most need
 * nothing beyond default construction; three also read tuning values from the template's JSON
 * object. The strings are the link to the template data, so renaming a class must not change them.
 */
#include "game/screens/screen_components.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/resources.h"
#include "game/frame/frame_components.h"
#include "game/screens/box_reward.h"
#include "game/screens/how_to.h"
#include "game/screens/level_scroll.h"
#include "game/screens/lose_layer.h"
#include "game/screens/main_page.h"
#include "game/screens/my_reward.h"
#include "game/screens/notice_layer.h"
#include "game/screens/page_view.h"
#include "game/screens/quit_layer.h"
#include "game/screens/quit_streak.h"
#include "game/screens/rate_layer.h"
#include "game/screens/setting_ctrl.h"
#include "game/screens/social_login_button.h"
#include "game/screens/star_reward.h"
#include "game/screens/statistics_layer.h"
#include "game/screens/streak_timer.h"
#include "game/screens/test_layer.h"
#include "game/screens/win_layer.h"
#include "game/screens/win_streak.h"

void registerScreenComponents(engine::Resources& resources) {
  registerPlainComponent<NoticeLayer>(resources, "NoticeLayer");
  registerPlainComponent<LevelScroll>(resources, "LevelScroll");
  registerPlainComponent<MainPage>(resources, "MainPage");
  // A property that is absent or of another JSON type is skipped and the member keeps its default.
  // Both values have to be in place before the menu's start(), which finds the gear by its path
  // and picks the quit handler by isGaming.
  resources.registerComponent("SettingCtrl", [](const nlohmann::ordered_json& p) {
    auto menu = std::make_unique<SettingCtrl>();
    if (auto it = p.find("isGaming"); it != p.end() && it->is_boolean()) menu->isGaming = it->get<bool>();
    if (auto it = p.find("gear"); it != p.end() && it->is_string()) menu->gear = it->get<std::string>();
    return menu;
  });
  registerPlainComponent<WinStreak>(resources, "WinStreak");
  registerPlainComponent<MyReward>(resources, "MyReward");
  registerPlainComponent<StarReward>(resources, "StarReward");
  registerPlainComponent<BoxReward>(resources, "BoxReward");
  registerPlainComponent<WelcomeBack>(resources, "WelcomeBack");
  registerPlainComponent<RateLayer>(resources, "RateLayer");
  registerPlainComponent<HowTo>(resources, "HowTo");
  registerPlainComponent<StatisticsLayer>(resources, "StatisticsLayer");
  registerPlainComponent<TestLayer>(resources, "TestLayer");
  resources.registerComponent("StreakTimer", [](const nlohmann::ordered_json& p) {
    auto timer = std::make_unique<StreakTimer>();
    // Read as 64 bits first, so that the range is checked before narrowing: 3000000000 becomes
    // 2147483647 instead of wrapping negative. Zero, negative and fractional values leave the
    // default.
    if (auto it = p.find("COUNT_TIME"); it != p.end() && it->is_number_integer() && it->get<int64_t>() > 0)
      timer->COUNT_TIME = static_cast<int32_t>(std::min<int64_t>(it->get<int64_t>(), INT32_MAX));
    return timer;
  });
  resources.registerComponent("PageView", [](const nlohmann::ordered_json& p) {
    auto pager = std::make_unique<PageView>();
    // Takes whole numbers as well as fractions, so 1 in the template gives 1.0f.
    if (auto it = p.find("sensitivity"); it != p.end() && it->is_number()) pager->sensitivity = it->get<float>();
    return pager;
  });
  registerPlainComponent<WinLayer>(resources, "WinLayer");
  registerPlainComponent<SocialLoginButton>(resources, "SocialLoginButton");
  registerPlainComponent<LoseLayer>(resources, "LoseLayer");
  registerPlainComponent<QuitLayer>(resources, "QuitLayer");
  registerPlainComponent<QuitStreak>(resources, "QuitStreak");
}
