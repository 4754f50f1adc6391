// MainScene: the feature buttons. Each opens its feature's template by name;
// a feature that is not part of the build yet has no template, which is
// logged once and opens nothing.
#include "engine/app.h"
#include "engine/widgets.h"
#include "game/frame/audio_manger.h"
#include "game/frame/utils.h"
#include "game/screens/main_grade.h"
#include "game/screens/main_scene.h"
#include "game/screens/team_relogin.h"
#include "game/state/const_value.h"

namespace {

constexpr const char* HARVEST_TEMPLATE = "Prefabs/harvest";
constexpr const char* MISSIONS_TEMPLATE = "Prefabs/page4";

void playButton() { AudioManger::getInstance().PlaySound("button"); }

}  // namespace

// Needs the references from findParts(), so awake() calls it afterwards; a part without a Button
// is passed over.
void MainScene::bindButtons() {
  struct Binding {
    engine::NodeRef* button;
    void (MainScene::*handler)();
  };
  // Pairs a reference with the handler its tap runs; another button needs a row here and a
  // reference filled in findParts().
  const Binding bindings[] = {
      {&startBtn, &MainScene::onStartClick},       {&starCheckBtn, &MainScene::onStarRewardClick},
      {&harvestBtn, &MainScene::onHarvestClick},   {&taskBtn, &MainScene::TaskBtnClick},
      {&videoBtn, &MainScene::ShowWatchAdLayer},   {&btn_Pass, &MainScene::ShowGoldPassLayer},
      {&diamondBtn, &MainScene::OnDiamondClick},   {&thankingBtn, &MainScene::OnThankingClick},
      {&challengeBtn, &MainScene::JumpToChallenge}, {&iconImage, &MainScene::OnLifeBtnClick},
  };
  // The home tab also takes the tutorial on (its page turn is the pager's).
  if (auto* homeTab = node()->find<engine::Button>("bottomBg/tab2"))
    homeTab->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) OnMainBtnClick();
    });
  for (const Binding& binding : bindings) {
    auto* button = binding.button->as<engine::Button>();
    if (!button) continue;
    // The handler is copied because bindings lives only during this call, and self is tested first
    // because `this` may be gone by the time of a tap.
    button->addClickListener([self = engine::NodeRef(node()), this, handler = binding.handler] {
      if (self) (this->*handler)();
    });
  }
}

void MainScene::onHarvestClick() {
  playButton();
  openPopup(HARVEST_TEMPLATE);
}

void MainScene::TaskBtnClick() {
  playButton();
  // At level 13 and step 4 the tutorial takes this tap as its own; MainGrade is told before the
  // popup opens.
  if (curLevel == 13 && mainGrade && mainGrade->gradeStep == 4) mainGrade->taskButtonTapped();
  openPopup(MISSIONS_TEMPLATE);
}

// Opens the missions without the button sound or the tutorial step of TaskBtnClick().
void MainScene::ShowTaskGrade() { openPopup(MISSIONS_TEMPLATE); }

void MainScene::OnLifeBtnClick() {
  playButton();
  openPopup("team/name_seting");
}

void MainScene::ShowWatchAdLayer() {
  playButton();
  openPopup("Prefabs/watchAd2");
}

void MainScene::ShowGoldPassLayer() {
  playButton();
  openPopup("Season/GoldPass");
  if (engine::Node* dot = btn_Pass ? btn_Pass->find("dot") : nullptr) dot->setActive(false);
}

void MainScene::OnDiamondClick() {
  playButton();
  // InitTreasure() already shows the button at lower levels, so the tap has to check the level
  // again: 40 gets the toast, 41 opens the event.
  if (curLevel <= 40) {
    Utils::showTxt("Reach level 41 to Unlock!");
    return;
  }
  openPopup("Treasure/Treasure");
}

void MainScene::OnThankingClick() {
  playButton();
  openPopup("package/ChristmasPack");
}

void MainScene::JumpToChallenge() {
  // Leaves the tutorial step before the scene check, so the step is also left when only the toast
  // appears.
  if (curLevel == 21 && mainGrade) mainGrade->leaveChallengeStep();
  auto& scenes = engine::App::current().scenes();
  if (!scenes.has("ChallengeLevel")) {
    Utils::showTxt("Coming soon!");
    return;
  }
  Utils::jumpOutScene(loadImage.as<engine::Image>(), "ChallengeLevel");
}

void MainScene::OnMainBtnClick() {
  // Only step 3 of level 13 reacts to the home tab; TaskBtnClick() handles step 4.
  if (curLevel == 13 && mainGrade && mainGrade->gradeStep == 3) mainGrade->showGrade_13TaskBtn();
}

bool MainScene::showFreePack() {
  AudioManger::getInstance().PlaySound("showpack");
  return openPopup("package/startPasterPack") != nullptr;
}

void MainScene::ShowNewName() {
  TeamRelogin::ContinueNet();
  OnLifeBtnClick();
}
