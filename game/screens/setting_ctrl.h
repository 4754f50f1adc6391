#pragma once
// The gear's drop-down menu: music on/off, sound on/off and quit. On the
// home screen quit returns to the start screen. The choices are kept in the
// preferences "is_music" and "is_sound" (1 on, 0 off) shared with the sound
// player. Open and close animations take 0.45 s; a tap on the gear meanwhile
// only clicks.
#include <array>
#include <string>

#include "engine/node.h"

class SettingCtrl : public engine::Component {
 public:
  static constexpr float BUSY = 0.45f;

  engine::NodeRef blackLayer, setBtn, soundBtn, musiceBtn, quitBtn;
  bool isShow = false;
  bool isClick = false;
  bool isSound = true;
  bool isMusic = true;
  bool isGaming = false;  // the game screen's menu (its quit gives the level up)
  std::array<std::string, 2> musicSprites = {"ui/btn_music", "ui/btn_music_off"};
  std::array<std::string, 2> soundSprites = {"ui/btn_sound", "ui/btn_sound_off"};

  void start() override;
  void initState();
  void settingClick();
  void OnBlackLayerClick();
  void OnMusicClick();
  void OnSoundClick();
  void OnQuit2Click();
  void popScale(engine::Node* node, float delay);
  void hideScale(engine::Node* node, float delay);
  void resumeClick();

 private:
  void openMenu();
  void closeMenu();
  void showLook(const engine::NodeRef& button, const std::array<std::string, 2>& sprites, bool on);
};
