/*
 * Runs one ad from opening to closing on a node under the persistent root. open() fills play_ only
 * after adding the component, so start() must run later than that, because it reads play_ for the
 * picture, the texts and the timer. The timer started there is what pays a reward and unlocks
 * closing, while update() refreshes the countdown and holds the music. close() then destroys the
 * node, and onDestroy() gives the music back.
 */
#include "game/services/full_screen_ad.h"

#include <cmath>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/audio_manger.h"
#include "game/frame/cue.h"
#include "game/frame/scene_music.h"
#include "game/frame/screen_adapt.h"
#include "game/services/debug_mgr.h"

namespace {

constexpr const char* REWARD_NOTE = "Watch to the end for your reward";
constexpr const char* REWARD_EARNED = "Reward earned!";

// The one reference to the ad's node, set by open() and read by current(), which returns null once
// it no longer leads to a node.
engine::NodeRef& shown() {
  static engine::NodeRef ad;
  return ad;
}

void setText(engine::Node* root, const char* path, const std::string& text) {
  if (auto* label = root->find<engine::Text>(path)) label->setText(text);
}

void showPart(engine::Node* root, const char* path, bool on) {
  if (engine::Node* part = root->find(path)) part->setActive(on);
}

}  // namespace

FullScreenAd* FullScreenAd::open(Play play) {
  if (!engine::App::exists()) return nullptr;
  std::unique_ptr<engine::Node> built = engine::Resources::global().instantiate(TEMPLATE);
  if (!built) {
    DebugMgr::LogError(std::string("ads: no \"") + TEMPLATE + "\" to show the ad in");
    return nullptr;
  }
  engine::Node* root = engine::App::current().persistentRoot().addChild(std::move(built));
  root->setAsLastSibling();
  auto* ad = root->addComponent<FullScreenAd>();
  ad->play_ = std::move(play);
  shown() = engine::NodeRef(root);
  return ad;
}

FullScreenAd* FullScreenAd::current() {
  engine::Node* root = shown().get();
  return root ? root->getComponent<FullScreenAd>() : nullptr;
}

void FullScreenAd::start() {
  engine::Node* root = node();
  engine::App& app = engine::App::current();
  openedAt_ = app.gameTime();
  root->setSize(app.canvasSize());
  root->setTakesTaps(true);  // nothing behind the ad is reached
  for (const char* part : {"panel", "timer", "note"})
    if (engine::Node* n = root->find(part)) n->setScale(ScreenAdapt::factor());
  if (auto* picture = root->find<engine::Image>("panel/picture"); picture && !play_.picture.empty())
    picture->setSprite(play_.picture);
  if (auto* play = root->find<engine::Button>("panel/playBtn"))
    play->addClickListener([self = engine::NodeRef(root), this] {
      // The node reference is tested before play_ is touched, so a press that arrives after the ad
      // is gone does nothing.
      if (self && play_.onClicked) play_.onClicked();
    });
  if (auto* closeBtn = root->find<engine::Button>("closeBtn")) {
    closeBtn->setActive(false);
    closeBtn->addClickListener([self = engine::NodeRef(root), this] {
      if (self) close();
    });
  }
  const bool rewarded = play_.kind == AdKind::Rewarded;
  showPart(root, "timer", rewarded);
  showPart(root, "note", rewarded);
  setText(root, "note", REWARD_NOTE);
  setText(root, "timer/Text", std::to_string(secondsLeft()));
  keepMusicPaused();
  // For a rewarded ad the reward is paid before closing is allowed, so onReward runs ahead of
  // onClosed. An interstitial only gets its close button here.
  engine::Scheduler::global().after(root, play_.seconds, [this] {
    if (play_.kind == AdKind::Rewarded) {
      setText(node(), "timer/Text", "0");
      setText(node(), "note", REWARD_EARNED);
      if (play_.onReward) play_.onReward();
    }
    allowClose();
  });
}

int FullScreenAd::secondsLeft() const {
  if (closable_) return 0;
  const double left = play_.seconds - (engine::App::current().gameTime() - openedAt_);
  // Rounds up, so 2.3 s left shows 3. The small subtraction keeps a rounding error such as
  // 3.0000001 from showing 4.
  return left > 0 ? static_cast<int>(std::ceil(left - 1e-6)) : 0;
}

void FullScreenAd::update(float) {
  keepMusicPaused();
  // Stops once the ad is closable, which leaves the timer's final "0" in place.
  if (play_.kind == AdKind::Rewarded && !closable_) setText(node(), "timer/Text", std::to_string(secondsLeft()));
}

void FullScreenAd::keepMusicPaused() {
  // A scene that starts under the ad starts its music: it waits too.
  SceneMusic* music = SceneMusic::current();
  if (!music) return;
  auto* source = music->node()->getComponent<engine::AudioSource>();
  // Music that is already silent is left out, so pausedMusic_ records only a pause made by this
  // ad.
  if (!source || !source->isPlaying()) return;
  music->pause();
  pausedMusic_ = true;
}

void FullScreenAd::allowClose() {
  closable_ = true;
  if (engine::Node* closeBtn = node()->find("closeBtn")) {
    closeBtn->setActive(true);
    // Moves the button after its siblings, so that no other part of the ad covers it.
    closeBtn->setAsLastSibling();
  }
}

void FullScreenAd::close() {
  // closed_ makes a second press harmless: onClosed runs at most once.
  if (!closable_ || closed_) return;
  closed_ = true;
  playCue("button");
  // Copied out first, because destroying the node can take this component and play_ with it. After
  // destroy() only the local copy is used.
  std::function<void()> onClosed = play_.onClosed;
  node()->destroy();
  if (onClosed) onClosed();
}

void FullScreenAd::onDestroy() {
  // The music resumes only if this ad paused it and the music setting is still on. The current
  // scene's music is looked up afresh, since the scene may have changed under the ad.
  if (pausedMusic_ && AudioManger::getInstance().isMusic)
    if (SceneMusic* music = SceneMusic::current()) music->play();
}
