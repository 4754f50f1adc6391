/*
 * Decides on the home screen whether the treasure event is off, visible but locked, or open.
 * InitTreasure() goes through the cases in order: first run, no window, a new cycle, then level
 * and list; each early return leaves the event closed. The result lives in
 * ConstValue::OpenDiamondGame and the button's visibility. Leftover balloons are settled before a
 * new cycle may begin.
 */
#include "game/features/treasure/treasure_home.h"

#include <string>

#include "engine/core/prefs.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/treasure/cost_off.h"
#include "game/features/treasure/treasure_config.h"
#include "game/features/treasure/treasure_end.h"
#include "game/features/treasure/treasure_layer.h"
#include "game/features/treasure/treasure_rules.h"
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

void TreasureHome::closeEvent(const char* settlement) {
  setActive(button(), false);
  ConstValue::OpenDiamondGame = false;
  const TreasureData& treasure = *TimeManger::GetTimeInfo().treasureData;
  // An empty or already settled store closes silently, without a popup.
  if (treasure.isOver || treasure.diamondNum <= 0) return;
  engine::Prefs::global().setInt("grade_gem", 0);
  Utils::instantiateOnCanvas(settlement);
}

void TreasureHome::InitTreasure() {
  if (HomeScreen* home = HomeScreen::current()) CostOff::attachTo(home->startButton());
  TimeInfo& info = TimeManger::GetTimeInfo();
  TreasureData& treasure = *info.treasureData;
  engine::Prefs& prefs = engine::Prefs::global();
  const TreasureRules::Window window = TreasureRules::windowOn(ConstValue::netDateTime);
  if (!prefs.hasKey("new_active")) {
    prefs.setInt("new_active", 1);
    closeEvent(TreasureEnd::TEMPLATE);
    return;
  }
  if (!window.running) {
    closeEvent(TreasureEnd::TEMPLATE_LATE);
    return;
  }
  // The round is stored only past the settlement test. While old balloons remain, each call opens
  // the settlement and leaves here; once OK has emptied the store, the next call clears the counts
  // and records the new round.
  if (prefs.getInt(TreasureRules::ROUND_PREF, -1) != window.round) {
    // A store of an older cycle is settled before this one starts.
    if (!treasure.isOver && treasure.diamondNum > 0) {
      closeEvent(TreasureEnd::TEMPLATE_LATE);
      return;
    }
    if (treasure.exchangeDict) treasure.exchangeDict->clear();
    TimeManger::SetTimeInfo();
    prefs.setInt(TreasureRules::ROUND_PREF, window.round);
  }
  // Below level 20 the list is not even loaded. From 20 on, a missing or refused list hides the
  // button as well.
  if (ConstValue::curLevel < FIRST_BUTTON_LEVEL || !TreasureList::load()) {
    setActive(button(), false);
    ConstValue::OpenDiamondGame = false;
    return;
  }
  setActive(button(), true);
  // Levels 20 to 40 see the button but not the event: its tweens are stopped, and a tap only names
  // the level needed.
  if (ConstValue::curLevel >= FIRST_EVENT_LEVEL) {
    treasure.isOver = false;
    ConstValue::OpenDiamondGame = true;
    if (auto* label = button() ? button()->find<engine::Text>("Text") : nullptr)
      label->setText(TreasureRules::daysText(window.day));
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
  Utils::instantiateOnCanvas(TreasureLayer::TEMPLATE);
}

void TreasureHome::FlyDiamonds(HomeScreen& home) {
  const int32_t count = ConstValue::GetDiamondNum;
  // Taken and reset before the checks, so a flight that cannot be shown is dropped and not
  // repeated at the next map. Only this display count changes here, not the balloons in the store.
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
    // The jump gets its target in the space of the gem's parent, while the spark below is placed
    // by world position.
    const engine::Vec2 local = gem->parent()->toLocal(to);
    // Gems start 0.1 s apart. The one with i = 2 waits 0.2 s, appears in 0.1 s and flies for 0.6
    // s, so it lands after 0.9 s; then come the sound and spark, a short fade, and its own
    // removal.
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
