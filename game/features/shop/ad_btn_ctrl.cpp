/*
 * Decides at start, from the stored day and the player's level, whether the badge shows, then
 * polls the shared freePasterWatch flag, which CoinShop::videoSuccess clears, to hide it.
 */
#include "game/features/shop/ad_btn_ctrl.h"

#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

void AdBtnCtrl::start() {
  adSp2 = engine::NodeRef(node()->find("adSp2"));
  if (TimeManger::GetTimeInfo().adsDay == TimeManger::today()) {
    ConstValue::freePasterWatch = false;
  } else {
    isChange = true;
    ConstValue::freePasterWatch = true;
  }
  // Both conditions must hold, so at level 12 the badge stays hidden although the flag is set.
  isDong = ConstValue::freePasterWatch && DataManager::GetGameData().curlevel >= FIRST_LEVEL;
  node()->setActive(isDong);
}

void AdBtnCtrl::update(float) {
  if (isDong && !ConstValue::freePasterWatch) {
    isDong = false;
    node()->setActive(false);
  }
}
