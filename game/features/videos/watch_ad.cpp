/*
 * Pays one fixed reward for one video. SetReward() chooses the kind, the watch button starts the
 * video, and its completion leads after a short delay to pay(), which opens the reward popup,
 * records the statistic and destroys this one. rewardType ties the picture, the reward and the
 * statistics word together.
 */
#include "game/features/videos/watch_ad.h"

#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/features/videos/offer_popup.h"
#include "game/frame/cue.h"
#include "game/frame/reward_popup.h"
#include "game/services/debug_mgr.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/services/stats_sdk.h"

namespace {

constexpr float WATCH_POP_DELAY = 0.2f;

struct Kind {
  RewardList rewards;
  const char* status;
};

// Row order must match typeSps, because rewardType indexes both. An index outside 0 to 5 falls
// back to the last row, 1000 coins.
const Kind& kindOf(int32_t kind) {
  static const Kind KINDS[] = {
      {{{RewardKind::COIN, 1500}}, "coin1500"}, {{{RewardKind::ADD5, 1}}, "add5"}, {{{RewardKind::UNDO, 4}}, "undo"},
      {{{RewardKind::WILD, 1}}, "wild"},        {{{RewardKind::LIFE, 1}}, "life"}, {{{RewardKind::COIN, 1000}}, "coin1000"},
  };
  return KINDS[kind >= 0 && kind < WatchAd::KINDS ? kind : WatchAd::KINDS - 1];
}

}  // namespace

RewardList WatchAd::rewardOf(int32_t kind) { return kindOf(kind).rewards; }

const char* WatchAd::statusOf(int32_t kind) { return kindOf(kind).status; }

void WatchAd::awake() {
  engine::Node* root = node();
  iconImage = root->find("bg/icon");
  offer_popup::bind(root, "bg/watch", [this] { OnWatchEvent(); });
  offer_popup::bind(root, "bg/closeBtn", [this] { OnCloseEvent(); });
}

void WatchAd::start() { offer_popup::popIn(node(), "bg/watch", WATCH_POP_DELAY); }

void WatchAd::SetReward(int32_t t) {
  // The argument counts from 1 and the tables from 0: 3 becomes index 2, the undo reward. A value
  // out of range keeps the current reward, and the log adds 100 to show the map's own number.
  if (t < 1 || t > KINDS) {
    DebugMgr::LogError("watchAd: no reward kind for map type " + std::to_string(t + 100));
    return;
  }
  rewardType = t - 1;
  // iconImage is filled by awake(), so the picture can only change once that has run.
  if (auto* icon = iconImage.as<engine::Image>()) {
    icon->setSprite(typeSps[static_cast<size_t>(rewardType)]);
    icon->setNativeSize();
  }
}

void WatchAd::OnWatchEvent() {
  playCue("button");
  if (paying_) return;
  SDKApiToolClass::showRewardedAds(this);
}

void WatchAd::onCompleteCallBack() {
  if (paying_) return;
  // Set at the first completion, so a repeated callback or another press during the delay cannot
  // pay twice.
  paying_ = true;
  DebugMgr::Log("watch ad onCompleteCallBack sucess");
  engine::Scheduler::global().after(node(), PAY_DELAY, [this] { pay(); });
}

void WatchAd::pay() {
  RewardPopup::open(rewardOf(rewardType));
  DebugMgr::Log(node()->name() + ": credited");
  StatsSdk::Event("video_map_showAds", "status", statusOf(rewardType));
  // Last, because the lines above still read the node and rewardType.
  node()->destroy();
}

void WatchAd::OnCloseEvent() {
  playCue("button");
  node()->destroy();
}
