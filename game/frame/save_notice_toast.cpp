/*
 * Shows the pending save notice as a toast and empties it, so later calls do nothing until another
 * is set.
 */
#include "game/frame/save_notice_toast.h"

#include "game/frame/utils.h"
#include "game/state/run_values.h"

namespace {

constexpr float NOTICE_HOLD = 3.0f;

}  // namespace

void showSaveNotice() {
  std::string& notice = RunState::values.saveNotice;
  if (notice.empty()) return;
  Utils::showTxt2(notice, NOTICE_HOLD);
  notice.clear();
}
