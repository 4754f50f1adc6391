// MainScene: the checks of the entry and of the end of the map's advance:
// welcome-back gift, missions, win streak, rating, holiday pack, treasure
// diamonds, season pass, treasure event, the network date and daily helps.
#include <cstdio>
#include <cstring>

#include "engine/component_ref.h"
#include "engine/http.h"
#include "engine/core/prefs.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/missions/task_manager.h"
#include "game/frame/audio_manger.h"
#include "game/frame/utils.h"
#include "game/screens/main_grade.h"
#include "game/screens/main_scene.h"
#include "game/screens/reward_popups.h"
#include "game/screens/win_streak.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/reward_kinds.h"
#include "game/state/time_manger.h"
#include "game/table/rules/game_config.h"

namespace {

constexpr int THANKING_DAYS = 30;
constexpr int TREASURE_DAYS = 28;

void setLabel(engine::Node* parent, const char* path, const std::string& text) {
  if (auto* label = parent ? parent->find<engine::Text>(path) : nullptr) label->setText(text);
}

// "Mon, 02 Mar 2026 10:00:00 GMT" (the HTTP date form); false for anything else.
bool parseHttpDate(const std::string& text, engine::DateTime& out) {
  static const char* const MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int day = 0, year = 0, hour = 0, minute = 0, second = 0;
  char month[4] = {};
  if (std::sscanf(text.c_str(), "%*3s, %2d %3s %4d %2d:%2d:%2d", &day, month, &year, &hour, &minute, &second) != 6)
    return false;
  for (int m = 0; m < 12; ++m)
    if (std::strcmp(month, MONTHS[m]) == 0) {
      out = engine::DateTime::fromDate(year, m + 1, day, hour, minute, second, engine::DateTimeKind::Utc);
      return day >= 1 && day <= 31 && year >= 1970;
    }
  return false;
}

}  // namespace

void MainScene::WelComeBack() {
  if (curLevel < 14) return;
  TimeInfo& info = TimeManger::GetTimeInfo();
  if (info.welcomeDay != TimeManger::today()) {
    RewardPopups::OpenWelcomeBack({{RewardKind::COIN, GameConfig::getWildByLv(curLevel)}, {RewardKind::LIFE, 2}});
    info.welcomeDay = TimeManger::today();
    TimeManger::SetTimeInfo();
  }
  OpenTaskLayer();
}

bool MainScene::OpenTaskLayer() {
  if (TimeManger::GetTimeInfo().taskDay == TimeManger::today()) {
    TaskManager::GetTaskList();
    return false;
  }
  TaskBtnClick();
  return true;
}

void MainScene::OpenWinStreak() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  if (curLevel <= ConstValue::OpenStreakLv || info.winCount >= 0) return;
  AudioManger::getInstance().PlaySound("showpack");
  info.winCount = 0;
  TimeManger::SetTimeInfo();
  if (streakBtn) streakBtn->setActive(true);
  openPopup(WinStreak::TEMPLATE);
}

void MainScene::TaskComplete() {
  if (curLevel > 13 && CheckMission()) openPopup("Prefabs/page4");
}

bool MainScene::CheckMission() { return TaskManager::HasReadyMission(); }

bool MainScene::ShowRate() {
  if (TimeManger::GetTimeInfo().isRate || curLevel <= 20 || curLevel % 20 != 1) return false;
  // At level 21 the challenge mode's tutorial follows the request.
  if (curLevel != 21) return RewardPopups::OpenRate();
  return RewardPopups::OpenRate([self = engine::ComponentRef<MainScene>(this)] {
    if (self && self->mainGrade) self->mainGrade->showGrade_ChallengeTaskBtn();
  });
}

int MainScene::thankingDays() const { return Utils::ContnueTime(engine::LocalClock::now(), 2022, 12, 5); }

void MainScene::InitThanking() {
  const int days = thankingDays();
  engine::Node* button = thankingBtn.get();
  if (!button) return;
  if (days < 0 || days >= THANKING_DAYS || curLevel < 25) {
    button->setActive(false);
    return;
  }
  button->setActive(true);
  setLabel(button, "Text", std::to_string(THANKING_DAYS - days) + " days");
}

void MainScene::ShowThankingPack() {
  const int days = thankingDays();
  if (days >= 0 && days < THANKING_DAYS && curLevel > 24) OnThankingClick();
}

void MainScene::FlyDiamonds() {
  const int32_t count = ConstValue::GetDiamondNum;
  ConstValue::GetDiamondNum = 0;
  engine::Node* target = diamondBtn.get();
  if (count <= 0 || !target || !startBtn) return;
  const engine::Vec2 from = startBtn->worldPosition() + engine::Vec2{0, 250};
  const engine::Vec2 to = target->worldPosition();
  for (int32_t i = 0; i < count; ++i) {
    engine::Node* gem = openPopup("Prefabs/diamond");
    if (!gem) return;
    gem->setWorldPosition(from);
    gem->setAlpha(0);
    const engine::Vec2 local = gem->parent()->toLocal(to);
    engine::tween::sequence(gem)
        .appendInterval(0.1f * static_cast<float>(i))
        .append(engine::tween::fadeTo(gem, 1, 0.1f))
        .append(engine::tween::jumpTo(gem, local, 50, 1, 0.6f))
        .appendCallback([gem, to] {
          AudioManger::getInstance().PlaySound("gem");
          if (engine::Node* spark = openPopup("Particals/carrot")) spark->setWorldPosition(to);
        })
        .append(engine::tween::fadeTo(gem, 0, 0.1f))
        .appendCallback([gem] { gem->destroy(); });
  }
}

void MainScene::InitPass() {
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
  if (btn_Pass) btn_Pass->setActive(true);
  ConstValue::OpenPassSwitch = true;
  // The badge for a claimable level needs the season's configuration; it
  // comes with the season pass screen.
  if (ConstValue::playNext) {
    info.passPlayCount = 0;
    AudioManger::getInstance().PlaySound("ui_get_jp");
    engine::Scheduler::global().after(node(), 2.0f, [] { AudioManger::getInstance().PlaySound("ui_get_jp2"); });
  }
}

void MainScene::InitTreasure() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  TreasureData& treasure = *info.treasureData;
  engine::Prefs& prefs = engine::Prefs::global();
  const int days = Utils::ContnueTime(ConstValue::netDateTime, 2022, 1, 1);
  const bool firstCheck = !prefs.hasKey("new_active");
  if (firstCheck || days < 0 || days >= TREASURE_DAYS) {
    if (firstCheck) prefs.setInt("new_active", 1);
    if (diamondBtn) diamondBtn->setActive(false);
    ConstValue::OpenDiamondGame = false;
    if (!treasure.isOver && treasure.diamondNum > 0) {
      prefs.setInt("grade_gem", 0);
      openPopup(firstCheck ? "Treasure/TreasureEnd" : "Treasure/TreasureEnd2");
    }
    return;
  }
  if (curLevel < 20) {
    if (diamondBtn) diamondBtn->setActive(false);
    ConstValue::OpenDiamondGame = false;
    return;
  }
  if (diamondBtn) diamondBtn->setActive(true);
  if (curLevel > 40) {
    treasure.isOver = false;
    ConstValue::OpenDiamondGame = true;
    setLabel(diamondBtn.get(), "Text", std::to_string(TREASURE_DAYS - days) + " days");
  } else {
    if (diamondBtn) engine::tween::killTweensOf(diamondBtn.get());
    ConstValue::OpenDiamondGame = false;
  }
}

void MainScene::IServerTime(const std::string& address) {
  engine::HttpRequest request;
  request.url = address;
  request.timeoutSeconds = 5;
  engine::Http::global().send(node(), std::move(request), [this](const engine::HttpResponse& response) {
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
    ConstValue::netDateTime = date;
    ConstValue::netDayOfYear = date.dayOfYear();
    InitPass();
    InitTreasure();
    InitThanking();
  });
}

void MainScene::resetDailyHelps() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  if (info.teamHelpsTime == TimeManger::today()) return;
  DataManager::GetGameData().todayHelps = 0;
  DataManager::SetGameData();
  info.teamHelpsTime = TimeManger::today();
  TimeManger::SetTimeInfo();
}
