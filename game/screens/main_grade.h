#pragma once
// The home tutorial of one home screen visit: on a few early map levels a
// guided step on the shared overlay GradeCtrl ("Prefabs/grade") at the end
// of the map's advance. Level 2 hands out the starting coins, level 4 walks
// through the garden, level 9 opens the star chest, level 13 the sticker
// album and the daily missions, and level 21 the challenge mode. It also
// hides the home buttons whose features are not open yet. Its step counter
// lives only as long as the visit; the album step is remembered in
// TimeInfo.gradePaster.
#include <cstdint>

#include "engine/component_ref.h"
#include "engine/core/math.h"
#include "engine/node.h"

class MainScene;
class GradeCtrl;

class MainGrade {
 public:
  static constexpr int32_t COIN_GIFT = 8000;
  // The preference that holds an unpaid starting gift, so a game closed
  // during the coin step shows it again on the next visit at level 2.
  static constexpr const char* COIN_GIFT_OWED = "grade_coin_gift";

  MainGrade(MainScene& main, int32_t level);
  // Hides what the level has not unlocked: the star chest below level 3,
  // harvest up to 3, the video offer up to 13, missions up to 12, the win
  // streak up to 31.
  void hideLockedButtons(int32_t level);

  // The step chooser; true when it showed or advanced a step.
  bool showGrade();
  // Shows the overlay (made on the home screen the first time) and fades it in.
  void creteGrade();
  void hideGrade();
  void destroyGrade();
  static engine::Vec2 getActualPoint(engine::Vec2 point);

  // Level 2: the gift arrived.
  void showContinueStep();
  // Level 9: the star chest opened from its step.
  void starChestOpened();
  // Level 13: the missions step (from the home tab), the missions button
  // tapped in it, and a mission claimed on the missions page.
  void showGrade_13TaskBtn();
  void taskButtonTapped();
  void showTaskComplete();
  // Level 21, after the rating request: the challenge step.
  void showGrade_ChallengeTaskBtn();
  // The challenge button was tapped: the step is over before the scene changes.
  void leaveChallengeStep();
  // A visit at level 2 that did not come with the advance but owes the gift.
  bool owesCoinGift() const;

  MainScene* mainScene = nullptr;
  int32_t curLevel = 1;
  engine::ComponentRef<GradeCtrl> gradeTip;
  int32_t gradeStep = 0;

 private:
  // A home button drawn above the overlay, and where it came from.
  struct Lifted {
    engine::NodeRef node, parent;
    int index = 0;
    engine::Vec2 position, scale;
  };

  void showCoinStep();
  void coinGift();
  void showGardenStep(int sub);
  void gardenStep2();
  void gardenStep3();
  void liftTaskButton();
  void liftChallengeButton();
  void showStarChestStep();
  void showAlbumStep();
  void albumTabSelected();
  // The overlay shown, the step counted.
  GradeCtrl* open();
  void say(GradeCtrl& tip, const char* text, engine::Vec2 at);
  void point(GradeCtrl& tip, engine::Vec2 hole, engine::Vec2 size, engine::Vec2 arrow, int32_t direction);
  // The overlay's own space for a home node's place.
  engine::Vec2 onOverlay(const engine::NodeRef& node) const;
  void blocker(bool on);
  void lift(const engine::NodeRef& node);
  void putBack();
  // Runs `step` later if this visit's home screen is still there.
  void later(float seconds, void (MainGrade::*step)());

  Lifted lifted_;
};
