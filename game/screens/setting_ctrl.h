#pragma once
// The gear's drop-down menu on the home screen and on the game screen: music
// on/off, sound on/off, the redeem-code button, how to play, the statistics
// page, winnable deals on/off (the next deal is one the solver wins) and quit. On the home screen quit returns to the start screen; on the
// game screen (isGaming, set with the template) it gives the level up through
// the give-up confirmations. The music and sound choices are the preferences
// "is_music" and "is_sound" (1 on, 0 off) shared with the sound player. Open
// and close animations take 0.45 s; a tap on the gear meanwhile only clicks.
#include <array>
#include <cstdint>
#include <string>

#include "engine/node.h"

class SettingCtrl : public engine::Component {
 public:
  static constexpr float BUSY = 0.45f;
  static constexpr const char* CODE_TEMPLATE = "Prefabs/CodeExchange";
  static constexpr int MENU_ORDER = 1;  // the game screen's menu rests just above the background

  engine::NodeRef blackLayer, setBtn, soundBtn, musiceBtn, quitBtn, codeBtn, helpBtn, statsBtn, dealsBtn;
  engine::NodeRef menuBg;     // the panel behind the buttons and their labels
  engine::NodeRef testLayer;  // the testers' panel, shown with the menu in developer mode
  engine::NodeRef audioMusic;  // the scene's music, the object "Audio"
  bool isShow = false;
  bool isClick = false;
  bool isSound = true;
  bool isMusic = true;
  bool isGaming = false;
  std::string gear = "topBg/setBtn";  // where the gear is, from the Canvas
  std::array<std::string, 2> musicSprites = {"ui/btn_music", "ui/btn_music_off"};
  std::array<std::string, 2> soundSprites = {"ui/btn_sound", "ui/btn_sound_off"};
  std::array<std::string, 2> dealsSprites = {"ui/btn_deals", "ui/btn_deals_off"};

  void start() override;
  void update(float dt) override;
  void initState();
  void settingClick();
  void OnBlackLayerClick();
  void OnMusicClick();
  void OnSoundClick();
  // Quit on the game screen: the level is given up.
  void OnQuitClick();
  // Quit on the home screen: back to the start screen with the fade.
  void OnQuit2Click();
  void backToStartScene();
  void OnCodeBtnClick();
  void OnHelpClick();
  void OnStatsClick();
  // Winnable deals on or off: the preference the next deal reads.
  void OnDealsClick();
  void popScale(engine::Node* node, float delay);
  void hideScale(engine::Node* node, float delay);
  void rebackTopSlib();
  void resumeClick();

 private:
  void findParts();
  void bindButtons();
  // Shrinks the menu by the adaptation factor toward its bar, under its gear.
  void layOut();
  // Keeps the menu's column under its gear on screens wider than 9:16.
  void followGear();
  void openMenu();
  void closeMenu();
  void busy();
  // Closes the menu as the catcher does, then opens a page over the screen.
  void closeAndOpen(const char* templateName);
  void showLook(const engine::NodeRef& button, const std::array<std::string, 2>& sprites, bool on);

  float authoredY_ = 0;
  uint64_t resizesSeen_ = 0;
};
