#pragma once
// The album tab "Pages/albumPage" (page 3 of the home pager): the five pages
// with their progress, the whole album's bar and its big reward, the season
// countdown, the recycling of duplicates and the help. Its timer runs the
// seasons (PasterSeason) while the home screen is up from level 13. Selecting
// the tab collects the album reward once a season when all 60 stickers are
// held; at level 13 the tutorial's tap on the tab plays the album's unlock.
#include <cstdint>
#include <string>

#include "engine/node.h"
#include "engine/scheduler.h"

class PasterPage : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Pages/albumPage";
  static constexpr int PAGE_INDEX = 3;
  static constexpr int32_t ALBUM_REWARD = 1000000;
  static constexpr const char* COMPLETE_SPRITE = "paster/complete_done";

  engine::NodeRef dotBg, resetTest, complete, lockNode, lock2Node;
  std::string completeSp2 = COMPLETE_SPRITE;
  int32_t total = 0;
  int32_t ticks = 0;  // days into the season at the last tick

  void awake() override;
  void start() override;

  void pasterBtnClick();
  void showDetail(int32_t page);
  void showRecover();
  void showInfo();
  void Refresh();
  void initUi();
  void Timer();

 private:
  void revealUnlock();
  void payAlbumReward();
  engine::TimerId timer_ = 0;
};
