// The process the video kill test starts and kills. With the data folder DIR:
//   video_kill_child DIR daily    the daily video offer on the home screen
//   video_kill_child DIR map N    the map's single offer told map type N
// It starts the ads with every load filled, opens the offer, watches its
// video to the end and runs on; the offer prints "<name>: credited" as it
// pays. It exits with 1 if nothing has killed it a minute of game time later.
#include <iostream>
#include <string>

#include "engine/app.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/prefs.h"
#include "engine/resources.h"
#include "game/frame/map_video_offer.h"
#include "game/frame/utils.h"
#include "game/game_session.h"
#include "game/scene_registry.h"
#include "game/services/ads_manager.h"
#include "game/services/full_screen_ad.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/const_value.h"

int main(int argc, char** argv) {
  const std::string mode = argc >= 3 ? argv[2] : "";
  if (argc < 3 || (mode != "daily" && !(mode == "map" && argc == 4))) {
    std::cerr << "usage: video_kill_child DIR daily | DIR map TYPE\n";
    return 2;
  }
  GameSession session({.clockStart = engine::DateTime::fromDate(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Local)});
  engine::Files::setDataDir(argv[1]);
  engine::Prefs::global().load();
  engine::Resources::global().setRoots({PG_DEFAULT_ASSETS, PG_SOURCE_ASSETS});
  engine::AppConfig config;
  config.headless = true;
  config.silentAudio = true;
  engine::App app(config);
  registerGameComponents(engine::Resources::global());
  registerGameScenes(app.scenes());
  ConstValue::firstEnterMain = false;
  AdsManager::fillOverride = 1.0f;
  SDKApiToolClass::initAdSDK();
  app.scenes().load("MainScene");
  app.advance(6);

  const bool daily = mode == "daily";
  engine::Node* offer = Utils::instantiateOnCanvas(daily ? MapVideoOffer::DAILY_TEMPLATE : MapVideoOffer::TEMPLATE);
  if (!daily)
    if (auto* single = offer ? offer->getComponent<MapVideoOffer>() : nullptr) single->SetReward(std::stoi(argv[3]) - 100);
  app.advance(0.8f);
  if (!offer || !app.tap(offer->path() + "/bg/watch")) {
    std::cerr << "video_kill_child: the offer's watch button could not be tapped\n";
    return 3;
  }
  for (int frame = 0; frame < 3600; ++frame) {
    app.advanceFrames(1);
    if (FullScreenAd* ad = FullScreenAd::current(); ad && ad->closable()) ad->close();
  }
  return 1;
}
