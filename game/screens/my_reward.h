#pragma once
// The reward popup "Prefabs/reward" that nearly every feature pays through:
// one entry per reward, popping in one after the other, and a claim button.
// The rewards were credited and saved before it opened; the claim sends
// the entries up to the counters, coins as a flight of ten that counts the
// home screen's balance up, and closes the popup when the flight is home.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/node.h"
#include "game/frame/coin_flight.h"
#include "game/frame/reward_popup.h"

class MyReward : public engine::Component, public RewardPopup {
 public:
  static constexpr const char* ITEM_TEMPLATE = "Prefabs/rewardItem";
  static constexpr const char* GLOW = "Particals/Emissive01";

  std::function<void()> receiveCb;
  RewardList rewardDicts;
  int32_t count = 0;
  std::string rewardItem = ITEM_TEMPLATE;
  engine::NodeRef claimBtn;
  std::string coinTemplate = CoinFlight{}.effect;
  std::vector<engine::NodeRef> rewardLists;
  bool isclaim = false;

  // Entry i of n: two or three in a row, four or five in two rows, else all in the middle.
  static engine::Vec2 entryPosition(int i, int n);

  void awake() override;
  void start() override;
  void ShowReward(const RewardList& rewards) override;
  void SetReceive(std::function<void()> callback) override;
  // The claim: once only.
  void close();
  // Coins from `position` (this popup's space) into the home screen's counter.
  void flyCoin(engine::Vec2 position, int32_t amount);
  // Coins from `position` into the game screen's counter.
  void flyCoin2(engine::Vec2 position, int32_t amount);
  void showGuang();
  // The reward's light at `at` under `parent`: it shrinks away after 1 s.
  static void showGuang(engine::Node* parent, engine::Vec2 at);
  void GoDestroy();

 private:
  void sendUp(engine::Node* entry, int i);
  // A coin flight has landed; the popup goes when the last one has.
  void flightHome();
  engine::Vec2 toCanvas(engine::Vec2 local) const;
  // The ten coins from an entry to the counter of the screen that is up ("flyCoin" plays).
  CoinFlight flightFrom(engine::Vec2 position, engine::Node& canvas) const;
  int flights_ = 0;
};
