/*
 * Runs a give-up confirmation whose look and button paths come from the subclass. start wires the
 * two buttons and then calls the subclass's entrance. Giving up first records the loss and
 * announces it, then either leaves the level directly or hands over to the lose popup, depending
 * on whether anything was won.
 */
#include "game/screens/give_up_popup.h"

#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/game_events.h"
#include "game/screens/level_result_rules.h"
#include "game/screens/level_stats.h"
#include "game/services/cloud_services.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/services/stats_sdk.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"

namespace {

constexpr int32_t LOSE_COUNT_FROM = 11;  // give-ups above level 10 count for the home screen's offers

}  // namespace

void GiveUpPopup::start() {
  engine::Node* root = node();
  if (engine::Node* parent = root->parent()) root->setSize(parent->size());
  root->setTakesTaps(true);
  if (auto* quit = root->find<engine::Button>(giveUpButton())) quit->addClickListener([this] { continueClick(); });
  if (auto* stay = root->find<engine::Button>(playOnButton())) stay->addClickListener([this] { closeClick(); });
  enter();
}

void GiveUpPopup::continueClick() {
  // A second press would charge the give-up and count the loss twice.
  if (isClick) return;
  isClick = true;
  playCue("button");
  beforeGivingUp();
  LevelStats::levelGivenUp();
  if (ConstValue::curLevel >= LOSE_COUNT_FROM) {
    ConstValue::loseBackMain = true;
    ConstValue::loseCount += 1;
  }
  const int32_t level = DataManager::GetGameData().curlevel;
  GameEvents::publish(events::LevelGivenUp{level});
  CloudServices::AnalyticsEvent("level_lose", "level", level);

  GameControl* gc = ConstValue::gameControl;
  if (!gc) return;
  if (gc->model().counters.totalMatchNum == 0 && gc->diamondNum == 0) {
    // loseCount already includes this give-up when the level is high enough to count.
    if (interstitialAfterGiveUp(level, ConstValue::loseCount)) SDKApiToolClass::showInterstitial();
    gc->leaveLevel();
    return;
  }
  StatsSdk::FailLevel(level);
  // The lose popup takes over from the confirmation.
  node()->destroy();
  // gc is a local copy, so it can still be used after this popup's node has been destroyed.
  gc->ShowLose();
}

void GiveUpPopup::closeClick() {
  // Once the give-up is under way, the other button must not interfere with it.
  if (isClick) return;
  playCue("button");
  node()->destroy();
}
