/*
 * Returns process-wide state to its starting values in one fixed sequence. It also clears values
 * the command line sets, such as the server address and the debug flag, so it has to run before
 * those options are applied.
 */
#include "game/game_session.h"

#include "engine/globals.h"
#include "game/MyTeam/team_manager.h"
#include "game/frame/base_singelton.h"
#include "game/frame/utils.h"
#include "game/services/app_settings.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/services/device_region.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/save_file.h"
#include "game/state/time_manger.h"
#include "game/table/game_control.h"

void GameSession::reset() {
  // Goes first, so queued file syncs finish before the records and save state are dropped.
  engine::resetGlobals();
  ConstValue::reset();
  DataManager::forget();
  TimeManger::forget();
  SaveFile::reset();
  SingletonRegistry::resetAll();
  TeamManager::setServerAddress(std::nullopt);
  Utils::isLaoding = false;
  Utils::isLoadAding = false;
  GameControl::isTestRun = false;
  GameControl::levelFile.clear();
  DebugMgr::isDebugMode = false;
  AdsManager::interstitialsAsked = 0;
  AppSettings::reset();
  CloudServices::socialLogin = false;
  DeviceRegion::reset();
  // Attached last, after the engine's globals were reset, so that reset cannot undo it.
  DebugMgr::listenToEngineLog();
}
