/*
 * Counts down the running timed offer from its saved start stamp and shows the time left as text.
 * show() decides whether there is an offer to count and starts a one-second timer; each Timer()
 * call works the remainder out anew from the clock, so late ticks add no drift. The stamp
 * packTime1 is shared with the purchase code, and -1 in it means that no offer runs.
 */
#include "game/features/offers/pack_timer.h"

#include <cstdio>

#include "engine/widgets.h"
#include "game/features/offers/home_offers.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/state/time_manger.h"

namespace {

// The casts make the arguments match the %lld in the formats; snprintf cuts text that would not
// fit the buffer.
std::string twoNumbers(const char* format, int64_t a, int64_t b) {
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<long long>(a), static_cast<long long>(b));
  return text;
}

}  // namespace

const char* PackTimer::templateOf(int32_t packId) {
  switch (packId) {
    case WELCOME_PACK:
      return "package/welcomepack";
    case LIMITED_PACK:
      return "package/limitedpack";
    case REMOVEAD_PACK:
      return "package/removead";
    case LUXURY_PACK:
      return "package/luxury";
    default:
      return nullptr;
  }
}

void PackTimer::start() {
  engine::Node* root = node();
  if (!timeTxt) timeTxt = engine::NodeRef(root->find(isIcon ? "label" : "bg/timeTxt"));
  if (isIcon)
    if (auto* button = dynamic_cast<engine::Button*>(root))
      button->addClickListener([self = engine::NodeRef(root), this] {
        if (self) OnClick();
      });
  show();
}

void PackTimer::onDestroy() { engine::Scheduler::global().cancel(timer_); }

// Cancels the old timer first, so a repeated call restarts the countdown without leaving two
// timers ticking.
void PackTimer::show() {
  engine::Scheduler::global().cancel(timer_);
  timer_ = 0;
  const TimeInfo& info = TimeManger::GetTimeInfo();
  if (info.packTime1 == -1) {
    if (isIcon) node()->setActive(false);
    return;
  }
  // An unknown id keeps the current COUNT_TIME and icon.
  if (templateOf(info.packId)) {
    COUNT_TIME = OFFER_SECONDS;
    if (isIcon)
      if (auto* icon = node()->find<engine::Image>("icon"))
        icon->setSprite(info.packId == WELCOME_PACK    ? welcomeSp
                        : info.packId == REMOVEAD_PACK ? removeadSp
                                                       : limitedSp);
  }
  const int64_t elapsed = TimeManger::nowStamp() - info.packTime1;
  // A negative value means the stamp lies in the future; without this test the countdown would
  // show more than the full length.
  if (elapsed < 0 || elapsed >= COUNT_TIME) {
    end();
    return;
  }
  if (isIcon) node()->setActive(true);
  totalTime = static_cast<int32_t>(COUNT_TIME - elapsed);
  // Draws the first text now, as the repeating timer is meant for the seconds that follow.
  Timer();
  if (node()->isDestroyed()) return;
  timer_ = engine::Scheduler::global().every(node(), 1, [this] { Timer(); });
}

void PackTimer::Timer() {
  const TimeInfo& info = TimeManger::GetTimeInfo();
  // Started at 1000 and read at 1090, an hour's offer has 3600 + 1000 - 1090 = 3510 seconds left,
  // shown as 58:30 on the button.
  const int64_t remaining = COUNT_TIME + info.packTime1 - TimeManger::nowStamp();
  curSecond = static_cast<int32_t>(remaining);
  if (info.packTime1 == -1) {
    // Bought: the purchase ends the offer and starts the next one itself.
    engine::Scheduler::global().cancel(timer_);
    timer_ = 0;
    if (isIcon) node()->setActive(false);
    return;
  }
  if (remaining <= 0) {
    engine::Scheduler::global().cancel(timer_);
    timer_ = 0;
    end();
    return;
  }
  std::string text;
  if (remaining > OFFER_SECONDS)
    text = twoNumbers(isIcon ? "%lldh %lldm" : "Expires in: %lldh %lldm", remaining / 3600, remaining % 3600 / 60);
  else
    text = twoNumbers(isIcon ? "%02lld:%02lld" : "Expires in: %02lldm %02llds", remaining / 60, remaining % 60);
  if (auto* label = timeTxt.as<engine::Text>()) label->setText(text);
}

void PackTimer::end() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  // Saves only when the stamp really changes; show() and Timer() both return earlier on -1.
  if (info.packTime1 != -1) {
    info.packTime1 = -1;
    TimeManger::SetTimeInfo();
  }
  if (!isIcon) {
    if (engine::Node* label = timeTxt.get()) label->setActive(false);
    return;
  }
  node()->setActive(false);
  // Comes after the stamp is cleared and saved, since clearing it later would wipe out the offer
  // started here.
  HomeOffers::ShowNextPack();
}

// Reads the id at the time of the tap, so the popup matches the offer running now, not the one at
// start().
void PackTimer::OnClick() {
  const char* popup = templateOf(TimeManger::GetTimeInfo().packId);
  if (!popup) return;
  playCue("button");
  Utils::instantiateOnCanvas(popup);
}
