/*
 * Shows the running win streak on the give-up dialog, and stores the lowered streak when the
 * player gives up.
 */
#include "game/screens/quit_streak.h"

#include <string>

#include "engine/widgets.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/screens/level_result_rules.h"
#include "game/state/time_manger.h"

void QuitStreak::enter() {
  engine::Node* root = node();
  if (ScreenAdapt::isNarrow()) {
    // The backdrop shrinks with the rest, so it grows to cover the screen still.
    root->setScale(ScreenAdapt::factor());
    // Dividing the size cancels the scale: at a factor of 0.8, a width of 720 becomes 900 and
    // again covers 720.
    root->setSize(root->size() / ScreenAdapt::factor());
  }
  if (auto* streak = root->find<engine::Text>("bg/streakBadge/Text"))
    streak->setText(std::to_string(TimeManger::GetTimeInfo().winCount));
  Utils::popScale(root->find("bg"), 0, 1);
  Utils::popScale(root->find("bg/adsBtn"), 0.1f, 1);
  Utils::popScale(root->find("bg/continueBtn"), 0.2f, 1);
}

void QuitStreak::beforeGivingUp() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.winCount = streakAfterGiveUp(info.winCount);
  // info refers to the shared record, so this call saves the change just made.
  TimeManger::SetTimeInfo();
}
