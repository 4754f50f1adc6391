#include "game/screens/setting_ctrl.h"

#include "engine/app.h"
#include "engine/prefs.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/audio_manger.h"
#include "game/frame/scene_music.h"
#include "game/frame/utils.h"

namespace {

void playButton() { AudioManger::getInstance().PlaySound("button"); }

}  // namespace

void SettingCtrl::start() {
  engine::Node* root = node();
  blackLayer = root->find("blackLayer");
  musiceBtn = root->find("musicBtn");
  soundBtn = root->find("soundBtn");
  quitBtn = root->find("quitBtn");
  if (engine::Node* canvas = root->parent()) setBtn = canvas->find("topBg/setBtn");
  auto bind = [self = engine::NodeRef(root), this](const engine::NodeRef& ref, void (SettingCtrl::*handler)()) {
    if (auto* button = ref.as<engine::Button>())
      button->addClickListener([self, this, handler] {
        if (self) (this->*handler)();
      });
  };
  bind(setBtn, &SettingCtrl::settingClick);
  bind(musiceBtn, &SettingCtrl::OnMusicClick);
  bind(soundBtn, &SettingCtrl::OnSoundClick);
  bind(quitBtn, &SettingCtrl::OnQuit2Click);
  if (engine::Node* catcher = blackLayer.get()) {
    catcher->setTakesTaps(true);
    catcher->onClick = [self = engine::NodeRef(root), this](const engine::PointerEvent&) {
      if (self) OnBlackLayerClick();
    };
    catcher->setActive(false);
  }
  for (const engine::NodeRef* item : {&musiceBtn, &soundBtn, &quitBtn})
    if (*item) (*item)->setActive(false);
  initState();
}

void SettingCtrl::initState() {
  AudioManger& audio = AudioManger::getInstance();
  isSound = audio.isSound;
  isMusic = audio.isMusic;
  showLook(musiceBtn, musicSprites, isMusic);
  showLook(soundBtn, soundSprites, isSound);
  if (!isMusic)
    if (SceneMusic* music = SceneMusic::current()) music->pause();
}

void SettingCtrl::showLook(const engine::NodeRef& button, const std::array<std::string, 2>& sprites, bool on) {
  if (auto* image = button.as<engine::Image>()) image->setSprite(sprites[on ? 0 : 1]);
}

void SettingCtrl::settingClick() {
  playButton();
  if (isClick) return;
  isClick = true;
  if (isShow)
    closeMenu();
  else
    openMenu();
  isShow = !isShow;
  engine::Scheduler::global().after(node(), BUSY, [this] { resumeClick(); });
}

void SettingCtrl::openMenu() {
  if (blackLayer) blackLayer->setActive(true);
  popScale(musiceBtn.get(), 0);
  popScale(soundBtn.get(), 0.1f);
  popScale(quitBtn.get(), 0.2f);
}

void SettingCtrl::closeMenu() {
  if (blackLayer) blackLayer->setActive(false);
  hideScale(musiceBtn.get(), 0.1f);
  hideScale(soundBtn.get(), 0.05f);
  hideScale(quitBtn.get(), 0);
}

void SettingCtrl::OnBlackLayerClick() {
  playButton();
  if (isClick) return;
  isClick = true;
  closeMenu();
  isShow = false;
  engine::Scheduler::global().after(node(), BUSY, [this] { resumeClick(); });
}

void SettingCtrl::OnMusicClick() {
  playButton();
  isMusic = !isMusic;
  AudioManger::getInstance().isMusic = isMusic;
  engine::Prefs::global().setInt("is_music", isMusic ? 1 : 0);
  showLook(musiceBtn, musicSprites, isMusic);
  if (SceneMusic* music = SceneMusic::current()) {
    if (isMusic)
      music->play();
    else
      music->pause();
  }
}

void SettingCtrl::OnSoundClick() {
  playButton();  // before the change: turning sound off still clicks
  isSound = !isSound;
  AudioManger::getInstance().isSound = isSound;
  engine::Prefs::global().setInt("is_sound", isSound ? 1 : 0);
  showLook(soundBtn, soundSprites, isSound);
}

void SettingCtrl::OnQuit2Click() {
  playButton();
  engine::Node* canvas = node()->parent();
  auto* fade = canvas ? canvas->find<engine::Image>("loadImage") : nullptr;
  Utils::jumpOutScene(fade, "StartScene");
}

void SettingCtrl::popScale(engine::Node* item, float delay) {
  if (!item) return;
  item->setActive(true);
  item->setScale(0);
  engine::tween::sequence(item)
      .appendInterval(delay)
      .append(engine::tween::scaleTo(item, 1.0f, 0.15f))
      .appendInterval(0.1f);
}

void SettingCtrl::hideScale(engine::Node* item, float delay) {
  if (!item) return;
  engine::tween::sequence(item)
      .appendInterval(delay)
      .append(engine::tween::scaleTo(item, 0.0f, 0.1f))
      .appendCallback([item] { item->setActive(false); });
}

void SettingCtrl::resumeClick() { isClick = false; }
