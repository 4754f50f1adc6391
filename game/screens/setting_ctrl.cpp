/*
 * Runs a pop-up column of buttons that is opened and closed by a gear standing outside it. start()
 * finds the parts, binds them, hides them and places the column; update() places it again after a
 * resize. Taps on the gear and on the full-screen catcher share two flags: isShow holds whether
 * the menu is open, and isClick locks both while an animation runs. The toggles change the stored
 * preference and the button's picture together. Parts a template lacks are skipped, so one class
 * serves different layouts.
 */
#include "game/screens/setting_ctrl.h"

#include "engine/app.h"
#include "engine/core/prefs.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/audio_manger.h"
#include "game/frame/cue.h"
#include "game/frame/scene_music.h"
#include "game/frame/screen_layout.h"
#include "game/frame/utils.h"
#include "game/screens/how_to.h"
#include "game/screens/statistics_layer.h"
#include "game/state/const_value.h"
#include "game/table/game_control.h"

void SettingCtrl::findParts() {
  engine::Node* root = node();
  blackLayer = root->find("blackLayer");
  menuBg = root->find("menuBg");
  musiceBtn = root->find("musicBtn");
  soundBtn = root->find("soundBtn");
  quitBtn = root->find("quitBtn");
  codeBtn = root->find("codeBtn");
  helpBtn = root->find("helpBtn");
  statsBtn = root->find("statsBtn");
  dealsBtn = root->find("dealsBtn");
  testLayer = root->find("TestLayer");
  // The gear and the music object belong to the canvas and not to the menu, so they are looked up
  // from the parent.
  if (engine::Node* canvas = root->parent()) {
    setBtn = canvas->find(gear);
    audioMusic = canvas->find("Audio");
  }
}

// The quit handler is picked once, here, so changing isGaming after start() has no effect on it.
// The listeners check the node reference before touching `this`, because the gear lies outside the
// menu and can outlive it.
void SettingCtrl::bindButtons() {
  const struct {
    engine::NodeRef* button;
    void (SettingCtrl::*handler)();
  } bindings[] = {
      {&setBtn, &SettingCtrl::settingClick},
      {&musiceBtn, &SettingCtrl::OnMusicClick},
      {&soundBtn, &SettingCtrl::OnSoundClick},
      {&quitBtn, isGaming ? &SettingCtrl::OnQuitClick : &SettingCtrl::OnQuit2Click},
      {&codeBtn, &SettingCtrl::OnCodeBtnClick},
      {&helpBtn, &SettingCtrl::OnHelpClick},
      {&statsBtn, &SettingCtrl::OnStatsClick},
      {&dealsBtn, &SettingCtrl::OnDealsClick},
  };
  for (const auto& b : bindings)
    if (auto* button = b.button->as<engine::Button>())
      button->addClickListener([self = engine::NodeRef(node()), this, handler = b.handler] {
        if (self) (this->*handler)();
      });
  // The catcher takes taps through its node's onClick. It is active only while the menu is open,
  // otherwise it would swallow the taps meant for the screen.
  if (engine::Node* catcher = blackLayer.get()) {
    catcher->setTakesTaps(true);
    catcher->onClick = [self = engine::NodeRef(node()), this](const engine::PointerEvent&) {
      if (self) OnBlackLayerClick();
    };
  }
}

void SettingCtrl::start() {
  findParts();
  bindButtons();
  if (blackLayer) blackLayer->setActive(false);
  for (const engine::NodeRef* item :
       {&musiceBtn, &soundBtn, &quitBtn, &codeBtn, &helpBtn, &statsBtn, &dealsBtn, &testLayer})
    if (*item) (*item)->setActive(false);
  if (menuBg) menuBg->setActive(false);
  // Taken before the first layOut(), which overwrites the position. Each later layout starts from
  // this value again, so repeated resizes do not add up.
  authoredY_ = node()->position().y;
  layOut();
  initState();
}

// Compares a counter, so the layout runs once per change and not every frame.
void SettingCtrl::update(float) {
  if (engine::App::current().resizeCount() != resizesSeen_) layOut();
}

void SettingCtrl::layOut() {
  engine::App& app = engine::App::current();
  resizesSeen_ = app.resizeCount();
  const float a = app.adaptationFactor();
  engine::Node* menu = node();
  menu->setScale(a);
  // The column keeps to the bar its gear stands on: the bottom one on the game screen.
  const auto anchor = isGaming ? ScreenLayout::Anchor::Bottom : ScreenLayout::Anchor::Top;
  menu->setPosition(menu->position().x, ScreenLayout::anchoredY(authoredY_, anchor, a));
  // Needs the new scale, and must come before the catcher is placed, since that depends on the
  // menu's final position.
  followGear();
  // The catcher covers the whole canvas whatever the menu's place and scale.
  if (blackLayer) {
    // The catcher is a child and shrinks with the menu, so its size is divided by the factor. With
    // a canvas width of 720 and a factor of 0.8, (720 + 200) / 0.8 = 1150, which shows as 920 and
    // leaves 100 to spare on each side.
    blackLayer->setSize((app.canvasSize() + engine::Vec2{200, 200}) / a);
    blackLayer->setPosition(menu->toLocal({0, 0}));
  }
}

void SettingCtrl::followGear() {
  engine::Node* parent = node()->parent();
  if (!setBtn || !musiceBtn || !parent) return;
  const float gearX = parent->toLocal(setBtn->worldPosition()).x;
  // Solves for the menu x that puts the music button under the gear. With the gear at 300, the
  // button at 20 and a scale of 0.5, the menu goes to 290, and 290 + 20 * 0.5 = 300. The y set by
  // layOut() is kept.
  node()->setPosition(gearX - musiceBtn->position().x * node()->scale().x, node()->position().y);
}

// Copies the sound player's current choices into the menu and its pictures without writing any
// preference. The scene's music is paused here so that a scene entered with the music off stays
// quiet.
void SettingCtrl::initState() {
  AudioManger& audio = AudioManger::getInstance();
  isSound = audio.isSound;
  isMusic = audio.isMusic;
  showLook(musiceBtn, musicSprites, isMusic);
  showLook(soundBtn, soundSprites, isSound);
  showLook(dealsBtn, dealsSprites, GameControl::winnableDealsOnly());
  if (!isMusic)
    if (auto* music = audioMusic ? audioMusic->getComponent<SceneMusic>() : nullptr) music->pause();
}

void SettingCtrl::showLook(const engine::NodeRef& button, const std::array<std::string, 2>& sprites, bool on) {
  if (auto* image = button.as<engine::Image>()) image->setSprite(sprites[on ? 0 : 1]);
}

void SettingCtrl::settingClick() {
  playCue("button");
  if (isClick) return;
  if (isShow)
    closeMenu();
  else
    openMenu();
  // Flipped at once, while the animation is still running; busy() keeps another tap from acting on
  // it too early.
  isShow = !isShow;
  busy();
}

// Locks the gear and the catcher for BUSY seconds. The music, sound and deals buttons do not check
// the lock.
void SettingCtrl::busy() {
  isClick = true;
  engine::Scheduler::global().after(node(), BUSY, [this] { resumeClick(); });
}

void SettingCtrl::openMenu() {
  if (blackLayer) blackLayer->setActive(true);
  popScale(menuBg.get(), 0);
  popScale(musiceBtn.get(), 0);
  popScale(soundBtn.get(), 0.1f);
  // Our own two pages sit between the redeem-code button and quit.
  popScale(codeBtn.get(), 0.2f);
  popScale(helpBtn.get(), 0.22f);
  popScale(statsBtn.get(), 0.26f);
  popScale(dealsBtn.get(), 0.28f);
  // The last button to appear: 0.3 s of delay and 0.15 s of growth end at 0.45 s, just as BUSY
  // runs out. A longer delay needs a longer BUSY.
  popScale(quitBtn.get(), codeBtn ? 0.3f : 0.2f);
  if (ConstValue::isDebug) popScale(testLayer.get(), 0.1f);
  // Raises the menu above its siblings while it is open; closeMenu() puts it back.
  if (isGaming) node()->setAsLastSibling();
}

void SettingCtrl::closeMenu() {
  if (blackLayer) blackLayer->setActive(false);
  hideScale(musiceBtn.get(), 0.1f);
  hideScale(soundBtn.get(), 0.05f);
  // The testers' panel is hidden whatever isDebug says, so it cannot stay behind if the flag
  // changed while the menu was open.
  for (const engine::NodeRef* item : {&quitBtn, &codeBtn, &helpBtn, &statsBtn, &dealsBtn, &testLayer})
    hideScale(item->get(), 0);
  hideScale(menuBg.get(), 0.1f);
  // Waits until the buttons have shrunk, which takes 0.2 s at most; dropping back earlier would
  // put them behind the game while still visible.
  if (isGaming) engine::Scheduler::global().after(node(), BUSY, [this] { rebackTopSlib(); });
}

// Closes without toggling, so isShow ends false whatever it was. closeAndOpen() relies on this as
// well.
void SettingCtrl::OnBlackLayerClick() {
  playCue("button");
  if (isClick) return;
  closeMenu();
  isShow = false;
  busy();
}

void SettingCtrl::OnMusicClick() {
  playCue("button");
  isMusic = !isMusic;
  AudioManger::getInstance().isMusic = isMusic;
  engine::Prefs::global().setInt("is_music", isMusic ? 1 : 0);
  showLook(musiceBtn, musicSprites, isMusic);
  if (auto* music = audioMusic ? audioMusic->getComponent<SceneMusic>() : nullptr) {
    if (isMusic)
      music->play();
    else
      music->pause();
  }
}

void SettingCtrl::OnSoundClick() {
  playCue("button");  // before the change: turning sound off still clicks
  isSound = !isSound;
  AudioManger::getInstance().isSound = isSound;
  engine::Prefs::global().setInt("is_sound", isSound ? 1 : 0);
  showLook(soundBtn, soundSprites, isSound);
}

void SettingCtrl::OnQuitClick() {
  playCue("button");
  GameControl* game = ConstValue::gameControl;
  // A cleared board is already on its way to the results.
  if (!game || game->boardCleared()) return;
  game->ExitGame();
}

void SettingCtrl::OnQuit2Click() {
  playCue("button");
  engine::Node* canvas = node()->parent();
  Utils::jumpOutScene(canvas ? canvas->find<engine::Image>("loadImage") : nullptr, "StartScene");
}

void SettingCtrl::backToStartScene() {
  playCue("button");
  Utils::jumpOutScene(nullptr, "StartScene");
}

void SettingCtrl::closeAndOpen(const char* templateName) {
  OnBlackLayerClick();
  Utils::instantiateOnCanvas(templateName);
}

void SettingCtrl::OnCodeBtnClick() { closeAndOpen(CODE_TEMPLATE); }

void SettingCtrl::OnHelpClick() { closeAndOpen(HowTo::TEMPLATE); }

void SettingCtrl::OnStatsClick() { closeAndOpen(StatisticsLayer::TEMPLATE); }

// The current choice is asked from GameControl each time, so the menu holds no copy that could go
// stale.
void SettingCtrl::OnDealsClick() {
  playCue("button");
  const bool on = !GameControl::winnableDealsOnly();
  engine::Prefs::global().setInt(GameControl::WINNABLE_DEALS_PREF, on ? 1 : 0);
  showLook(dealsBtn, dealsSprites, on);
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

// The item is deactivated only after it has shrunk. The longest case, 0.1 + 0.1 = 0.2 s, ends well
// inside BUSY, so this callback cannot hide an item that a new opening has just shown.
void SettingCtrl::hideScale(engine::Node* item, float delay) {
  if (!item) return;
  engine::tween::sequence(item)
      .appendInterval(delay)
      .append(engine::tween::scaleTo(item, 0.0f, 0.1f))
      .appendCallback([item] { item->setActive(false); });
}

void SettingCtrl::rebackTopSlib() { node()->setSiblingIndex(MENU_ORDER); }

void SettingCtrl::resumeClick() { isClick = false; }
