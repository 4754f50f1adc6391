/*
 * Decides on the home screen whether the pass is on offer. InitPass goes through its gates in
 * order: the player's level, a readable configuration, then the season's month and year. A call
 * that starts a new season saves it and returns; a call within the running season shows the
 * button, sets its badge and may play the win effect. ShowGoldPassLayer opens the popup and takes
 * the badge away.
 */
#include "game/features/pass/pass_home.h"

#include "engine/core/prefs.h"
#include "engine/scheduler.h"
#include "game/features/pass/pass_config.h"
#include "game/features/pass/pass_rules.h"
#include "game/frame/auto_destroy.h"
#include "game/frame/cue.h"
#include "game/frame/home_screen.h"
#include "game/frame/tween_clips.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/time_manger.h"

namespace {

constexpr engine::Vec2 PLUS_THREE_AT{-20, -70};
constexpr float PLUS_THREE_TIME = 3;

engine::Node* button() {
  HomeScreen* home = HomeScreen::current();
  return home ? home->featureButton(PassHome::BUTTON) : nullptr;
}

// Accepts null, so the result of createEffect can be passed straight in.
void removeAfter(engine::Node* node, float seconds) {
  if (node) node->addComponent<AutoDestroy>()->time = seconds;
}

}  // namespace

void PassHome::InitPass() {
  // The level equal to OpenPassLv is still too low; the pass needs one above it.
  if (ConstValue::curLevel <= ConstValue::OpenPassLv) return;
  const std::optional<PassConfig> config = PassConfig::load();
  // Checked before the season, so an unreadable configuration resets no progress and leaves the
  // stored month and year as they were.
  if (!config) {
    ConstValue::OpenPassSwitch = false;
    return;
  }
  TimeInfo& info = TimeManger::GetTimeInfo();
  engine::Prefs& prefs = engine::Prefs::global();
  const int month = ConstValue::netDateTime.month(), year = ConstValue::netDateTime.year();
  // An empty optional keeps "no year stored yet" apart from any real year.
  const std::optional<int> storedYear = prefs.hasKey(YEAR_PREF) ? std::optional<int>(prefs.getInt(YEAR_PREF)) : std::nullopt;
  if (PassRules::isNewSeason(info, month, year, storedYear)) {
    info.startMonth = month;
    prefs.setInt(YEAR_PREF, year);
    // Anything earned belongs to the month that ended, the starting coins
    // and a bought gold pass included.
    if (PassRules::holdsProgress(info)) {
      TimeManger::ResetPassStatus();
      info.passFirstOpen = false;
    }
    // Outside the progress check, because the new startMonth has to be saved even when there was
    // nothing to reset.
    TimeManger::SetTimeInfo();
    DebugMgr::Log("season pass: a new season for month " + std::to_string(month) + " of " + std::to_string(year));
    return;
  }
  // A running season without a stored year gets the current one, so that later checks have a year
  // to compare.
  if (!storedYear) prefs.setInt(YEAR_PREF, year);
  engine::Node* pass = button();
  if (pass) pass->setActive(true);
  ConstValue::OpenPassSwitch = true;
  if (engine::Node* dot = pass ? pass->find("dot") : nullptr)
    dot->setActive(PassRules::canLevelUp(info.passLv, info.passExp, *config));
  if (ConstValue::playNext) {
    info.passPlayCount = 0;
    playPlusThree();
  }
}

void PassHome::playPlusThree() {
  engine::Node* pass = button();
  if (!pass) return;
  if (engine::Node* plus = Utils::createEffect("Season/ski_3", pass, PLUS_THREE_AT)) {
    // The clip's name is built from the amount, "p3" for 3, so changing EXP_PER_WIN also needs a
    // clip of that name in the effect.
    if (auto* clips = plus->getComponent<TweenClips>()) clips->play("p" + std::to_string(EXP_PER_WIN));
    removeAfter(plus, PLUS_THREE_TIME);
  }
  removeAfter(Utils::createEffect("lizi/+3", pass, PLUS_THREE_AT), PLUS_THREE_TIME);
  playCue("ui_get_jp");
  engine::Scheduler::global().after(pass, 2.0f, [] { playCue("ui_get_jp2"); });
}

void PassHome::ShowGoldPassLayer() {
  playCue("button");
  Utils::instantiateOnCanvas("Season/GoldPass");
  if (engine::Node* dot = button() ? button()->find("dot") : nullptr) dot->setActive(false);
}
