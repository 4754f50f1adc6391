#pragma once
// The home screen "MainScene": the coin balance, the player's name and
// avatar, the start button with the lives or the coin price of the next
// level, the star chest, the win streak and the features' buttons (built
// from the feature host), over the five-page pager whose middle page is the
// level map. On entry it runs the entry order's checks (its own and the
// features'); after a won level the map's advance ends in its after-win
// checks. It owns the rule for starting a level: a stored life, else coins.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/scene.h"
#include "game/frame/home_entry.h"
#include "game/frame/home_screen.h"
#include "game/frame/screen_layout.h"

class MainGrade;
class LevelScroll;
struct HomeButton;

class MainScene : public engine::Component, public HomeScreen {
 public:
  static constexpr const char* NAME = "MainScene";
  static engine::SceneDefinition definition();
  static constexpr int32_t STAR_CHEST_SIZE = 20;
  static constexpr const char* CHEST_TWEEN = "ChestRepeatTween";
  // A level start without lives in the discounted window costs this share, in percent.
  static constexpr int32_t DISCOUNT_PERCENT = 85;

  engine::NodeRef topBg, panel, loadImage, lvText, coinText, startBtn, streakBtn;
  engine::NodeRef nameText, iconImage, mainBg, starTxt, starBar, starCheckBtn, pasterPage, TeamPage;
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

  // ----- buttons (main_scene_buttons.cpp)
  void OnLifeBtnClick();
  void OnMainBtnClick();
  // True when the pack's popup opened.
  bool showFreePack() override;
  void ShowNewName();

  // ----- the entry order (main_scene_checks.cpp)
  // The entry order's steps of this entry (the first of the run, back from a
  // lost level, or neither), in their order.
  void runEntrySequence();
  // The entry order's steps of one moment (the end of the advance, the network date).
  void runEntry(HomeMoment moment);
  bool WelComeBack();
  bool OpenWinStreak();
  bool ShowRate();
  // Reads the run's reference date from the "Date" header of `address`.
  void IServerTime(const std::string& address);

  // ----- HomeScreen
  engine::Node* canvasNode() override { return node(); }
  engine::Node* featureButton(const std::string& name) override;
  engine::Node* startButton() override { return startBtn.get(); }
  HomeTutorial& tutorial() override;
  void refreshBalances() override;
  void showCoins(int32_t coins) override { RefreshCoin(coins); }
  engine::Vec2 coinCounter() override;
  void refreshProfile() override { RefreshName(); }
  void changeScene(const std::string& scene) override;

  // Builds a popup template on this screen's Canvas; null (logged once) when it is missing.
  static engine::Node* openPopup(const std::string& templateName);
  LevelScroll* levelScroll() const;

 private:
  void findParts();
  // The features' buttons on the map page, in their slots, bound to their taps.
  void buildFeatureButtons();
  engine::Node* addFeatureButton(const HomeButton& button, engine::Node* mainUi);
  // The steps whose moment `applies` holds, in their order: the screen's own, then the features'.
  void runSteps(const std::function<bool(HomeMoment)>& applies);
  // A step of the entry order the screen fills itself; true when it opened a popup.
  bool runOwnStep(HomeEntry step);
  // The panels' adaptation to the canvas: the pager, the bars, the map page.
  // The screen's parts follow the window (see ScreenLayout).
  void adapt();
  void layOut();
  ScreenLayout layout_;
  void bindButtons();
  std::map<std::string, engine::NodeRef> featureButtons_;
  // Whether the next level can be started: its level file and the map's data are readable.
  bool nextLevelReady(std::string& why) const;
};
