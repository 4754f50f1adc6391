#pragma once
// What the two kinds of ad slot share: the name their log lines carry
// ("容器1"), the unit the next load uses and its index in the kind's
// fallback list, and the retry that waits when every unit failed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/scheduler.h"
#include "game/services/ad_network.h"

class AdSlot : public engine::Component {
 public:
  // Seconds a slot waits after its kind's last unit failed.
  static constexpr float RETRY_AFTER = 60;

  std::string Name;         // "容器" and the slot's number
  std::string rewardAdsId;  // the unit of the next load
  int32_t adIndex = 0;      // its index in the kind's fallback list

  void SetName(const std::string& name) { Name = name; }

 protected:
  // " ... 容器1单元:0", the end of most log lines.
  std::string suffix() const { return Name + "单元:" + std::to_string(adIndex); }
  // Makes `index` (kept within `units`) the unit of the next load.
  void choose(const std::vector<std::string>& units, int32_t index);
  bool lastUnit(const std::vector<std::string>& units) const;
  // The network of the running AdsManager, or null.
  static AdNetwork* network();
  // Runs `load` after the retry wait; a newer load cancels it.
  void retryLater(std::function<void()> load);
  void cancelRetry();

 private:
  engine::TimerId retry_ = 0;
};
