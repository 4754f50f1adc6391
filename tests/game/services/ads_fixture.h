#pragma once
// The ads on a bare scene with an ad configuration of the test's own (five
// units r0, r1, r2, i0, i1; start and loads of 1 s; every unit fills unless
// told otherwise; nothing fails to show), every log line recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "game/frame/event_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/debug_mgr.h"
#include "game/services/full_screen_ad.h"
#include "game/services/local_ad_network.h"
#include "game/services/sdk_api_tool_class.h"
#include "support/frame_scene.h"
#include "support/temp_assets.h"

namespace ads_test {

inline nlohmann::ordered_json baseConfig() {
  return {{"AndroidRewardedAdID_1", "r0"},
          {"AndroidRewardedAdID_2", "r1"},
          {"AndroidRewardedAdID_3", "r2"},
          {"IntersitialAdId", "i0"},
          {"IntersitialAdId2", "i1"},
          {"AD_UNIT_ID", "open"},
          {"initLatency", 1},
          {"loadLatency", {1, 1}},
          {"defaultFill", 1},
          {"showFailure", 0},
          {"adLifetime", 3600},
          {"rewardedLength", 5},
          {"interstitialCloseDelay", 2}};
}

// A screen that offers a video.
struct Screen : iCabkll {
  int completed = 0;
  int closed = 0;
  void onCompleteCallBack() override { ++completed; }
  void onCloseCallBack() override { ++closed; }
};

class AdsFixture : public FrameScene {
 protected:
  AdsFixture() {
    auto roots = engine::Resources::global().roots();
    roots.insert(roots.begin(), assets.root());
    engine::Resources::global().setRoots(roots);
    DebugMgr::isDebugMode = true;  // warnings too, on the overlay's bus
    EventManager::Instance().AddEventListener(DebugMgr::DEBUG_ADD_LOG, {&recorder, "record"},
                                              [this](const EventPayload& p) { lines.push_back(std::get<std::string>(p)); });
  }
  ~AdsFixture() override { EventManager::Instance().RemoveEventListener(DebugMgr::DEBUG_ADD_LOG, {&recorder, "record"}); }

  void configure(const nlohmann::ordered_json& config) { writeConfig(config.dump()); }
  void writeConfig(const std::string& text) {
    assets.write("data/ads.json", text);
    engine::Resources::global().clearCache();
  }
  // Starts the ads (with `config`, or the base one) and runs until the first loads answered.
  AdsManager& start(const nlohmann::ordered_json& config = baseConfig()) {
    configure(config);
    AdsManager& ads = *AdsManager::Instance();
    ads.Init();
    app.advance(2.1f);
    return ads;
  }
  LocalAdNetwork& network() { return dynamic_cast<LocalAdNetwork&>(*AdsManager::Instance()->network()); }

  // Recorded lines that contain `text`.
  int count(const std::string& text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  // Where the first line with `text` was recorded (-1: never).
  int firstAt(const std::string& text) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  // Runs frames until a line with `text` is recorded (at most `limit` seconds).
  bool untilLine(const std::string& text, float limit = 10) {
    const double end = app.app().gameTime() + limit;
    while (count(text) == 0 && app.app().gameTime() < end) app.advanceFrames(1);
    return count(text) > 0;
  }
  // Shows a rewarded video through the facade, runs it to its end and closes it.
  void watch(iCabkll& screen) {
    SDKApiToolClass::showRewardedAds(&screen);
    closeAdAfter(5.05f);
  }
  // Runs `seconds`, then closes the ad on screen (if it allows).
  void closeAdAfter(float seconds) {
    app.advance(seconds);
    if (FullScreenAd* ad = FullScreenAd::current()) ad->close();
    app.advanceFrames(1);
  }

  TempAssets assets;
  engine::Node recorder{"recorder"};
  std::vector<std::string> lines;
};

}  // namespace ads_test
