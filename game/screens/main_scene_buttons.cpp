// MainScene: its own buttons, and the features' buttons it builds from the
// feature host into their slots on the map page. A button whose template is
// missing is logged once and left out.
#include "engine/app.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/feature_host.h"
#include "game/frame/utils.h"
#include "game/screens/main_grade.h"
#include "game/screens/main_scene.h"
#include "game/screens/team_relogin.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"

namespace {

constexpr const char* MAP_UI = "PageView/content/mapPage/mainUi";

// The slots' places on the map page: two columns above the map strip (their
// lowest labels clear of its buttons, icons and marker) and the two corners
// beside the start button.
engine::Vec2 slotPosition(HomeSlot slot) {
  switch (slot) {
    case HomeSlot::Left1:
      return {-292, 288};
    case HomeSlot::Left2:
      return {-292, 172};
    case HomeSlot::Left3:
      return {-292, 56};
    case HomeSlot::Right1:
      return {292, 418};
    case HomeSlot::Right2:
      return {292, 288};
    case HomeSlot::Right3:
      return {292, 172};
    case HomeSlot::Right4:
      return {292, 56};
    case HomeSlot::BottomLeft:
      return {-288, -372};
    case HomeSlot::BottomRight:
      break;
  }
  return {288, -372};
}

}  // namespace

void MainScene::bindButtons() {
  struct Binding {
    engine::NodeRef* button;
    void (MainScene::*handler)();
  };
  const Binding bindings[] = {
      {&startBtn, &MainScene::onStartClick},
      {&starCheckBtn, &MainScene::onStarRewardClick},
      {&iconImage, &MainScene::OnLifeBtnClick},
  };
  // The home tab also takes the tutorial on (its page turn is the pager's).
  if (auto* homeTab = node()->find<engine::Button>("bottomBg/tab2"))
    homeTab->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) OnMainBtnClick();
    });
  for (const Binding& binding : bindings) {
    auto* button = binding.button->as<engine::Button>();
    if (!button) continue;
    button->addClickListener([self = engine::NodeRef(node()), this, handler = binding.handler] {
      if (self) (this->*handler)();
    });
  }
}

void MainScene::buildFeatureButtons() {
  engine::Node* ui = node()->find(MAP_UI);
  if (!ui) return;
  for (const HomeButton& button : FeatureHost::Instance().homeButtons())
    if (engine::Node* made = addFeatureButton(button, ui)) featureButtons_[button.name] = made;
}

engine::Node* MainScene::addFeatureButton(const HomeButton& button, engine::Node* ui) {
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(button.templateName);
  if (!made) return nullptr;
  made->setName(button.name);
  made->setPosition(slotPosition(button.slot));
  if (button.visible) made->setActive(button.visible());
  if (engine::Node* dot = made->find("dot"); dot && button.badge) dot->setActive(button.badge());
  engine::Node* added = ui->addChild(std::move(made));
  // Under the start button and the flying stars, as the map page draws them.
  if (engine::Node* start = startBtn.get(); start && start->parent() == ui) added->setSiblingIndex(start->siblingIndex());
  if (auto* tap = dynamic_cast<engine::Button*>(added); tap && button.onTap)
    tap->addClickListener([self = engine::ComponentRef<MainScene>(this), onTap = button.onTap] {
      if (MainScene* home = self.get()) onTap(*home);
    });
  return added;
}

void MainScene::OnLifeBtnClick() {
  playCue("button");
  openPopup("team/name_seting");
}

void MainScene::OnMainBtnClick() {
  if (mainGrade) mainGrade->showFeatureStep(TutorialMoment::HomeTab);
}

bool MainScene::showFreePack() {
  playCue("showpack");
  return openPopup("package/startPasterPack") != nullptr;
}

void MainScene::ShowNewName() {
  TeamRelogin::ContinueNet();
  OnLifeBtnClick();
}
