/*
 * Counts down the wait between two lives requests and picks the button's face. Init works out the
 * remaining seconds from the time of the last request and starts a one-second timer; each tick
 * lowers the count until ended() chooses the final face. Init can be called again after a new
 * request and then starts over.
 */
#include "game/MyTeam/lives_time_mgr.h"

#include <cstdio>

#include "engine/widgets.h"
#include "game/MyTeam/team_control.h"
#include "game/MyTeam/team_helps.h"
#include "game/frame/event_manager.h"
#include "game/state/data_manager.h"

namespace {

constexpr int32_t HOUR = 3600;
// The home screen's team tab: a lives request can go out.
constexpr int32_t DOT_REQUEST = 1;

}  // namespace

void LivesTimeMgr::awake() {
  requestBtn = engine::NodeRef(node());
  m_timeText = engine::NodeRef(node()->find("timeBg/timeText"));
}

void LivesTimeMgr::start() {
  if (DataManager::GetGameData().curlevel >= TeamControl::OPEN_LEVEL) Init();
}

std::string LivesTimeMgr::format(int32_t second) {
  char text[32];
  // 14399 gives "3h 59m" and 3601 gives "1h 0m", while exactly 3600 still takes the second form as
  // "60:00".
  if (second > HOUR) std::snprintf(text, sizeof text, "%dh %dm", second / HOUR, second % HOUR / 60);
  else std::snprintf(text, sizeof text, "%02d:%02d", second / 60, second % 60);
  return text;
}

void LivesTimeMgr::showTime(bool shown) {
  if (engine::Node* time = node()->find("timeBg")) time->setActive(shown);
  if (auto* text = m_timeText.as<engine::Text>(); text && shown) text->setText(format(second));
}

void LivesTimeMgr::Init() {
  // A timer left from an earlier Init would lower the same count, making it run at double speed.
  engine::Scheduler::global().cancel(tick_);
  tick_ = 0;
  const double elapsed = TeamHelps::secondsSinceRequest();
  if (elapsed >= TeamHelps::REQUEST_WAIT) return ended();
  // The fraction is cut off, so less than one second left starts the count at 0.
  second = static_cast<int32_t>(TeamHelps::REQUEST_WAIT - elapsed);
  showTime(true);
  if (auto* button = requestBtn.as<engine::Button>()) button->setSprite(sprites[1]);
  tick_ = engine::Scheduler::global().every(node(), 1, [this] { tick(); });
}

void LivesTimeMgr::tick() {
  second -= 1;
  showTime(true);
  // A count that started at 0 is -1 here and ends the same way.
  if (second > 0) return;
  engine::Scheduler::global().cancel(tick_);
  tick_ = 0;
  ended();
}

// Reached from the last tick, or straight from Init when the wait had already passed.
void LivesTimeMgr::ended() {
  showTime(false);
  auto* button = requestBtn.as<engine::Button>();
  if (DataManager::GetGameData().life < TeamHelps::FULL_LIVES) {
    EventManager::Instance().TriggerEvent(EventManager::REFRESH_TEAM, DOT_REQUEST);
    if (button) button->setSprite(sprites[0]);
  } else if (button) {
    button->setSprite(sprites[2]);
  }
}
