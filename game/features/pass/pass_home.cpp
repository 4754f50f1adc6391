#include "game/features/pass/pass_home.h"

#include "engine/scheduler.h"
#include "game/frame/cue.h"
#include "game/frame/home_screen.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"
#include "game/state/time_manger.h"

namespace {

engine::Node* button() {
  HomeScreen* home = HomeScreen::current();
  return home ? home->featureButton(PassHome::BUTTON) : nullptr;
}

}  // namespace

void PassHome::InitPass() {
  if (ConstValue::curLevel <= ConstValue::OpenPassLv) return;
  TimeInfo& info = TimeManger::GetTimeInfo();
  const int month = ConstValue::netDateTime.month();
  if (month != info.startMonth) {
    info.startMonth = month;
    if (info.passLv > 0 || info.buyGoldPass) {
      TimeManger::ResetPassStatus();
      info.passFirstOpen = false;
    }
    TimeManger::SetTimeInfo();
    return;
  }
  engine::Node* pass = button();
  if (pass) pass->setActive(true);
  ConstValue::OpenPassSwitch = true;
  // The badge for a claimable level needs the season's configuration; it
  // comes with the season pass screen.
  if (ConstValue::playNext) {
    info.passPlayCount = 0;
    playCue("ui_get_jp");
    if (pass) engine::Scheduler::global().after(pass, 2.0f, [] { playCue("ui_get_jp2"); });
  }
}

void PassHome::ShowGoldPassLayer() {
  playCue("button");
  Utils::instantiateOnCanvas("Season/GoldPass");
  if (engine::Node* dot = button() ? button()->find("dot") : nullptr) dot->setActive(false);
}
