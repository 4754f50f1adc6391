/*
 * Runs a daily series of rewarded videos with a progress bar and bonus packs. start() loads the
 * day's count from the shared TimeInfo, a completed video leads to pay(), and pay() saves the new
 * count before it opens the reward popup. If the video earned a pack, the popup stays hidden while
 * OnReceive() works through the queue; otherwise it closes at once. paying_ is never reset, so one
 * opened popup pays for one video.
 */
#include "game/features/videos/watch_ad2.h"

#include <string>

#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/features/videos/offer_popup.h"
#include "game/frame/cue.h"
#include "game/frame/home_screen.h"
#include "game/frame/reward_popup.h"
#include "game/frame/sticker_pack_popup.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/services/stats_sdk.h"
#include "game/state/time_manger.h"

namespace {

constexpr float WATCH_POP_DELAY = 0.2f;
constexpr int32_t FIRST_BONUS_AT = 2;  // the 2nd video: a pack of level 0 (3 stickers)
constexpr int32_t LAST_BONUS_PACK = 1;  // the 5th: a pack of level 1 (5 stickers)

}  // namespace

// Video 2 gives level 0 and video 5 gives level 1; 1, 3 and 4 give -1, coins only.
int32_t WatchAd2::bonusPack(int32_t videoNumber) {
  if (videoNumber == FIRST_BONUS_AT) return 0;
  if (videoNumber == Video_Max) return LAST_BONUS_PACK;
  return -1;
}

void WatchAd2::awake() {
  engine::Node* root = node();
  img_bar = root->find("bg/bar/fill");
  obj_jiangli1 = root->find("bg/bar/jiangli1");
  obj_jiangli2 = root->find("bg/bar/jiangli2");
  btn_watch = offer_popup::bind(root, "bg/watch", [this] { OnVideoClick(); });
  offer_popup::bind(root, "bg/closeBtn", [this] { OnCloseClick(); });
}

void WatchAd2::start() {
  offer_popup::popIn(node(), "bg/watch", WATCH_POP_DELAY);
  TimeInfo& info = TimeManger::GetTimeInfo();
  // The count is zeroed in the shared record without a save; pay() stores it together with the new
  // day.
  if (TimeManger::isNewDay(info.videoDay)) info.videoNum = 0;
  videoNum = info.videoNum;
  refresh();
}

// Draws everything from videoNum: after two videos the bar is at 0.4, the text reads "2/5" and the
// first bonus mark is gone. The second mark goes at five, when the watch button is also disabled.
void WatchAd2::refresh() {
  if (auto* bar = img_bar.as<engine::Image>()) bar->setFillAmount(static_cast<float>(videoNum) / Video_Max);
  if (auto* count = node()->find<engine::Text>("bg/bar/count"))
    count->setText(std::to_string(videoNum) + "/" + std::to_string(Video_Max));
  if (obj_jiangli1) obj_jiangli1->setActive(videoNum < FIRST_BONUS_AT);
  if (obj_jiangli2) obj_jiangli2->setActive(videoNum < Video_Max);
  if (auto* watch = btn_watch.as<engine::Button>()) watch->setInteractable(videoNum < Video_Max && !paying_);
}

void WatchAd2::OnVideoClick() {
  playCue("button");
  if (videoNum >= Video_Max || paying_) return;
  SDKApiToolClass::showRewardedAds(this);
}

void WatchAd2::onCompleteCallBack() {
  if (paying_) return;
  // Blocks a second press or callback while pay() waits for its delay.
  paying_ = true;
  engine::Scheduler::global().after(node(), PAY_DELAY, [this] { pay(); });
}

void WatchAd2::pay() {
  StatsSdk::Event("free_1000_ad_get");
  TimeInfo& info = TimeManger::GetTimeInfo();
  // Day and count are saved together, since start() trusts the count only if its day is still
  // today.
  info.videoDay = TimeManger::today();
  videoNum += 1;
  info.videoNum = videoNum;
  TimeManger::SetTimeInfo();
  refresh();
  const int32_t pack = bonusPack(videoNum);
  if (pack >= 0) rewardPool.push_back(pack);
  const bool packs = !rewardPool.empty();
  // When no pack is due, this node is already destroyed by the time the reward popup closes, so
  // `self` is tested before `this` is used.
  RewardPopup::open({{RewardKind::COIN, COINS}}, [self = engine::NodeRef(node()), this, packs] {
    if (self && packs) OnReceive();
  });
  DebugMgr::Log(node()->name() + ": credited");
  // With a pack waiting the node is only hidden, because it holds the queue and a destroyed node
  // would make the callback above do nothing.
  if (packs)
    node()->setActive(false);  // back for the packs when the reward popup closes
  else
    close();
}

// Each pack popup calls this again when it is done. With one pack queued, the first call opens it
// and the second finds the queue empty and closes.
void WatchAd2::OnReceive() {
  if (rewardPool.empty()) {
    close();
    return;
  }
  const int32_t pack = rewardPool.front();
  // Removed before the popup opens, so the next call sees only what is left.
  rewardPool.pop_front();
  HomeScreen* home = HomeScreen::current();
  // The pack is shown on the home screen's canvas, or the general one without a home screen, not
  // under this node, which pay() has made inactive.
  engine::Node* parent = home ? home->canvasNode() : Utils::canvas();
  StickerPackPopup::open(parent, pack, [self = engine::NodeRef(node()), this] {
    if (self) OnReceive();
  });
}

void WatchAd2::OnCloseClick() {
  playCue("button");
  close();
}

void WatchAd2::close() { node()->destroy(); }
