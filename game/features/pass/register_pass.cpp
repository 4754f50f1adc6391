#include "game/features/pass/register_pass.h"

#include "game/features/pass/pass_home.h"
#include "game/frame/feature_host.h"
#include "game/state/const_value.h"
#include "game/state/time_manger.h"

void registerPass(FeatureHost& host) {
  host.templates("pass");
  host.homeButton({.name = PassHome::BUTTON,
                   .templateName = "Home/btn_Pass",
                   .slot = HomeSlot::BottomLeft,
                   .onTap = [](HomeScreen&) { PassHome::ShowGoldPassLayer(); }});
  host.entryCheck(HomeEntry::PassCheck, [](HomeScreen&) {
    PassHome::InitPass();
    return false;
  });
  // The win popup saves the record right after its listeners ran.
  host.on<events::LevelWon>([](const events::LevelWon&) {
    if (ConstValue::OpenPassSwitch) TimeManger::GetTimeInfo().passExp += PassHome::EXP_PER_WIN;
  });
}
