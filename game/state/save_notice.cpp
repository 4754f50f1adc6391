/*
 * Chooses the single notice for the player: a loss replaces whatever stands, a restore fills only
 * an empty one.
 */
#include "game/state/save_notice.h"

#include "game/state/run_values.h"

void SaveNotice::afterLoad(bool restored, bool lost) {
  std::string& notice = RunState::values.saveNotice;
  if (lost)
    notice = LOST;
  else if (restored && notice.empty())
    notice = RESTORED;
}
