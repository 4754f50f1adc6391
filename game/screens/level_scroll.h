#pragma once
// The level map on the home screen's middle page: one map scene at a time as
// a horizontal strip of numbered level buttons along a garden path, the
// marker on the next level and the reward icons on levels still ahead. After
// a won level it plays the advance: the stars fly into the chest, the marker
// jumps on, the level's reward is paid and the home screen's follow-ups run.
// The scene's last chest opens the next scene; after the last scene the map
// turns into champion mode, an endless run of random levels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/node.h"
#include "game/table/rules/map_data.h"

class MainScene;

namespace engine {
class ScrollView;
}

class LevelScroll : public engine::Component {
 public:
  static constexpr float ITEM_STEP = 77;     // from one button to the next
  static constexpr float STRIP_MARGIN = 80;  // content width beyond the buttons
  static constexpr float MAX_LEAN = 60;      // degrees the marker leans at most
  static constexpr float SCROLL_GAIN = 0.1f;
  static constexpr float SCROLL_STOP = 0.12f;  // the auto-scroll's last step (after 1.2 s)
  static constexpr float PAUSE_RATE = 0.2f;    // the pause after a drag: 5 s
  static constexpr int32_t CHEST_REWARD = 10;
  static constexpr int32_t DAILY_VIDEO_REWARD = 100;  // above it: the single video offers

  // ----- the scene shown
  engine::NodeRef scroll;      // the strip's scroll view (this node)
  int32_t startLv = 0;         // 0-based index of the scene's first level
  int32_t levelCount = 20;     // buttons in the scene
  int scene = 0;               // index of the scene shown
  LvDataList dataList;
  std::string dataError;       // why the scene's list could not be read ("" when it could)
  engine::NodeRef lvTip;       // the marker
  std::vector<engine::NodeRef> btnLists;
  engine::NodeRef starBtn;     // the star chest on the map
  engine::NodeRef startNode;   // the start button
  std::vector<engine::NodeRef> stars;  // the three stars of the star flight
  int32_t curLevel = 0;        // 0-based index of the next level
  bool isJian = false;         // the shown level was stepped back by one for the advance
  int32_t m_curRewardType = 0;

  // ----- scrolling
  float tipPosMix = 0, tipPosMax = 0;
  bool stopMove = false;
  float startTime = 0;
  float stopTime = 0;
  float targethorizontal = 0;
  bool isDrag = false;
  bool isAudo = false;  // the pause after a drag is running

  // ----- the look (sprite names)
  std::string item = "LevelItem";
  std::vector<std::string> rewardSps = {"ui/reward_coin", "ui/reward_add5", "ui/reward_undo", "ui/reward_wild",
                                        "ui/reward_life", "ui/reward_chest", "ui/reward_spin", "ui/reward_flower"};
  std::vector<std::string> itemBgs = {"ui/level_btn", "ui/level_btn2"};
  std::string tipSp = "ui/marker";
  std::string hardBtnSp = "ui/start_btn_hard";
  std::string normalBtnSp = "ui/start_btn";
  std::string champBtnSp = "ui/start_btn_champ";

  void start() override;
  void update(float dt) override;

  void initData();
  void initUi();
  engine::Node* creatItem(int32_t k);
  // Button k's position in the strip's content.
  static engine::Vec2 itemPosition(int32_t k, float contentWidth);
  // The content's left edge relative to the view's (0 at the start, negative further on).
  float contentX() const;
  // The marker band and the scroll target for the level shown.
  void placeTarget();

  // ----- the advance (level_scroll_advance.cpp)
  void playNextLv();
  void playNext();
  bool showWinStreak();
  void moveTip();
  // A button behind the marker shows its done mark; a hard level ahead of it shows its tag.
  static void showPassed(engine::Node* button, bool passed, bool hardLevel);
  void getReward(int32_t k);
  void StartBtnLvAdd();
  void starCheckShake();
  void unlockNextMap();
  void startChampion();
  // The wait of the star flight for n stars: 1.3 s without a star, 1.6 / 1.9 / 2.2 s.
  static float starFlightWait(int32_t starNum, bool firstLevel);

  // The reward icon's look for a type: picture index, height, scale (index -1: no icon).
  struct RewardIcon {
    int picture;
    float height;
    float scale;
  };
  static RewardIcon rewardIcon(int32_t rewardType);
  const LvData* levelData(int32_t levelIndex) const;

 private:
  engine::ScrollView* view() const;
  MainScene* main() const;
  void flyStar(int index, float delay);
  void endOfAdvance();
  void squashStart();
  void clearButtons();
  void tiltMarker();
  void autoScroll(float dt);
};
