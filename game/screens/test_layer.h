#pragma once
// The testers' panel in the settings menu (its child "TestLayer", shown with
// the menu in developer mode, --debug): jump between levels, win the level at
// once, restart it, and add or take coins, lives and boosters. The amount
// field takes digits and a leading minus; an empty field means 1, an amount
// that is no whole number changes nothing, and sums stop at 0 and at the
// int32 limit. The toasts are the original developers' own words, in Chinese.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/node.h"
#include "game/frame/wallet.h"

class TestLayer : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/TestLayer";
  // "Already the first level, stop pressing."
  static constexpr const char* FIRST_LEVEL_TOAST = "已经是第一关了，别再点了";
  // "Already the last level, stop pressing."
  static constexpr const char* LAST_LEVEL_TOAST = "已经是最后一关了，别再点了";
  // "Enter a valid level."
  static constexpr const char* NO_LEVEL_TOAST = "请输入一个有效关卡";
  // "Invalid, enter a level from 1 to " the maximum "!"
  static constexpr const char* BAD_LEVEL_TOAST_START = "输入无效，请输入1~";
  static constexpr const char* BAD_LEVEL_TOAST_END = "的关卡！";

  engine::NodeRef text_level, btn_previous, btn_next, btn_winner, btn_restart, input_text, btn_jump;
  engine::NodeRef btn_plus5, btn_withdraw, btn_universal, btn_goldcoin, btn_freelives;

  void start() override;
  void onEnable() override;

  void OnClickPrevious();
  void OnClickNext();
  void OnClickWinner();
  void OnClickReStart();
  void OnClickPlus5();
  void OnClickWithdraw();
  void OnClickUniversal();
  void OnClickFreeLives();
  void OnClickGoldCoin();
  void OnClickJumpLevel();

  // The invalid-level toast for the game's last level.
  static std::string badLevelToast();
  // The field's amount: empty is 1; nothing when it is no whole int32.
  static std::optional<int32_t> amountOf(const std::string& text);

 private:
  void findParts();
  void bindButtons();
  // The labels and which buttons work, for the screen that is up.
  void showState();
  void add(Currency currency);
  // The player goes to `level` (saved, map index set) and `scene` opens.
  void goToLevel(int32_t level, const std::string& scene);
  std::string fieldText() const;
  bool bound_ = false;
};
