#pragma once
// The desktop's ad network, played out locally: it fills loads by the
// configured rates after the configured latency, on the game clock, and
// shows its ads as the garden's own house ads (FullScreenAd). It draws from
// a random stream of its own, so ads never change a deal and a seed replays
// them too. An id that is not a configured unit never fills.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/node.h"
#include "game/services/ad_network.h"
#include "game/services/ads_config.h"

class LocalAdNetwork : public AdNetwork {
 public:
  // The house ads it shows, one drawn per show.
  static constexpr const char* HOUSE_ADS[] = {"ads/house_1", "ads/house_2", "ads/house_3"};

  // Its timers are bound to `owner` (they end with it).
  LocalAdNetwork(AdsConfig config, engine::Node* owner, uint64_t seed);

  void initialise(std::function<void()> done) override;
  void load(AdKind kind, const std::string& unitId, LoadDone done) override;

  // The share of the unit's loads that fill from now on.
  void setFill(const std::string& unitId, float rate);
  const AdNetworkSettings& settings() const;

  // What the network and the ads it filled share (ads may outlive it).
  struct Shared {
    AdsConfig config;
    engine::Random random;
    engine::NodeRef owner;
  };

 private:
  std::shared_ptr<Shared> shared_;
};
