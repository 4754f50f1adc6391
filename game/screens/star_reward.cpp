/*
 * Plays the star chest as a small state machine kept in `status`. start() either shows how many
 * stars are missing or drops the chest, and a scheduled OpenBox() then pays. The main button
 * always calls closeClick(), which collects, starts the video or closes, depending on the status.
 * A finished video leads through videoClick() to the same drop and the same OpenBox(), so both
 * openings share one payment path and differ only in whether stars are taken.
 */
#include "game/screens/star_reward.h"

#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/screens/main_scene.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/reward_kinds.h"

namespace tween = engine::tween;

namespace {

constexpr engine::Vec2 LANDED{0, -40};  // clear of the home screen's start button below
constexpr float DROP_DELAY = 0.4f;
constexpr float DROP_TIME = 0.3f;
constexpr float OPEN_AFTER = 1.0f;
constexpr float BUTTON_DELAY = 0.8f;
constexpr float VIDEO_LABEL_X = 16;  // the label makes room for the video sign

void bind(const engine::NodeRef& ref, engine::Node* owner, std::function<void()> handler) {
  if (auto* button = ref.as<engine::Button>())
    button->addClickListener([self = engine::NodeRef(owner), handler = std::move(handler)] {
      if (self) handler();
    });
}

int32_t level() { return DataManager::GetGameData().curlevel; }

}  // namespace

// With 17 stars it asks for 3 more.
std::string StarReward::missingText(int32_t stars) {
  return "Collect " + std::to_string(STARS - stars) + " more Stars to open the chest!";
}

void StarReward::awake() {
  engine::Node* root = node()->find("root");
  // Templates without a "root" child keep the parts directly under the popup's node.
  if (!root) root = node();
  title = root->find("title");
  detailTxt = root->find("detailTxt");
  okBtn = root->find("okBtn");
  closeBtn = root->find("closeBtn");
  box = root->find("box");
  rewards.find(root, "rewards/reward", 3);
  bind(okBtn, node(), [this] { closeClick(); });
  bind(closeBtn, node(), [this] { OnClose(); });
}

void StarReward::start() {
  ChestPopup::enter(node());
  // The close button stays hidden until the video offer; before that the main button is the way
  // out.
  if (closeBtn) closeBtn->setActive(false);
  setStarBox();
}

void StarReward::setStarBox() {
  const int32_t stars = DataManager::GetGameData().stars;
  if (stars < STARS) {
    if (auto* text = detailTxt.as<engine::Text>()) text->setText(missingText(stars));
    return;
  }
  if (detailTxt) detailTxt->setActive(false);
  // With both buttons hidden, the popup offers no way to leave before the chest has paid.
  if (okBtn) okBtn->setActive(false);
  dropAndOpen();
  status = 1;
  playCue("chest_land");
}

void StarReward::dropAndOpen() {
  if (engine::Node* chest = box.get())
    tween::moveTo(chest, LANDED, DROP_TIME).ease(engine::Ease::InSine).delay(DROP_DELAY);
  // The fall ends after 0.4 + 0.3 = 0.7 s, so the chest rests for 0.3 s before it opens. The delay
  // also lets callers set `status` after this call and still have OpenBox() see the new value.
  engine::Scheduler::global().after(node(), OPEN_AFTER, [this] { OpenBox(); });
}

// Pays at the moment of opening, ahead of the reward animation, so closing the popup during the
// animation loses nothing. It runs once per drop and reads `status` to tell the first opening from
// the free one.
void StarReward::OpenBox() {
  engine::Node* root = box ? box->parent() : node();
  Utils::createEffect("Particals/particles 1", root, {-2, -155});
  buttonLook(claimSp, "Collect", false);
  if (okBtn) Utils::popScale(okBtn.get(), BUTTON_DELAY);
  Wallet::creditAll({{RewardKind::COIN, COINS}, {RewardKind::LIFE, 1}, {RewardKind::ADD5, 1}}, WalletSource::Chest);
  ChestPopup::refreshHome();
  // The video's second opening is free: it takes no stars.
  if (status != 3) {
    // Exactly one branch takes the stars: the home screen when there is one, otherwise the wallet
    // directly.
    if (MainScene* home = ConstValue::main)
      home->addStarChest(-STARS);
    else
      Wallet::spend(Currency::Star, STARS, WalletSource::Chest);
  }
  DebugMgr::Log(node()->name() + ": credited");
  ChestPopup::play(box.get(), "openBox02");
  rewards.jumpOut(node());
}

void StarReward::buttonLook(const std::string& sprite, const char* label, bool video) {
  engine::Node* button = okBtn.get();
  if (!button) return;
  if (auto* look = dynamic_cast<engine::Image*>(button)) {
    look->setSprite(sprite);
    look->setNativeSize();
  }
  if (auto* text = button->find<engine::Text>("Text")) {
    text->setText(label);
    // Only x changes, and it returns to 0 for "Collect", because the same button switches back
    // after the video.
    text->setPosition(video ? VIDEO_LABEL_X : 0, text->position().y);
  }
  if (engine::Node* icon = button->find("video")) icon->setActive(video);
}

// Status 2 starts the video and 1 collects. Both 0 and 3 close the popup, so the second opening is
// not followed by another offer.
void StarReward::closeClick() {
  playCue("button");
  if (status == 2) {
    CloudServices::AnalyticsEvent("video_starReward_click", "level", level());
    SDKApiToolClass::showRewardedAds(this);
  } else if (status == 1) {
    showAdReward();
  } else {
    node()->destroy();
  }
}

// Collects the pictures one by one, 0.2 s apart, then swaps the open chest for a closed one. The
// third picture starts at 0.4 s, begins to fade at 0.6 s and is gone at 0.8 s. The chest has
// vanished by 0.4 s and waits until 1.0 s, so the pictures are reset only after the last fade. It
// is back at full size at 1.4 s, when the video button pops in; the close button follows at 1.6 s.
void StarReward::showAdReward() {
  for (size_t i = 0; i < rewards.nodes.size(); ++i) {
    engine::Node* picture = rewards.nodes[i].get();
    if (!picture) continue;
    const float at = 0.2f * static_cast<float>(i);
    engine::Scheduler::global().after(node(), at, [ref = rewards.nodes[i]] {
      if (!ref) return;
      playCue("collect");
      Utils::createEffect("Particals/cardBagLizi", ref->parent(), ref->position());
    });
    tween::fadeGroupTo(picture, 0, 0.2f).delay(at + 0.2f);
  }
  if (engine::Node* chest = box.get()) {
    tween::sequence(chest)
        .append(tween::scaleTo(chest, 1.2f, 0.2f))
        .append(tween::scaleTo(chest, 0, 0.2f))
        .appendInterval(0.6f)
        .appendCallback([this, chest] {
          ChestPopup::play(chest, "staticBox02");
          // Back to the starting height, so that the second drop has a distance to fall to LANDED.
          chest->setPosition(0, 0);
          rewards.reset();
        })
        .append(tween::scaleTo(chest, 1.2f, 0.2f))
        .append(tween::scaleTo(chest, 1, 0.2f));
  }
  buttonLook(videoSp, "Open again", true);
  if (okBtn) Utils::popScale(okBtn.get(), 1.4f);
  if (closeBtn) Utils::popScale(closeBtn.get(), 1.6f);
  status = 2;
}

// Only a completed video leads to the second opening; onCloseCallBack() does nothing, so `status`
// stays 2 and the offer can be tapped again.
void StarReward::onCompleteCallBack() {
  engine::Scheduler::global().after(node(), 0.1f, [this] { videoClick(); });
}

void StarReward::videoClick() {
  CloudServices::AnalyticsEvent("video_starReward_success", "level", level());
  for (engine::NodeRef* part : {&detailTxt, &okBtn, &closeBtn})
    if (*part) (*part)->setActive(false);
  dropAndOpen();
  // Must be set before the scheduled OpenBox() runs, or the free opening would take 20 stars.
  status = 3;
  playCue("chest_land");
}

void StarReward::OnClose() {
  playCue("button");
  node()->destroy();
}
