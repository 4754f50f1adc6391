/*
 * Fills and runs the popup after a lost level. setLoseData shows the lines, credits the coins and
 * announces the loss, while SetDiamond adds the level's diamonds to the treasure data. From there
 * the claim button collects, and the other button starts a video whose completion comes back
 * through onCompleteCallBack to freeCoin. Each entry point calls bindParts before it uses the
 * popup's parts, so none relies on another having run.
 */
#include "game/screens/lose_layer.h"

#include "engine/app.h"
#include "game/frame/cue.h"
#include "game/frame/game_events.h"
#include "game/frame/wallet.h"
#include "game/screens/level_result_rules.h"
#include "game/services/cloud_services.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

constexpr int32_t FIRST_LEVEL_WITH_VIDEO = 21;  // the video is offered above level 20
constexpr int VIDEO_FLIGHTS = 5;
constexpr float PORTRAIT = 720.0f / 1280.0f;

void report(const char* event) { CloudServices::AnalyticsEvent(event, "level", DataManager::GetGameData().curlevel); }

}  // namespace

void LoseLayer::bindOwnParts() {
  onClick(claimBtn, [this] { retry(); });
  onClick(adBtn, [this] { adsClick(); });
}

void LoseLayer::start() {
  bindParts();
  fitScreen();
  playCue("level_lose");
}

void LoseLayer::fitScreen() {
  engine::Node* bg = node()->find("bg");
  if (!bg || !engine::App::exists()) return;
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  if (canvas.x / canvas.y > PORTRAIT) {
    bg->setSize({canvas.x, bg->size().y});
    return;
  }
  // x = (screen height x 720) / (screen width x 1280), 1 or more here.
  const float x = 720.0f / canvas.x;
  // A canvas 600 wide gives x = 1.2: the background becomes 1536 high and is drawn at 1 / 1.2, so
  // it still covers 1280 while its content shrinks to the narrower width.
  bg->setSize({bg->size().x, x * 1280});
  bg->setScale(1 / x);
}

void LoseLayer::setLoseData(int32_t stars, int32_t matches) {
  bindParts();
  showLines(matches, COINS_PER_STAR * stars, 0);
  GameData& data = DataManager::GetGameData();
  Wallet::credit(Currency::Coin, total, WalletSource::LevelLose);
  GameEvents::publish(events::LevelLost{data.curlevel, total});
  showFeatureLines({.won = false, .level = data.curlevel, .stars = stars, .coins = total});
  popButtons(data.curlevel >= FIRST_LEVEL_WITH_VIDEO, 0.2f, 0.4f);
}

void LoseLayer::SetDiamond(int32_t n) {
  bindParts();
  if (n <= 0) {
    // Clearing the count keeps the number from an earlier level from being taken for this one's.
    ConstValue::GetDiamondNum = 0;
    return;
  }
  showDiamondLine(n);
  TimeManger::GetTimeInfo().treasureData->diamondNum += n;
  // Holds this level's diamonds alone, whereas the treasure data above keeps a running sum.
  ConstValue::GetDiamondNum = n;
  TimeManger::SetTimeInfo();
}

void LoseLayer::retry() { collect("chest_open"); }

void LoseLayer::adsClick() {
  // Once collected the popup is on its way out: a video now would pay into a closing screen.
  if (isClick) return;
  playCue("button");
  SDKApiToolClass::showRewardedAds(this);
  report("video_lose_click");
}

void LoseLayer::onCompleteCallBack() {
  after(0.1f, [this] { freeCoin(); });
}

void LoseLayer::freeCoin() {
  // A completion reported twice pays once.
  if (videoPaid_) return;
  videoPaid_ = true;
  report("video_lose_success");
  // The 300 coins travel in 5 flights of 60 each; VIDEO_COINS should stay divisible by the number
  // of flights.
  payVideoCoins(VIDEO_COINS, VIDEO_FLIGHTS, VIDEO_COINS / VIDEO_FLIGHTS);
}

void LoseLayer::winGuang() {
  createWinLizi();
  if (interstitialAfterLose(DataManager::GetGameData().curlevel, isPlayAd)) SDKApiToolClass::showInterstitial();
}
