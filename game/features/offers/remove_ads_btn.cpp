/*
 * Shows the time left in the ad-removal window, on the home icon or inside the popup. Both read
 * the same saved start and length on each tick, so a window ended by a purchase shows up here
 * without a message.
 */
#include "game/features/offers/remove_ads_btn.h"

#include <cstdio>

#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/state/time_manger.h"

void RemoveAdsBtn::start() {
  engine::Node* root = node();
  if (!m_timeText) m_timeText = engine::NodeRef(root->find(m_isIcon ? "timeText" : "bg/timeText"));
  TimeInfo& info = TimeManger::GetTimeInfo();
  // A window is made and saved before anything reads remaining(), which would otherwise answer 0
  // and finish at once.
  if (!info.noAdsPackData) {
    info.noAdsPackData = PackCountdown(engine::LocalClock::now(), DEFAULT_WINDOW);
    TimeManger::SetTimeInfo();
  }
  if (m_isIcon)
    if (auto* button = dynamic_cast<engine::Button*>(root))
      button->addClickListener([self = engine::NodeRef(root), this] {
        if (self) OnShowLayer();
      });
  if (remaining() <= 0) {
    TimeOver(REMOVE_WHEN_OVER);
    return;
  }
  OnTimer();
  timer_ = engine::Scheduler::global().every(root, 1, [this] { OnTimer(); });
}

void RemoveAdsBtn::onDestroy() { engine::Scheduler::global().cancel(timer_); }

int32_t RemoveAdsBtn::remaining() const {
  const TimeInfo& info = TimeManger::GetTimeInfo();
  if (!info.noAdsPackData) return 0;
  return info.noAdsPackData->continueTime - TimeManger::elapsedSeconds(info.noAdsPackData->dateTime);
}

void RemoveAdsBtn::OnTimer() {
  m_second = remaining();
  // Zero still counts as running here, so 00:00 is drawn and the end follows on the next tick.
  if (m_second < 0) {
    engine::Scheduler::global().cancel(timer_);
    timer_ = 0;
    TimeOver(REMOVE_WHEN_RUN_OUT);
    return;
  }
  char text[16];
  // 910 seconds give 15:10.
  std::snprintf(text, sizeof text, "%02d:%02d", m_second / 60, m_second % 60);
  if (auto* label = m_timeText.as<engine::Text>()) label->setText(text);
}

void RemoveAdsBtn::TimeOver(float removeAfter) {
  if (auto* label = m_timeText.as<engine::Text>()) label->setText("Finish");
  // The popup's label only changes its text; the icon alone is disabled and later destroyed.
  if (!m_isIcon) return;
  if (auto* button = dynamic_cast<engine::Button*>(node())) button->setInteractable(false);
  engine::Scheduler::global().after(node(), removeAfter, [this] { node()->destroy(); });
}

void RemoveAdsBtn::OnShowLayer() {
  // The window may have ended since the last tick, so a late tap opens nothing.
  if (remaining() <= 0) return;
  playCue("button");
  Utils::instantiateOnCanvas(POPUP_TEMPLATE);
}
