/*
 * Offers a gift box before a level and reports the outcome through one of two callbacks. open()
 * decides whether the box is free, builds it and fills its fields; a press then leads to reward()
 * directly or by way of a rewarded video, and reward() hands the drawn type to `action`. Closing
 * runs `closeAction` instead. isTouch and closed_ keep the two endings apart: once either is set,
 * presses and late video callbacks are ignored.
 */
#include "game/features/videos/game_ad3_card.h"

#include "engine/core/random.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/features/videos/offer_popup.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/data_manager.h"
#include "game/table/rules/pre_level_step.h"

namespace tween = engine::tween;

namespace {

constexpr float CLOSE_POP_DELAY = 1.0f;
constexpr float PAY_DELAY = 0.01f;
constexpr float ACTION_AFTER = 0.8f;  // from the reward's start to the table's reward

int32_t level() { return DataManager::GetGameData().curlevel; }

void hide(const engine::NodeRef& part) {
  if (part) part->setActive(false);
}

}  // namespace

// Where giftBoxRolls() is false the box is free and no random number is drawn. A box that cannot
// be built still runs closeAction, so the caller gets its next step either way.
void GameAd3Card::open(engine::Node* screen, std::function<void(int32_t)> action, std::function<void()> closeAction) {
  // The roll is drawn as the box opens, so a declined box draws it too.
  const bool free = !giftBoxRolls(level()) || giftBoxFreeOnRoll(engine::Random::rules().range(0, GIFT_BOX_ROLLS));
  // A null screen skips the build and ends in the same declined path as a missing template or
  // component.
  std::unique_ptr<engine::Node> built = screen ? engine::Resources::global().instantiate(TEMPLATE) : nullptr;
  auto* box = built ? built->getComponent<GameAd3Card>() : nullptr;
  if (!box) {
    DebugMgr::LogError(std::string("GameAd3Card: no \"") + TEMPLATE + "\" on the screen; the offer is declined");
    if (closeAction) closeAction();
    return;
  }
  screen->addChild(std::move(built));
  // start() reads isFree to show or hide the video icon, so these fields must be filled before the
  // box starts.
  box->action = std::move(action);
  box->closeAction = std::move(closeAction);
  box->isFree = free;
}

void GameAd3Card::awake() {
  engine::Node* root = node();
  titleObj = root->find("bg/title");
  xiangziObj = root->find("bg/xiangzi");
  rewardObj = root->find("bg/reward");
  // The box is its own watch button: this is the same path as xiangziObj.
  watchBtn = offer_popup::bind(root, "bg/xiangzi", [this] { OnWatchEvent(); });
  closeBtn = offer_popup::bind(root, "bg/closeBtn", [this] { OnCloseEvent(); });
}

void GameAd3Card::start() {
  if (engine::Node* bg = node()->find("bg")) bg->setScale(offer_popup::bodyScale());
  Utils::popScale(xiangziObj.get(), 0);
  Utils::popScale(titleObj.get(), 0);
  // The way out appears one second after the box itself.
  Utils::popScale(closeBtn.get(), CLOSE_POP_DELAY);
  if (rewardObj) rewardObj->setActive(false);
  if (engine::Node* videoIcon = node()->find("bg/xiangzi/ad")) videoIcon->setActive(!isFree);
  pulse();
}

// One round is a 0.8 s rest and 1.0 s of scaling, 1.8 s in all. It repeats without end, so it is
// kept in `seq` for reward() and OnCloseEvent() to kill.
void GameAd3Card::pulse() {
  engine::Node* box = xiangziObj.get();
  if (!box) return;
  seq = tween::sequence(box);
  seq.appendInterval(0.8f)
      .append(tween::scaleTo(box, 1.1f, 0.3f))
      .append(tween::scaleTo(box, 1.0f, 0.3f))
      .append(tween::scaleTo(box, 1.1f, 0.2f))
      .append(tween::scaleTo(box, 1.0f, 0.2f));
  seq.loops(-1);
}

void GameAd3Card::OnWatchEvent() {
  if (isTouch || closed_) return;
  playCue("button");
  if (isFree) {
    reward(false);
    return;
  }
  SDKApiToolClass::showRewardedAds(this);
}

// Runs when the video has earned its reward. The short delay moves the payout out of the callback,
// and isTouch is set before it so that neither a press nor the close button can get in between.
void GameAd3Card::onCompleteCallBack() {
  if (isTouch || closed_) return;
  isTouch = true;  // a second press while the reward waits pays nothing more
  engine::Scheduler::global().after(node(), PAY_DELAY, [this] { reward(true); });
}

void GameAd3Card::reward(bool watched) {
  // A free box comes here straight from the press, without passing onCompleteCallBack(), so the
  // flag has to be set here too.
  isTouch = true;
  if (auto* box = watchBtn.as<engine::Button>()) box->setInteractable(false);
  // Free boxes are left out of the video statistics.
  if (watched) CloudServices::AnalyticsEvent("video_boost_success", "level", level());
  engine::Node* root = node();
  engine::Node* bg = root->find("bg");
  if (engine::Node* stars = Utils::createEffect("Particals/starLizi", bg ? bg : root, {0, 0})) stars->setScale(2);
  for (const engine::NodeRef* part : {&titleObj, &closeBtn}) hide(*part);
  hide(root->find("bg/xiangzi/ad"));
  hide(root->find("bg/shouzhi"));
  if (engine::Node* glow = root->find("bg/guang")) tween::fadeTo(glow, 0.5f, 0.2f);
  // The pulse animates the same scale as the closing tween below, so it must stop first.
  seq.kill();
  // The type picks the sprite here and is the value given to `action`, so rewardSprites needs
  // REWARD_TYPES entries in the table's order.
  rewardType = engine::Random::rules().range(0, REWARD_TYPES);
  if (auto* picture = rewardObj.as<engine::Image>()) {
    picture->setSprite(rewardSprites[static_cast<size_t>(rewardType)]);
    picture->setNativeSize();
    picture->setActive(true);
    picture->setScale(0);
    // The picture settles after 0.2 + 0.3 + 0.2 = 0.7 s, just before the table's reward at 0.8 s.
    tween::sequence(picture)
        .appendInterval(0.2f)
        .append(tween::scaleTo(picture, 1.3f, 0.3f))
        .append(tween::scaleTo(picture, 1.2f, 0.2f));
  }
  if (engine::Node* box = xiangziObj.get()) {
    tween::scaleTo(box, 2.0f, 0.3f);
    tween::fadeGroupTo(box, 0, 0.3f);
  }
  // The table acts first, then the picture fades for 0.2 s and the popup goes, about 1 s after the
  // reward began. Without a picture there is no fade to wait for, so the node is destroyed at
  // once.
  engine::Scheduler::global().after(root, ACTION_AFTER, [this] {
    if (action) action(rewardType);
    DebugMgr::Log(node()->name() + ": gave reward " + std::to_string(rewardType));
    engine::Node* picture = rewardObj.get();
    if (!picture) {
      node()->destroy();
      return;
    }
    tween::fadeGroupTo(picture, 0, 0.2f).onComplete([self = engine::NodeRef(node())] {
      if (self) self->destroy();
    });
  });
}

void GameAd3Card::OnCloseEvent() {
  if (isTouch || closed_) return;
  // Set before the callback, so a video that completes afterwards pays nothing.
  closed_ = true;
  playCue("button");
  seq.kill();
  // The callback is a member of this component, so it runs before the node is destroyed.
  if (closeAction) closeAction();
  node()->destroy();
}
