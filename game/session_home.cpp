#include "game/session_home.h"

#include <cmath>

#include "engine/app.h"
#include "engine/node.h"
#include "game/MyTeam/name_seting.h"
#include "game/features/album/paster_layer.h"
#include "game/features/album/paster_reward.h"
#include "game/features/album/recovery_layer.h"
#include "game/features/album/start_paster_pack.h"
#include "game/features/harvest/harvest_layer.h"
#include "game/features/missions/task_page.h"
#include "game/features/pass/buy_gold_pass.h"
#include "game/features/pass/gold_pass.h"
#include "game/features/pass/gold_pass_guide.h"
#include "game/features/treasure/treasure_end.h"
#include "game/features/treasure/treasure_layer.h"
#include "game/features/treasure/treasure_popups.h"
#include "game/features/spin/spin_layer.h"
#include "game/features/videos/watch_ad.h"
#include "game/features/videos/watch_ad2.h"
#include "game/frame/gift_box_small.h"
#include "game/frame/grade_ctrl.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/screens/box_reward.h"
#include "game/screens/how_to.h"
#include "game/screens/main_grade.h"
#include "game/screens/main_scene.h"
#include "game/screens/my_reward.h"
#include "game/screens/page_view.h"
#include "game/screens/rate_layer.h"
#include "game/screens/star_reward.h"
#include "game/screens/win_streak.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"

namespace {

// Home buttons a tutorial step lifts above its overlay for the player to tap.
constexpr const char* LIFTED_BUTTONS[] = {"taskBtn", "challengeBtn"};

}  // namespace

bool SessionHome::tapWhenReady(engine::App& app, engine::Node* button) {
  if (!button || !button->activeInHierarchy()) return false;
  // Popped in: the button is back at its own size and its popup has grown in.
  const bool settled = std::fabs(button->scale().x - 1) < 0.02f && button->worldScale().x > 0.5f * ScreenAdapt::factor();
  return settled && app.tap(button->path());
}

bool SessionHome::startInvited() {
  MainScene* home = ConstValue::main;
  return home && home->startBtn && home->startBtn->parent() == home->node() && home->startBtn->activeInHierarchy();
}

bool SessionHome::tutorial(engine::App& app, engine::Node& canvas) {
  engine::Node* overlay = canvas.find("grade");
  auto* tip = overlay && overlay->activeInHierarchy() ? overlay->getComponent<GradeCtrl>() : nullptr;
  if (!tip) return false;
  if (tip->canClick()) return app.tap(tip->panel->path());
  if (tip->maskBtn && tip->maskBtn->activeInHierarchy()) return app.tap(tip->maskBtn->path());
  for (const char* name : LIFTED_BUTTONS)
    if (engine::Node* lifted = canvas.find(name)) return tapWhenReady(app, lifted);
  return false;
}

bool SessionHome::popup(engine::App& app, engine::Node& child) {
  engine::Node* button = nullptr;
  if (auto* reward = child.getComponent<MyReward>()) {
    if (!reward->isclaim) button = reward->claimBtn.get();
  } else if (auto* chest = child.getComponent<StarReward>()) {
    // Collect, and turn the video offer down (closing at the other statuses).
    button = chest->status == 2 ? chest->closeBtn.get() : chest->okBtn.get();
  } else if (auto* box = child.getComponent<BoxReward>()) {
    if (!box->isClaim) button = box->okBtn.get();
  } else if (child.getComponent<WinStreak>()) {
    button = child.find("bg/goBtn");
  } else if (child.getComponent<RateLayer>()) {
    button = child.find("bg/badBtn");
  } else if (auto* naming = child.getComponent<NameSeting>()) {
    button = naming->m_okBtn.get();  // the name it offers
  } else if (child.getComponent<HowTo>() || child.getComponent<WatchAd2>() || child.getComponent<WatchAd>()) {
    button = child.find("bg/closeBtn");
  } else if (auto* missions = child.getComponent<TaskPage>()) {
    // The claims run by themselves; the page is closed once they are done.
    if (missions->opened() && !missions->claiming()) button = missions->closeBtn.get();
  } else if (auto* pack = child.getComponent<PasterReward>()) {
    if (!pack->isTouch) button = pack->okBtn.get();
  } else if (child.getComponent<StartPasterPack>()) {
    button = child.find("bg/freeBtn");
  } else if (child.getComponent<PasterLayer>()) {
    button = child.find("root/closeBtn");
  } else if (child.getComponent<RecoveryLayer>()) {
    button = child.find("bg/closeBtn");
  } else if (child.getComponent<TreasureEnd>()) {
    button = child.find("bg/okbtn");  // the balloons left become coins
  } else if (child.getComponent<CostOffTip>()) {
    button = child.find("bg/okbtn");
  } else if (child.getComponent<BuyGoldPass>() || child.getComponent<TreasureLow>()) {
    button = child.find("bg/closeBtn");  // no purchase, no detour
  } else if (child.getComponent<TreasureLayer>()) {
    button = child.find("bg/closeBtn");
  } else if (auto* pass = child.getComponent<GoldPass>()) {
    if (!pass->levelingUp()) button = child.find("bg/close");
  } else if (child.getComponent<GoldPassGuide>() || child.getComponent<TreasureHow>()) {
    app.tap(engine::Vec2{0, 0});
    return true;
  } else if (child.getComponent<GiftBoxSmall>()) {
    app.tap(engine::Vec2{0, 0});
    return true;
  } else if (child.getComponent<SpinLayer>()) {
    return wheel(app, child);
  } else {
    return false;
  }
  // A popup in front that is still animating: the player waits for it.
  tapWhenReady(app, button);
  return true;
}

bool SessionHome::wheel(engine::App& app, engine::Node& child) {
  auto* spin = child.getComponent<SpinLayer>();
  // While it turns and shows its reward the player watches.
  if (spin->spinning()) return true;
  const bool spinAgain = !spin->isVideo || SDKApiToolClass::isRewardedAds();
  tapWhenReady(app, spinAgain ? spin->spinBtn.get() : spin->giveUp.get());
  return true;
}

bool SessionHome::harvest(engine::App& app, engine::Node& canvas) {
  MainScene* home = ConstValue::main;
  HarvestLayer* garden = HarvestLayer::onHomePage(&canvas);
  // Not before the screen has started, nor in a tutorial step or the map's advance.
  if (!home || !garden || !home->mainGrade || home->mainGrade->isOpen()) return false;
  if (home->panel && home->panel->activeInHierarchy()) return false;
  if (DataManager::GetGameData().curlevel < HarvestRules::UNLOCK_LEVEL) return false;
  if (garden->collecting()) return true;  // its coins are on their way
  if (!HarvestLayer::garden().ripe) return false;
  PageView* pager = ConstValue::pageView;
  if (!pager || !pager->stopMove) return true;
  if (pager->currentPageIndex != 0) {
    if (engine::Node* gardenTab = canvas.find("bottomBg/tab0")) return app.tap(gardenTab->path());
    return false;
  }
  // The view ripens at its next tick: wait for its buttons.
  engine::Node* button = SDKApiToolClass::isRewardedAds() ? garden->videoBtn.get() : garden->collectBtn.get();
  tapWhenReady(app, button);
  return true;
}

bool SessionHome::act(engine::App& app) {
  engine::Node* canvas = Utils::canvas();
  if (!canvas) return false;
  if (engine::Node* fade = canvas->find("loadImage"); fade && fade->activeInHierarchy()) return false;
  // The map turns to its next scene under the petal flash (the profile may open next): the player waits.
  if (engine::Node* flash = canvas->find("cardHide"); flash && !flash->isDestroyed()) return true;
  // The topmost first: a popup opened over a tutorial step is answered first.
  const auto& children = canvas->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (!(*it)->isDestroyed() && (*it)->activeInHierarchy() && popup(app, **it)) return true;
  if (tutorial(app, *canvas)) return true;
  if (harvest(app, *canvas)) return true;
  PageView* pager = ConstValue::pageView;
  if (pager && pager->currentPageIndex != PageView::MAP_PAGE && pager->stopMove)
    if (engine::Node* mapTab = canvas->find("bottomBg/tab2")) return app.tap(mapTab->path());
  return false;
}
