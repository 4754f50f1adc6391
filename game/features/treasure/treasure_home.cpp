#include "game/features/treasure/treasure_home.h"

#include <string>

#include "engine/core/prefs.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/home_screen.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"
#include "game/state/time_manger.h"

namespace {

constexpr int32_t FIRST_BUTTON_LEVEL = 20;
constexpr int32_t FIRST_EVENT_LEVEL = 41;

engine::Node* button() {
  HomeScreen* home = HomeScreen::current();
  return home ? home->featureButton(TreasureHome::BUTTON) : nullptr;
}

void setActive(engine::Node* node, bool active) {
  if (node) node->setActive(active);
}

}  // namespace

void TreasureHome::InitTreasure() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  TreasureData& treasure = *info.treasureData;
  engine::Prefs& prefs = engine::Prefs::global();
  const int days = Utils::ContnueTime(ConstValue::netDateTime, 2022, 1, 1);
  const bool firstCheck = !prefs.hasKey("new_active");
  if (firstCheck || days < 0 || days >= TREASURE_DAYS) {
    if (firstCheck) prefs.setInt("new_active", 1);
    setActive(button(), false);
    ConstValue::OpenDiamondGame = false;
    if (!treasure.isOver && treasure.diamondNum > 0) {
      prefs.setInt("grade_gem", 0);
      Utils::instantiateOnCanvas(firstCheck ? "Treasure/TreasureEnd" : "Treasure/TreasureEnd2");
    }
    return;
  }
  if (ConstValue::curLevel < FIRST_BUTTON_LEVEL) {
    setActive(button(), false);
    ConstValue::OpenDiamondGame = false;
    return;
  }
  setActive(button(), true);
  if (ConstValue::curLevel >= FIRST_EVENT_LEVEL) {
    treasure.isOver = false;
    ConstValue::OpenDiamondGame = true;
    if (auto* label = button() ? button()->find<engine::Text>("Text") : nullptr)
      label->setText(std::to_string(TREASURE_DAYS - days) + " days");
  } else {
    if (engine::Node* b = button()) engine::tween::killTweensOf(b);
    ConstValue::OpenDiamondGame = false;
  }
}

void TreasureHome::OnDiamondClick() {
  playCue("button");
  if (ConstValue::curLevel < FIRST_EVENT_LEVEL) {
    Utils::showTxt("Reach level 41 to Unlock!");
    return;
  }
  Utils::instantiateOnCanvas("Treasure/Treasure");
}

void TreasureHome::FlyDiamonds(HomeScreen& home) {
  const int32_t count = ConstValue::GetDiamondNum;
  ConstValue::GetDiamondNum = 0;
  engine::Node* target = home.featureButton(BUTTON);
  engine::Node* start = home.startButton();
  if (count <= 0 || !target || !start) return;
  const engine::Vec2 from = start->worldPosition() + engine::Vec2{0, 250};
  const engine::Vec2 to = target->worldPosition();
  for (int32_t i = 0; i < count; ++i) {
    engine::Node* gem = Utils::instantiateOnCanvas("Prefabs/diamond");
    if (!gem) return;
    gem->setWorldPosition(from);
    gem->setAlpha(0);
    const engine::Vec2 local = gem->parent()->toLocal(to);
    engine::tween::sequence(gem)
        .appendInterval(0.1f * static_cast<float>(i))
        .append(engine::tween::fadeTo(gem, 1, 0.1f))
        .append(engine::tween::jumpTo(gem, local, 50, 1, 0.6f))
        .appendCallback([to] {
          playCue("gem");
          if (engine::Node* spark = Utils::instantiateOnCanvas("Particals/carrot")) spark->setWorldPosition(to);
        })
        .append(engine::tween::fadeTo(gem, 0, 0.1f))
        .appendCallback([gem] { gem->destroy(); });
  }
}
