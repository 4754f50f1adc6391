/*
 * Runs a wheel popup in which the prize is drawn and credited before anything moves, so the turn
 * and the reward popup only display it. The first spin is free; above VIDEO_LEVEL, SpinReset then
 * offers one more for a rewarded video, and after that the popup closes. Each spin goes through
 * draw, turn and SpinReset. spinning_ is set in draw and cleared in SpinReset, and blocks new
 * spins and closing in between, while closed_ stops input once the popup is being destroyed.
 */
#include "game/features/spin/spin_layer.h"

#include "engine/core/random.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/spin/spin_wheel.h"
#include "game/frame/cue.h"
#include "game/frame/game_events.h"
#include "game/frame/reward_popup.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/state/data_manager.h"

namespace tween = engine::tween;

namespace {

constexpr float BG_POP_DELAY = 0.2f;
constexpr float POINTER_AFTER = 0.5f;
constexpr float BACK_TO_ZERO = 1;

int32_t level() { return DataManager::GetGameData().curlevel; }

// The handlers capture the component itself, so the reference to its node is tested before each
// call.
void bind(const engine::NodeRef& ref, engine::Node* owner, std::function<void()> handler) {
  if (auto* button = ref.as<engine::Button>())
    button->addClickListener([self = engine::NodeRef(owner), handler = std::move(handler)] {
      if (self) handler();
    });
}

}  // namespace

int32_t SpinLayer::DoResult() { return SpinWheel::segmentFor(engine::Random::rules().range(0, 100)); }

void SpinLayer::awake() {
  engine::Node* bg = node()->find("bg");
  if (!bg) bg = node();
  panObj = bg->find("pan");
  jiantouObj = bg->find("jiantou");
  handObj = bg->find("hand");
  spinBtn = bg->find("spinBtn");
  giveUp = bg->find("giveUp");
  closeBtn = bg->find("closeBtn");
  // A missing icon still adds an empty reference, so that index s keeps matching the segment's row
  // in TABLE and its sprite.
  for (int32_t s = 0; s < SpinWheel::SEGMENTS; ++s)
    spinImages.emplace_back(panObj ? panObj->find("seg" + std::to_string(s) + "/icon") : nullptr);
  bind(spinBtn, node(), [this] { OnSpinEvent(); });
  bind(giveUp, node(), [this] { OnCloseEvent(); });
  bind(closeBtn, node(), [this] { OnCloseEvent(); });
}

void SpinLayer::start() {
  for (size_t s = 0; s < spinImages.size(); ++s) {
    auto* picture = spinImages[s].as<engine::Image>();
    if (!picture) continue;
    picture->setSprite(spinSps[s]);
    picture->setNativeSize();
    const SpinSegment& segment = SpinWheel::TABLE[s];
    if (auto* label = picture->parent()->find<engine::Text>("Text"))
      label->setText(segment.kind == RewardKind::COIN ? Utils::FormatMoney(segment.amount)
                                                      : "x" + std::to_string(segment.amount));
  }
  if (giveUp) giveUp->setActive(false);
  setSpinLook(spinSp, false);
  pulse();
  if (engine::Node* bg = node()->find("bg")) Utils::popScale(bg, BG_POP_DELAY, ScreenAdapt::factor());
}

void SpinLayer::OnSpinEvent() {
  if (spinning_ || closed_) return;
  if (!isVideo) {
    draw();
    turn();
    return;
  }
  // One video spin is allowed for each popup.
  if (videoUsed_) return;
  // Set before the ad is requested, so that a completion arriving at once is accepted.
  videoAsked_ = true;
  SDKApiToolClass::showRewardedAds(this);
}

void SpinLayer::onCompleteCallBack() {
  // A completion counts once: it must follow a request, and is ignored if the popup is closing, a
  // spin is running or the video spin has been used.
  if (!videoAsked_ || closed_ || spinning_ || videoUsed_) return;
  videoAsked_ = false;
  videoUsed_ = true;
  GameEvents::publish(events::VideoWatched{"spin"});
  // The prize is credited at once, not after the wait below, so closing the game in that 0.1 s
  // does not cost the player the spin. It also sets spinning_, which keeps the popup open
  // meanwhile.
  draw();
  engine::Scheduler::global().after(node(), 0.1f, [this] { VideoSuccess(); });
}

void SpinLayer::VideoSuccess() {
  CloudServices::AnalyticsEvent("video_spin_success", "level", level());
  if (giveUp) giveUp->setActive(false);
  turn();
}

void SpinLayer::draw() {
  spinning_ = true;
  rewardNo = DoResult();
  // rewardNo is kept for turn, which stops the wheel on this same segment and later shows its
  // prize.
  const SpinSegment& segment = SpinWheel::TABLE[static_cast<size_t>(rewardNo)];
  Wallet::creditReward(segment.kind, segment.amount, WalletSource::Spin);
  DebugMgr::Log(node()->name() + ": credited segment " + std::to_string(rewardNo) + ", balance " +
                std::to_string(Wallet::balance(static_cast<Currency>(segment.kind))));
  GameEvents::publish(events::WheelSpun{rewardNo, segment.kind, segment.amount});
}

void SpinLayer::turn() {
  playCue("spin");
  if (handObj) handObj->setActive(false);
  stopPulse();
  if (auto* button = spinBtn.as<engine::Button>()) button->setInteractable(false);
  if (engine::Node* wheel = panObj.get()) {
    // The wheel turns from where it stands, by the amount the drawn segment needs; the angle is
    // then replaced by the one SpinWheel::kept gives for it.
    const float stop = wheel->rotation() - SpinWheel::turnFor(rewardNo);
    tween::rotateTo(wheel, stop, TURN_TIME).ease(engine::Ease::InOutSine).onComplete([wheel, stop] {
      wheel->setRotation(SpinWheel::kept(stop));
    });
  }
  if (engine::Node* pointer = jiantouObj.get())
    tween::sequence(pointer).appendInterval(POINTER_AFTER).append(tween::punchRotation(pointer, 15, TURN_TIME, 5, 0.8f));
  engine::Scheduler::global().after(node(), TURN_TIME + REWARD_AFTER_STOP, [this] {
    // The button looks usable again here, but a tap does nothing until SpinReset clears spinning_.
    if (auto* button = spinBtn.as<engine::Button>()) button->setInteractable(true);
    const SpinSegment& segment = SpinWheel::TABLE[static_cast<size_t>(rewardNo)];
    // Only shows the prize, as draw has already put it in the wallet; the callback moves the popup
    // on to its next state.
    RewardPopup::show({{segment.kind, segment.amount}}, [self = engine::NodeRef(node()), this] {
      if (self) SpinReset();
    });
  });
}

void SpinLayer::SpinReset() {
  // At VIDEO_LEVEL or below, the free spin is the only one, and after a video spin there is no
  // third.
  if (videoUsed_ || level() <= VIDEO_LEVEL) {
    closed_ = true;
    node()->destroy();
    return;
  }
  if (handObj) handObj->setActive(true);
  if (engine::Node* bg = node()->find("bg")) Utils::popScale(bg, BG_POP_DELAY, ScreenAdapt::factor());
  if (engine::Node* wheel = panObj.get()) tween::rotateTo(wheel, 0, BACK_TO_ZERO);
  setSpinLook(videoSp, true);
  pulse();
  if (giveUp) giveUp->setActive(true);
  // The give-up button replaces the close button for the second offer; both lead to OnCloseEvent.
  if (closeBtn) closeBtn->setActive(false);
  isVideo = true;
  // Cleared last, once the popup is set up for the video spin, so taps count again from here.
  spinning_ = false;
}

void SpinLayer::OnCloseEvent() {
  if (spinning_ || closed_) return;
  playCue("button");
  closed_ = true;
  node()->destroy();
}

void SpinLayer::setSpinLook(const std::string& sprite, bool video) {
  if (auto* button = spinBtn.as<engine::Image>()) button->setSprite(sprite);
  if (engine::Node* sign = spinBtn ? spinBtn->find("video") : nullptr) sign->setActive(video);
}

void SpinLayer::pulse() {
  engine::Node* button = spinBtn.get();
  if (!button) return;
  // The loop below never ends by itself, so an earlier one is removed first, or two would drive
  // the same scale.
  stopPulse();
  tween::sequence(button)
      .append(tween::scaleTo(button, 1.08f, 0.5f).ease(engine::Ease::InOutSine))
      .append(tween::scaleTo(button, 1.0f, 0.5f).ease(engine::Ease::InOutSine))
      .loops(-1);
}

void SpinLayer::stopPulse() {
  engine::Node* button = spinBtn.get();
  if (!button) return;
  tween::killTweensOf(button);
  // Stopping may leave the button anywhere between 1 and 1.08, so its size is put back.
  button->setScale(1);
}
