#pragma once
// The home screen with the ads started at the test's configuration (every
// load filled after 1 s), a stand-in for the album's sticker-pack popup that
// records the packs it is shown, and the steps of watching a video and
// claiming its reward as a player does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/widgets.h"
#include "game/frame/sticker_pack_popup.h"
#include "game/screens/my_reward.h"
#include "game/services/ads_fixture.h"
#include "game/services/ads_manager.h"
#include "game/services/full_screen_ad.h"
#include "game/screens/home_fixture.h"

namespace videos_test {

// The album's pack popup as far as the offers see it.
class PackPopup : public engine::Component, public StickerPackPopup {
 public:
  static inline std::vector<int32_t> shown;
  std::function<void()> receive;
  void show(int32_t packageId) override { shown.push_back(packageId); }
  void SetReceive(std::function<void()> callback) override { receive = std::move(callback); }
  void close() {
    std::function<void()> done = std::move(receive);
    node()->destroy();
    if (done) done();
  }
};

class VideosFixture : public home_test::HomeFixture {
 protected:
  VideosFixture() {
    write("data/ads.json", ads_test::baseConfig().dump());
    engine::Resources::global().registerComponent(
        "TestPackPopup", [](const nlohmann::ordered_json&) { return std::make_unique<PackPopup>(); });
    write("templates/" + std::string(StickerPackPopup::TEMPLATE) + ".json",
          nlohmann::ordered_json{{"name", "pasterReward"}, {"size", {720, 1280}}, {"components", {{{"type", "TestPackPopup"}}}}}
              .dump());
    PackPopup::shown.clear();
    ConstValue::firstEnterMain = false;  // no welcome-back gift in front
  }

  // The ads as the start screen starts them, with the first loads answered.
  void startAds() {
    AdsManager::Instance()->Init();
    app.advance(2.1f);
  }
  engine::Node* onCanvas(const std::string& name) { return app.find("Scene/Canvas/" + name); }
  // Runs the video on screen to its end and closes it.
  void watchToTheEnd() {
    app.advance(5.05f);
    FullScreenAd* ad = FullScreenAd::current();
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(ad->closable());
    ASSERT_TRUE(app.tap(ad->node()->find("closeBtn")->path()));
    app.advanceFrames(1);
  }
  // Claims the reward popup on the canvas once its button has popped in, and waits for it to go.
  void claimReward() {
    engine::Node* popup = onCanvas("reward");
    ASSERT_NE(popup, nullptr) << "no reward popup";
    auto* reward = popup->getComponent<MyReward>();
    app.advance(1.5f);
    ASSERT_TRUE(app.tap(reward->claimBtn->path()));
    for (int frame = 0; frame < 600 && onCanvas("reward"); ++frame) app.advanceFrames(1);
    ASSERT_EQ(onCanvas("reward"), nullptr);
  }
  PackPopup* packPopup() {
    engine::Node* popup = onCanvas("pasterReward");
    return popup ? popup->getComponent<PackPopup>() : nullptr;
  }
};

}  // namespace videos_test
