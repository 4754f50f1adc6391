// MainGrade: the home screen's own steps (the starting coins at level 2,
// the star chest at level 9): each step's text, lit window and arrow, and
// what a tap on it does. Fixed positions are the overlay's (the 720 x 1280
// canvas); windows on a home button follow the button.
#include <functional>
#include <memory>

#include "engine/core/prefs.h"
#include "game/frame/coin_flight.h"
#include "game/frame/cue.h"
#include "game/frame/grade_ctrl.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/screens/main_grade.h"
#include "game/screens/main_scene.h"
#include "game/screens/my_reward.h"

namespace {

constexpr float GIFT_SHINE_Y = 150;
constexpr engine::Vec2 SPARK_OFFSET{-11, -40};  // the coins' light at the top bar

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
  tip->SetCanClick(onTap([](HomeTutorial& grade) { grade.close(); }));
  Utils::createEffect("Prefabs/jinbiguang", tip->node(), {0, GIFT_SHINE_Y});
  playCue("showpack");
}

void MainGrade::coinGift() {
  engine::Prefs::global().deleteKey(COIN_GIFT_OWED);
  auto shown = std::make_shared<int32_t>(Wallet::balance(Currency::Coin));
  Wallet::credit(Currency::Coin, COIN_GIFT, WalletSource::Tutorial);
  engine::Node* canvas = mainScene->node();
  playCue("flyCoin");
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
  // onOverlay needs an existing overlay, so creteGrade has to come first. It also makes the
  // overlay the last sibling, and the lift at the end then puts the start button above it.
  const engine::Vec2 start = onOverlay(mainScene->startBtn);
  say(*tip, "Continue playing levels!", start + engine::Vec2{0, 480});
  tip->SetHideJiantou();
  tip->setJiantouPos(start.x + 120, start.y + 300, 0, 0);
  lift(mainScene->startBtn);
}

// ----- level 9: the star chest

void MainGrade::showStarChestStep() {
  blocker(true);
  GradeCtrl* tip = open();
  if (!tip) return;
  say(*tip, "Your Star Chest is full!", {0, 80});
  const engine::Vec2 chest = onOverlay(mainScene->starCheckBtn);
  point(*tip, chest, {289, 298}, chest + engine::Vec2{-120, -180}, 1);
  tip->SetMaskClick(onTap([](HomeTutorial& grade) { static_cast<MainGrade&>(grade).mainScene->onStarRewardClick(); }));
}

void MainGrade::starChestOpened() {
  destroyGrade();
  blocker(false);
  putBack();
}
