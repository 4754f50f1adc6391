#pragma once
// The home tutorial of one home screen visit: on a few early map levels a
// guided step on the shared overlay GradeCtrl ("Prefabs/grade") at the end
// of the map's advance. Level 2 hands out the starting coins and level 9
// opens the star chest; the steps of the features' levels (the garden at 4,
// the album and the missions at 13, the challenge mode at 21) are theirs,
// written with the HomeTutorial face this class implements and run through
// the feature host. It also hides the home buttons that are not open yet.
// Its step counter lives only as long as the visit.
#include <cstdint>
#include <functional>

#include "engine/component_ref.h"
#include "engine/core/math.h"
#include "engine/node.h"
#include "game/frame/feature_host.h"
#include "game/frame/home_tutorial.h"

class MainScene;
class GradeCtrl;

class MainGrade : public HomeTutorial {
 public:
  static constexpr int32_t COIN_GIFT = 8000;
  // The preference that holds an unpaid starting gift, so a game closed
  // during the coin step shows it again on the next visit at level 2.
  static constexpr const char* COIN_GIFT_OWED = "grade_coin_gift";

  MainGrade(MainScene& main, int32_t level);
  // Hides what the level has not unlocked: the star chest below level 3 and
  // the win streak up to 31 (the feature buttons by their own unlock levels).
  void hideLockedButtons(int32_t level);

  // The step chooser; true when it showed or advanced a step.
  bool showGrade() override;
  // The features' step of this level for a moment other than the advance's end.
  bool showFeatureStep(TutorialMoment moment);
  // Shows the overlay (made on the home screen the first time) and fades it in.
  void creteGrade();
  void hideGrade();
  void destroyGrade();
  static engine::Vec2 getActualPoint(engine::Vec2 point);

  // Level 2: the gift arrived.
  void showContinueStep();
  // Level 9: the star chest opened from its step.
  void starChestOpened();
  // A visit at level 2 that did not come with the advance but owes the gift.
  bool owesCoinGift() const;

  // ----- HomeTutorial
  int32_t& step() override { return gradeStep; }
  int32_t level() const override { return curLevel; }
  GradeCtrl* open() override;
  void hide() override { hideGrade(); }
  bool isOpen() const override { return static_cast<bool>(gradeTip); }
  void close() override { destroyGrade(); }
  void blocker(bool on) override;
  void say(GradeCtrl& tip, const char* text, engine::Vec2 at) override;
  void point(GradeCtrl& tip, engine::Vec2 hole, engine::Vec2 size, engine::Vec2 arrow, int32_t direction) override;
  engine::Vec2 onOverlay(const engine::NodeRef& target) const override;
  engine::Vec2 adjusted(float x, float y) const override { return getActualPoint({x, y}); }
  void lift(const engine::NodeRef& button) override;
  void putBack() override;
  void later(float seconds, std::function<void(HomeTutorial&)> step) override;
  std::function<void()> onTap(std::function<void(HomeTutorial&)> step) override;
  void turnPage(int index) override;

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
  void showStarChestStep();

  Lifted lifted_;
};
