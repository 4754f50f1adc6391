#pragma once
// The ad slots between the facade and the ad network, made once per app and
// kept across scenes: one interstitial slot and two rewarded slots in
// rotation, so one video plays while the other loads. It starts the network
// from the packaged configuration "data/ads" (without a usable one there are
// no ads: videos are never ready and interstitials never show) and sends
// "VideoLoad" (1 or 0) whenever a video becomes ready or stops being ready.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "engine/component_ref.h"
#include "game/frame/singleton_mono_base.h"
#include "game/services/ad_network.h"
#include "game/services/ads_config.h"
#include "game/services/i_cabkll.h"
#include "game/services/interstitial_ad_instance.h"
#include "game/services/reward_ad_instance.h"
#include "game/state/run_values.h"

class AdsManager : public SingletonMonoBase<AdsManager> {
 public:
  static constexpr const char* CLASS_NAME = "AdsManager";
  // The overlay while a video starts, on the screen's Canvas, gone after 5 s at the latest.
  static constexpr const char* LOAD_PANEL = "Prefabs/buyLoad";
  static constexpr float LOAD_PANEL_TIME = 5;

  // Interstitials the game asked for, and those that showed, in this run.
  static inline int32_t& interstitialsAsked = RunState::values.interstitialsAsked;
  static inline int32_t& interstitialsShown = RunState::values.interstitialsShown;
  // --ad-fill: every unit fills at this share; --seed: the network's stream.
  static inline std::optional<float>& fillOverride = RunState::values.adFill;
  static inline uint64_t& seed = RunState::values.adSeed;

  std::deque<engine::ComponentRef<RewardAdInstance>> _rewardAdList;
  std::deque<engine::ComponentRef<InterstitialAdInstance>> _interstitialAdList;
  engine::ComponentRef<RewardAdInstance> currPlayingRewardAd;
  engine::ComponentRef<InterstitialAdInstance> currInterstitialAd;
  engine::NodeRef loadPanel;

  // Starts the network, then the interstitial slot, then the rewarded slots.
  void Init();
  bool HasRewardAd();
  void ShowRewardAd(iCabkll* cabkll);
  void ShowInterstitial();
  void LoadRewardAd();
  void LoadIntersAd();
  void CompleteCallBack(iCabkll* cabkll);
  void CloseCallBack(iCabkll* cabkll);

  void update(float dt) override;

  // The network the slots load from: null before Init, or without a usable configuration.
  AdNetwork* network() const { return network_.get(); }
  // The units of the running configuration (none before Init).
  static const SDKApiConfig& units();

 private:
  RewardAdInstance* headRewardSlot() const;
  void openLoadPanel();
  void closeLoadPanel();

  std::unique_ptr<AdNetwork> network_;
  std::optional<AdsConfig> config_;
  bool videoReady_ = false;  // as "VideoLoad" last said
};
