#pragma once
// One row of the treasure exchange: its icon, its price in balloons, its
// count of exchanges against its limit and its buy button, greyed at the
// limit. An exchange is paid and saved before anything shows it
// (TreasureRules::exchange); the reward popup, each sticker pack, then the
// discounted-start note follow one after the other.
#include <cstdint>
#include <string>

#include "engine/node.h"
#include "game/features/treasure/treasure_config.h"
#include "game/features/treasure/treasure_rules.h"

class TreasureItem : public engine::Component {
 public:
  static constexpr const char* LOW_TEMPLATE = "Treasure/TreasureLow";
  static constexpr const char* TIP_TEMPLATE = "Treasure/CostOffTip";

  engine::NodeRef iconImage, nameText, limitText, diamondText, buyBtn;
  std::string huiSprite = "ui/btn_grey";  // the button at its limit
  TereasureCofig config;

  // What an item gives, as its row says it: "3 undos + 1 +5 cards".
  static std::string rewardsText(const std::vector<TreasureReward>& rewards);

  void awake() override;
  void Init(const TereasureCofig& item, const std::string& icon);
  void SetLimit();
  void OnBuyEvent();

 private:
  void showCount();
  void showPayout(TreasureRules::Payout payout);
  bool atLimit_ = false;
};
