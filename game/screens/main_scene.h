#pragma once
// The home screen "MainScene": the coin balance, the player's name and
// avatar, the start button with the lives or the coin price of the next
// level, the star chest and the feature buttons, over the five-page pager
// whose middle page is the level map. On entry it decides which popups open;
// after a won level the map's advance ends in its missions, rating and offer
// checks. It owns the rule for starting a level: a stored life, else coins.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/scene.h"

class MainGrade;
class LevelScroll;

class MainScene : public engine::Component {
 public:
  static constexpr const char* NAME = "MainScene";
  static engine::SceneDefinition definition();
  // Offer ids of the home pack button.
  static constexpr int32_t WELCOME_PACK = 0;
  static constexpr int32_t LIMITED_PACK = 1;
  static constexpr int32_t REMOVEAD_PACK = 2;
  static constexpr int32_t LUXURY_PACK = 3;
  static constexpr int32_t STAR_CHEST_SIZE = 20;
  static constexpr const char* CHEST_TWEEN = "ChestRepeatTween";
  // A level start without lives in the discounted window costs this share, in percent.
  static constexpr int32_t DISCOUNT_PERCENT = 85;

  engine::NodeRef topBg, panel, loadImage, lvText, coinText, startBtn;
  engine::NodeRef harvestBtn, videoBtn, packBtn, streakBtn, taskBtn, diamondBtn, thankingBtn, challengeBtn;
  engine::NodeRef nameText, iconImage, mainBg, starTxt, starBar, starCheckBtn, pasterPage, TeamPage;
  engine::NodeRef btn_Pass, text_Pass;
  int32_t curLevel = 1;  // the map level shown
  std::unique_ptr<MainGrade> mainGrade;
  bool isStarBoxFinish = false;
  bool isTouch = false;  // a level start is under way

  MainScene();
  ~MainScene() override;
  void onDestroy() override;
  // "When the screen is created" (as it is added to its laid-out Canvas):
  // adaptation, the app globals, the pager, the fade in.
  void awake() override;
  // The entry sequence.
  void start() override;
  // Lays the screen out again when the window changed its shape.
  void update(float dt) override;
  void initUi();
  void initStarChest();

  // ----- start button and lives
  // The coin price of a level start without lives (85 % in the discounted window).
  static int32_t startPrice(int32_t level);
  void onStartClick();
  void RefreshLife(int32_t unused = 0);
  void RefreshCoin(int32_t coins);
  void RefreshName();
  void RefreshMap();

  // ----- star chest
  void addStarChest(int32_t n);
  void onStarRewardClick();

  // ----- feature buttons (main_scene_buttons.cpp)
  void onHarvestClick();
  void TaskBtnClick();
  void ShowTaskGrade();
  void OnLifeBtnClick();
  void ShowWatchAdLayer();
  void ShowGoldPassLayer();
  void OnDiamondClick();
  void OnThankingClick();
  void JumpToChallenge();
  void OnMainBtnClick();
  // True when the pack's popup opened.
  bool showFreePack();
  void ShowNewName();

  // ----- offers started from home (main_scene_offers.cpp)
  void showLimitedPack();
  void showWelcomePack();
  void showBigPack();
  void showRemoveAdPack();
  void InitPack();
  void ShowPack();
  void showPack();
  void ShowNextPack();
  void ShowRemoveAdsPack2();
  void InitRemoveAdBtn();

  // ----- the other home checks (main_scene_checks.cpp)
  void WelComeBack();
  bool OpenTaskLayer();
  void OpenWinStreak();
  void TaskComplete();
  bool CheckMission();
  bool ShowRate();
  void InitThanking();
  void ShowThankingPack();
  void FlyDiamonds();
  void InitPass();
  void InitTreasure();
  // Reads the run's reference date from the "Date" header of `address`.
  void IServerTime(const std::string& address);
  void resetDailyHelps();

  // Builds a popup template on this screen's Canvas; null (logged once) when it is missing.
  static engine::Node* openPopup(const std::string& templateName);
  LevelScroll* levelScroll() const;

 private:
  void findParts();
  // The panels' adaptation to the canvas: the pager, the bars, the map page.
  void adapt();
  uint64_t resizesSeen_ = 0;
  void bindButtons();
  void startOffer(int32_t packId);
  // Opens the day's offer by the rotation of showpacktime (started = its countdown begins).
  void openRotatingOffer(bool startCountdown);
  // The thanking pack's day count from its start date, by the reference date.
  int thankingDays() const;
  // Whether the next level can be started: its level file and the map's data are readable.
  bool nextLevelReady(std::string& why) const;
};
