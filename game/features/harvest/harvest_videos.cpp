// The harvest's videos: the reward of the bonus video and the watering video
// that ripens a growing garden. Each request pays once, in the reward's own
// frame; the animations follow.
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/harvest/harvest_layer.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_events.h"
#include "game/frame/utils.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace tween = engine::tween;

namespace {

constexpr float AFTER_REWARD = 0.1f;
constexpr float WATER_TO_SPEED = 0.2f;
constexpr float BAR_FILL = 1;
constexpr float WATERING = 2;

int32_t level() { return DataManager::GetGameData().curlevel; }

}  // namespace

// busy_ stays false while the video plays; the reward raises it. The request is noted before the
// ad is asked for, so a callback that comes at once already finds it.
void HarvestLayer::videoClick222() {
  if (busy_ || !canSpeed) return;
  playCue("button");
  goSpeed = true;
  asked_ = Asked::SpeedUp;
  SDKApiToolClass::showRewardedAds(this);
  CloudServices::AnalyticsEvent("video_harvest_speed_click", "level", level());
}

// Clears the request, so a completion that comes after the close finds None and pays nothing.
void HarvestLayer::onCloseCallBack() {
  goSpeed = false;
  asked_ = Asked::None;
}

void HarvestLayer::onCompleteCallBack() {
  const Asked asked = asked_;
  // Taken and cleared before anything is paid, so a second completion of the same request stops at
  // the check below.
  asked_ = Asked::None;
  if (closed_ || busy_ || asked == Asked::None) return;
  GameEvents::publish(events::VideoWatched{asked == Asked::SpeedUp ? "harvest_speed" : "harvest"});
  // Raised before the record changes, so this view sits out the refresh that the change triggers
  // and its animation can show the step instead.
  busy_ = true;
  if (asked == Asked::Bonus) {
    const int32_t paid = pay(true);
    if (paid == 0) {
      busy_ = false;
      applyState(false);
      return;
    }
    engine::Scheduler::global().after(node(), AFTER_REWARD, [this] { freeCoin(); });
    return;
  }
  TimeInfo& record = TimeManger::GetTimeInfo();
  const bool spedUp = HarvestRules::speedUp(record, TimeManger::nowStamp(), TimeManger::today());
  // Saved before the result is looked at: even a refused speed-up may have mended the stamp or
  // refilled the day's count.
  TimeManger::SetTimeInfo();
  if (!spedUp) {
    // Ripe by now, or none left today: the video spends nothing.
    busy_ = false;
    applyState(false);
    return;
  }
  canSpeed = false;
  DebugMgr::Log("harvest: sped up, " + std::to_string(record.speedNum) + " left today");
  EventManager::Instance().TriggerEvent(REFRESH_HARVEST);
  engine::Scheduler::global().after(node(), AFTER_REWARD, [this] { WaterFlower(); });
}

void HarvestLayer::WaterFlower() {
  playCue("water_flower");
  if (ziObj) ziObj->setActive(false);
  if (videoBtn2) videoBtn2->setActive(false);
  if (engine::Node* can = huasaObj.get()) {
    Utils::popScale(can, 0);
    if (engine::Node* water = can->find("canteen")) water->setActive(true);
  }
  engine::Scheduler::global().after(node(), WATER_TO_SPEED, [this] { DoSpeed(); });
}

void HarvestLayer::DoSpeed() {
  CloudServices::AnalyticsEvent("video_harvest_speed_success", "level", level());
  goSpeed = false;
  // The bar fills in a second, its countdown and marker running down with it.
  const auto left = static_cast<float>(totalTime);
  // Zeroed after `left` took the old value, which the tween starts from: with 1800 seconds left,
  // the countdown runs from 1800 to 0 within BAR_FILL.
  totalTime = 0;
  tween::value(node(), left, 0, BAR_FILL, [this](float seconds) {
    showCountdown(static_cast<int64_t>(seconds));
  });
  InitSpeed();
  // The record has been ripe since the reward; here the view catches up with it, with the pop.
  engine::Scheduler::global().after(node(), BAR_FILL, [this] {
    busy_ = false;
    applyState(true);
  });
  // The can outlasts the busy state by a second (WATERING is 2, BAR_FILL 1), so it fades over a
  // garden that already takes taps. Its alpha goes back to 1 once it is hidden, or the next
  // watering would show an invisible can.
  engine::Scheduler::global().after(node(), WATERING, [this] {
    engine::Node* can = huasaObj.get();
    if (!can) return;
    if (engine::Node* water = can->find("canteen")) water->setActive(false);
    tween::fadeGroupTo(can, 0, 0.5f).onComplete([can] {
      can->setActive(false);
      can->setGroupAlpha(1);
    });
  });
}
