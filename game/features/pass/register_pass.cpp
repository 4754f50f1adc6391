/*
 * Connects the season pass to the feature host: its templates and components, a home button, a
 * check on entering the home screen, and two hooks on a won level. One hook adds the experience
 * and the other writes the line that shows it; both ask earnsExperience, so they agree as long as
 * its two flags do not change in between.
 */
#include "game/features/pass/register_pass.h"

#include "game/features/pass/buy_gold_pass.h"
#include "game/features/pass/gold_pass.h"
#include "game/features/pass/gold_pass_guide.h"
#include "game/features/pass/pass_day.h"
#include "game/features/pass/pass_home.h"
#include "game/features/pass/pass_item.h"
#include "game/frame/feature_host.h"
#include "game/state/const_value.h"
#include "game/state/time_manger.h"

namespace {

// Experience is earned on map levels while the pass is open in this run.
bool earnsExperience() { return ConstValue::OpenPassSwitch && !ConstValue::isChallenge; }

}  // namespace

void registerPass(FeatureHost& host) {
  host.templates("pass");
  host.component<GoldPass>("GoldPass");
  host.component<PassItem>("PassItem");
  host.component<PassDay>("PassDay");
  host.component<BuyGoldPass>("BuyGoldPass");
  host.component<BuyGoldPass2>("BuyGoldPass2");
  host.component<GoldPassGuide>("GoldPassGuide");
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
    // Changes the record in memory only and leaves the save to the popup, so a win needs no second
    // write here.
    if (earnsExperience()) TimeManger::GetTimeInfo().passExp += PassHome::EXP_PER_WIN;
  });
  host.resultLine({.onWin = true,
                   .templateName = "Season/expLine",
                   .text = [](const LevelResult&) -> std::optional<std::string> {
                     // No text is given when the win earned nothing, as on a challenge level.
                     if (!earnsExperience()) return std::nullopt;
                     return "+" + std::to_string(PassHome::EXP_PER_WIN);
                   }});
}
