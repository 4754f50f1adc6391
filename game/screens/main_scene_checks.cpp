// MainScene: the entry order (its own steps and the features', see
// home_entry.h), the welcome-back gift, the win streak, the rating request
// and the network date.
#include <cstdio>
#include <cstring>

#include "engine/component_ref.h"
#include "engine/http.h"
#include "game/frame/cue.h"
#include "game/frame/feature_host.h"
#include "game/screens/main_grade.h"
#include "game/screens/main_scene.h"
#include "game/screens/reward_popups.h"
#include "game/screens/win_streak.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/reward_kinds.h"
#include "game/state/time_manger.h"
#include "game/table/rules/game_config.h"

namespace {

constexpr int32_t FIRST_WELCOME_LEVEL = 14;

// "Mon, 02 Mar 2026 10:00:00 GMT" (the HTTP date form); false for anything else.
bool parseHttpDate(const std::string& text, engine::DateTime& out) {
  static const char* const MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int day = 0, year = 0, hour = 0, minute = 0, second = 0;
  char month[4] = {};
  // The weekday is skipped by %*3s and not counted, so a full match yields six values. %3s fits
  // the four bytes of `month` with its terminator.
  if (std::sscanf(text.c_str(), "%*3s, %2d %3s %4d %2d:%2d:%2d", &day, month, &year, &hour, &minute, &second) != 6)
    return false;
  for (int m = 0; m < 12; ++m)
    if (std::strcmp(month, MONTHS[m]) == 0) {
      // "Mar" is found at index 2 and becomes month 3. `out` is written before the range check, so
      // it must not be used when the result is false.
      out = engine::DateTime::fromDate(year, m + 1, day, hour, minute, second, engine::DateTimeKind::Utc);
      return day >= 1 && day <= 31 && year >= 1970;
    }
  return false;
}

}  // namespace

void MainScene::runEntrySequence() {
  // This entry's moments; the flags are the run's, cleared as they are read.
  const bool firstOfRun = ConstValue::firstEnterMain;
  // Copies are needed because the flags are already false when the lambda reads them. Clearing
  // them before the steps run makes each count for one entry only.
  const bool loseBack = ConstValue::loseBackMain;
  ConstValue::firstEnterMain = false;
  ConstValue::loseBackMain = false;
  runSteps([firstOfRun, loseBack](HomeMoment moment) {
    switch (moment) {
      case HomeMoment::FirstOfRun:
        return firstOfRun;
      case HomeMoment::LoseBack:
        return loseBack;
      // These steps are left to runEntry(). Dated steps do run here, with the date known so far,
      // and once more when the network date arrives.
      case HomeMoment::AfterWin:
        return false;
      case HomeMoment::Dated:
      case HomeMoment::Every:
        break;
    }
    return true;
  });
}

// Matches this one moment exactly, so rows marked Every do not run again.
void MainScene::runEntry(HomeMoment moment) {
  runSteps([moment](HomeMoment step) { return step == moment; });
}

// Walks the table in order and remembers whether the last step that ran opened a popup. Rows of
// other moments are passed over without changing that.
void MainScene::runSteps(const std::function<bool(HomeMoment)>& applies) {
  const FeatureHost& host = FeatureHost::Instance();
  bool previousOpened = false;
  for (const HomeEntryRow& row : HOME_ENTRY_ORDER) {
    if (!applies(row.moment)) continue;
    if (row.unlessPreviousOpened && previousOpened) {
      // A skipped step counts as one that opened nothing. If A opened a popup and both B and C
      // have this condition, B is skipped and C runs.
      previousOpened = false;
      continue;
    }
    const bool own = runOwnStep(row.step);
    // The own step is run first and the feature check stands left of ||, so neither is cut short
    // by the other's result.
    previousOpened = host.runEntryCheck(row.step, *this) || own;
  }
}

bool MainScene::runOwnStep(HomeEntry step) {
  switch (step) {
    case HomeEntry::WelcomeBack:
      return WelComeBack();
    case HomeEntry::WinStreak:
      return OpenWinStreak();
    case HomeEntry::Rating:
      return ShowRate();
    default:
      return false;
  }
}

// Once per day from level 14 on, 14 included. The day is saved as soon as the popup is opened, so
// another entry on the same day stops at the check above it.
bool MainScene::WelComeBack() {
  if (curLevel < FIRST_WELCOME_LEVEL) return false;
  TimeInfo& info = TimeManger::GetTimeInfo();
  if (info.welcomeDay == TimeManger::today()) return false;
  RewardPopups::OpenWelcomeBack({{RewardKind::COIN, GameConfig::getWildByLv(curLevel)}, {RewardKind::LIFE, 2}});
  info.welcomeDay = TimeManger::today();
  TimeManger::SetTimeInfo();
  return true;
}

bool MainScene::OpenWinStreak() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  // The level must be above OpenStreakLv, not equal to it. Setting winCount to 0 and saving it
  // keeps this step from repeating while the count stays at 0 or more.
  if (curLevel <= ConstValue::OpenStreakLv || info.winCount >= 0) return false;
  playCue("showpack");
  info.winCount = 0;
  TimeManger::SetTimeInfo();
  // initUi() ran earlier in this entry and hid the button while winCount was negative, so it is
  // shown here.
  if (streakBtn) streakBtn->setActive(true);
  openPopup(WinStreak::TEMPLATE);
  return true;
}

bool MainScene::ShowRate() {
  // Asks at levels 21, 41, 61 and so on until isRate is set; level 1 also leaves a remainder of 1
  // but is ruled out by the lower bound.
  if (TimeManger::GetTimeInfo().isRate || curLevel <= 20 || curLevel % 20 != 1) return false;
  // The popup's close hands over to a feature's tutorial step of this level
  // (the challenge mode's at level 21).
  return RewardPopups::OpenRate([self = engine::ComponentRef<MainScene>(this)] {
    if (self && self->mainGrade) self->mainGrade->showFeatureStep(TutorialMoment::RatingClosed);
  });
}

void MainScene::IServerTime(const std::string& address) {
  engine::HttpRequest request;
  request.url = address;
  request.timeoutSeconds = 5;
  engine::Http::global().send(node(), std::move(request), [this](const engine::HttpResponse& response) {
    // On any failure the reference date set in start() simply stays, and no step is run again.
    if (!response.ok || response.status < 200 || response.status >= 400) {
      DebugMgr::LogError("network date: " + (response.ok ? "HTTP " + std::to_string(response.status) : response.error));
      return;
    }
    auto header = response.headers.find("date");
    engine::DateTime date;
    if (header == response.headers.end() || !parseHttpDate(header->second, date)) {
      DebugMgr::Log("DATE is null");
      return;
    }
    DebugMgr::Log(" DATE : " + date.toString());
    // Both values are replaced before the Dated steps run, since those go by them. 2 March 2026
    // gives day 61, counted in UTC and not in local time.
    ConstValue::netDateTime = date;
    ConstValue::netDayOfYear = date.dayOfYear();
    runEntry(HomeMoment::Dated);
  });
}
