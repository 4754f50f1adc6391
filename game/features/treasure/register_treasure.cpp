/*
 * Connects the treasure event to the home screen: its templates, popup components, button and two
 * hooks. The entry check runs InitTreasure, which decides ConstValue::OpenDiamondGame, and the map
 * handler reads that flag before it lets balloons fly. The flag must therefore be set before the
 * map event for a flight to happen.
 */
#include "game/features/treasure/register_treasure.h"

#include "game/features/treasure/cost_off.h"
#include "game/features/treasure/treasure_end.h"
#include "game/features/treasure/treasure_home.h"
#include "game/features/treasure/treasure_item.h"
#include "game/features/treasure/treasure_layer.h"
#include "game/features/treasure/treasure_popups.h"
#include "game/frame/feature_host.h"
#include "game/frame/home_screen.h"
#include "game/state/const_value.h"

void registerTreasure(FeatureHost& host) {
  host.templates("treasure");
  host.component<TreasureLayer>("TreasureLayer");
  host.component<TreasureItem>("TreasureItem");
  host.component<TreasureLow>("TreasureLow");
  host.component<TreasureHow>("TreasureHow");
  host.component<TreasureEnd>("TreasureEnd");
  host.component<CostOffTip>("CostOffTip");
  host.homeButton({.name = TreasureHome::BUTTON,
                   .templateName = "Home/diamondBtn",
                   .slot = HomeSlot::Right3,
                   .onTap = [](HomeScreen&) { TreasureHome::OnDiamondClick(); }});
  host.entryCheck(HomeEntry::TreasureCheck, [](HomeScreen&) {
    TreasureHome::InitTreasure();
    return false;
  });
  // With the event closed FlyDiamonds is not called, so its reset of the balloon count does not
  // happen either.
  host.on<events::MapShown>([](const events::MapShown&) {
    if (HomeScreen* home = HomeScreen::current(); home && ConstValue::OpenDiamondGame) TreasureHome::FlyDiamonds(*home);
  });
}
