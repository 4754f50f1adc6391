#pragma once
// The statistics page "Prefabs/statistics", opened from the gear's menu:
// levels won and lost, the win rate, the current and best run of won
// levels, the best combo, the boosters used and the coins the levels paid.
#include <string>

#include "engine/node.h"

class PlayerStats;

class StatisticsLayer : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/statistics";

  void awake() override;
  void start() override;
  // Writes the numbers into the rows.
  void Refresh();
  void closeClick();
  // A row's number as the page shows it ("67%", "1,234", "-" for no rate yet).
  static std::string rateText(const PlayerStats& stats);
};
