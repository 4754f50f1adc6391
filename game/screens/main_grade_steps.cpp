// MainGrade: each step's text, lit window and arrow, and what a tap on it
// does. Fixed positions are the overlay's (the 720 x 1280 canvas); those
// marked adjusted pass through getActualPoint; windows on a home button
// follow the button.
#include <functional>
#include <memory>

#include "engine/core/prefs.h"
#include "game/features/harvest/harvest_layer.h"
#include "game/frame/audio_manger.h"
#include "game/frame/coin_flight.h"
#include "game/frame/grade_ctrl.h"
#include "game/frame/utils.h"
#include "game/screens/main_grade.h"
#include "game/screens/main_scene.h"
#include "game/screens/my_reward.h"
#include "game/screens/page_view.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/reward_kinds.h"

namespace {

constexpr float GIFT_SHINE_Y = 150;
constexpr engine::Vec2 SPARK_OFFSET{-11, -40};  // the coins' light at the top bar
constexpr engine::Vec2 CARD_WINDOW{289, 311};
constexpr engine::Vec2 TAB_WINDOW{280, 280};
const engine::Vec2 ARROW_BELOW_LEFT{-145, -130};

engine::Vec2 adjusted(float x, float y) { return GradeCtrl::getActualPoint({x, y}); }

void turnPage(int page) {
  if (PageView* pager = ConstValue::pageView) pager->srollTo(page);
}

// A tap handler that finds this visit's tutorial again when it runs.
std::function<void()> onTap(MainScene* home, std::function<void(MainGrade&)> then) {
  return [ref = engine::ComponentRef<MainScene>(home), then = std::move(then)] {
    if (ref && ref->mainGrade) then(*ref->mainGrade);
  };
}

}  // namespace

// ----- level 2: the starting coins

void MainGrade::showCoinStep() {
  engine::Prefs::global().setInt(COIN_GIFT_OWED, 1);
  GradeCtrl* tip = open();
  if (!tip) {
    coinGift();  // no overlay to tap: the gift comes at once
    return;
  }
  say(*tip, "Great！Here are 8000 coins for you! ", {0, -50});
  tip->SetHideJiantou();
  tip->SetCanClick(onTap(mainScene, [](MainGrade& grade) { grade.destroyGrade(); }));
  Utils::createEffect("Prefabs/jinbiguang", tip->node(), {0, GIFT_SHINE_Y});
  AudioManger::getInstance().PlaySound("showpack");
}

void MainGrade::coinGift() {
  engine::Prefs::global().deleteKey(COIN_GIFT_OWED);
  GameData& data = DataManager::GetGameData();
  auto shown = std::make_shared<int32_t>(data.coin);
  Rewards::credit(data, RewardKind::COIN, COIN_GIFT);
  DataManager::SetGameData();
  engine::Node* canvas = mainScene->node();
  AudioManger::getInstance().PlaySound("flyCoin");
  CoinFlight flight;
  flight.from = {0, GIFT_SHINE_Y};
  if (engine::Node* counter = canvas->find("topBg/coinBg/Image")) flight.to = canvas->toLocal(counter->worldPosition());
  flight.startScale = 0.8f;
  flight.growScale = 1.3f;
  flight.growTime = 0.3f;
  flight.growAfter = 0.2f;
  flight.jumpHeight = 80;
  flight.jumpTime = 0.6f;
  const int last = flight.count - 1;
  flight.fly(canvas, [home = engine::ComponentRef<MainScene>(mainScene), shown, last](int i) {
    if (!home) return;
    *shown += COIN_GIFT / 10;
    home->RefreshCoin(*shown);
    if (home->topBg) Utils::createEffect("Particals/carrot", home->node(), home->topBg->position() + SPARK_OFFSET);
    if (i == last && home->mainGrade) {
      home->mainGrade->gradeStep += 1;
      home->mainGrade->showContinueStep();
    }
  });
  MyReward::showGuang(canvas, {0, GIFT_SHINE_Y});
}

void MainGrade::showContinueStep() {
  creteGrade();
  GradeCtrl* tip = gradeTip.get();
  if (!tip) return;
  const engine::Vec2 start = onOverlay(mainScene->startBtn);
  say(*tip, "Continue playing levels!", start + engine::Vec2{0, 480});
  tip->SetHideJiantou();
  tip->setJiantouPos(start.x + 120, start.y + 300, 0, 0);
  lift(mainScene->startBtn);
}

// ----- level 4: the garden

void MainGrade::showGardenStep(int sub) {
  GradeCtrl* tip = open();
  if (!tip) return;
  switch (sub) {
    case 1:
      say(*tip, "Waho, You unlock the Rose Garden!", adjusted(0, -200));
      point(*tip, adjusted(-292, -593), CARD_WINDOW, adjusted(-191, -417), 0);
      blocker(true);
      tip->SetMaskClick(onTap(mainScene, [](MainGrade& grade) {
        grade.hideGrade();
        grade.blocker(false);
        turnPage(0);
        if (HarvestLayer* garden = HarvestLayer::onHomePage(grade.mainScene->node())) garden->FirstOpen();
        grade.later(0.5f, &MainGrade::gardenStep2);
      }));
      break;
    case 2:
      say(*tip, "Get coins reward!", adjusted(0, 50));
      point(*tip, adjusted(0, -380), {396, 280}, adjusted(162, -220), 0);
      tip->SetMaskClick(onTap(mainScene, [](MainGrade& grade) {
        grade.hideGrade();
        if (HarvestLayer* garden = HarvestLayer::onHomePage(grade.mainScene->node())) garden->collectClick();
        grade.blocker(true);
        grade.later(5.5f, &MainGrade::gardenStep3);
      }));
      break;
    case 3:
      say(*tip, "You can havest once an hour.", adjusted(0, 158));
      point(*tip, adjusted(-233, -171), CARD_WINDOW, adjusted(-191, 0), 0);
      tip->SetMaskClick(onTap(mainScene, [](MainGrade& grade) { grade.showGardenStep(4); }));
      break;
    default:
      say(*tip, "Now, let's play the next level.", adjusted(0, -200));
      point(*tip, adjusted(20, -573), {311, 311}, adjusted(100, -417), 0);
      tip->SetMaskClick(onTap(mainScene, [](MainGrade& grade) {
        grade.hideGrade();
        grade.blocker(false);
        turnPage(PageView::MAP_PAGE);
      }));
      break;
  }
}

void MainGrade::gardenStep2() { showGardenStep(2); }

void MainGrade::gardenStep3() { showGardenStep(3); }

// ----- level 9: the star chest

void MainGrade::showStarChestStep() {
  blocker(true);
  GradeCtrl* tip = open();
  if (!tip) return;
  say(*tip, "Your Star Chest is full!", {0, 80});
  const engine::Vec2 chest = onOverlay(mainScene->starCheckBtn);
  point(*tip, chest, {289, 298}, chest + engine::Vec2{-120, -180}, 1);
  tip->SetMaskClick(onTap(mainScene, [](MainGrade& grade) { grade.mainScene->onStarRewardClick(); }));
}

void MainGrade::starChestOpened() {
  destroyGrade();
  blocker(false);
  putBack();
}

// ----- level 13: the album and the daily missions

void MainGrade::showAlbumStep() {
  GradeCtrl* tip = open();
  if (!tip) return;
  say(*tip, "You get some pasters!", adjusted(0, -200));
  point(*tip, adjusted(155, -573), TAB_WINDOW, adjusted(300, -417), 0);
  blocker(true);
  tip->SetMaskClick(onTap(mainScene, [](MainGrade& grade) {
    grade.hideGrade();
    grade.blocker(false);
    turnPage(3);
    grade.albumTabSelected();
  }));
}

// The album tab's selection at level 13 finishes its step (and the album,
// once it is built, plays its unlock with it).
void MainGrade::albumTabSelected() { showGrade(); }

void MainGrade::showGrade_13TaskBtn() {
  blocker(true);
  GradeCtrl* tip = open();
  if (!tip) return;
  say(*tip, "Complete daily tasks to earn stickers packs", {0, -10});
  const engine::Vec2 button = onOverlay(mainScene->taskBtn);
  point(*tip, button, TAB_WINDOW, button + ARROW_BELOW_LEFT, 1);
  later(1.0f, &MainGrade::liftTaskButton);
}

void MainGrade::liftTaskButton() {
  if (gradeStep == 4) lift(mainScene->taskBtn);
}

void MainGrade::taskButtonTapped() {
  gradeStep = 5;
  blocker(false);
  destroyGrade();
  putBack();
}

void MainGrade::showTaskComplete() {
  GradeCtrl* tip = open();
  if (!tip) return;
  say(*tip, "Completed mission give you progress towards the sticker packs.", {0, -220});
  point(*tip, {58, 220}, {802, 380}, {-38, 0}, 1);
  tip->SetCanClick(nullptr);
}

// ----- level 21: the challenge mode

void MainGrade::showGrade_ChallengeTaskBtn() {
  blocker(true);
  GradeCtrl* tip = open();
  if (!tip) return;
  say(*tip, "Well done! Challenging levels unlock.complete all to get more coins and prizes.", {0, -250});
  const engine::Vec2 button = onOverlay(mainScene->challengeBtn);
  point(*tip, button, {400, 400}, button + ARROW_BELOW_LEFT, 1);
  tip->SetMaskClick(onTap(mainScene, [](MainGrade& grade) { grade.mainScene->JumpToChallenge(); }));
  later(1.0f, &MainGrade::liftChallengeButton);
}

void MainGrade::liftChallengeButton() {
  if (gradeTip) lift(mainScene->challengeBtn);
}

void MainGrade::leaveChallengeStep() {
  destroyGrade();
  blocker(false);
  putBack();
}
