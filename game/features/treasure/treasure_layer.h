#pragma once
// The treasure popup "Treasure/Treasure": the balloons held, the days the
// event has left and the exchange list, a row per item with its count of
// exchanges against its limit. It hears "UpdateDiamond" (an exchange spent
// balloons) and "CloseEvent" (the not-enough popup sends the player back).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/features/treasure/treasure_config.h"

class TreasureItem;

class TreasureLayer : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Treasure/Treasure";
  static constexpr const char* HOW_TEMPLATE = "Treasure/TreasureHow";
  static constexpr float ROW_STEP = 150;

  engine::NodeRef diamondText, timeText, closeBtn, wenhaoBtn, scrollRect;
  std::string item = "Treasure/treasureItem";  // the row template
  std::vector<TreasureItem*> itemList;
  std::vector<std::string> iconSpr = TreasureList::icons();
  std::optional<TreasureList> config;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void OnCloseEvent();
  void OnWenhaoEvent();
  void refreshDiamonds();

 private:
  bool closed_ = false;
};
