#pragma once
// The mission page "Prefabs/page4": the three missions of the day with their
// bars, the day's bar of 15 claims with its three sticker packs, the
// countdown to the next day, and a change button per mission (a rewarded
// video swaps it). Opening it renews the day when it is a new one and claims
// every reached mission in slot order, one after the other, each with its
// animation; the third slot's claim flies a life to the home screen. The
// rules and their saves are TaskDay's: every payout is on disk before its
// animation starts, so a game closed in the middle of one keeps it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/node.h"
#include "engine/scheduler.h"
#include "game/services/sdk_api_tool_class.h"

class TaskPage : public engine::Component, public iCabkll {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/page4";
  static constexpr int SLOTS = 3;

  engine::NodeRef totalBar, closeBtn, restTest, barRoot, clearNode, lockNode;
  std::vector<engine::NodeRef> taskBars, missBgs, completeBgs, slots;
  int32_t ticks = 0;       // seconds to midnight when the claims began
  int missionIndex = 0;    // the next slot the claim scan looks at
  int32_t changeCount = 0;
  int32_t lastDay = 0;
  std::function<void()> callback;
  int m_index = 0;         // the slot a change by video is for

  void awake() override;
  void start() override;
  void onDestroy() override;

  void setCallback(std::function<void()> cb) { callback = std::move(cb); }
  void OnClose();
  void OnChangeAdClick(int slot);
  void onCompleteCallBack() override;
  void onCloseCallBack() override {}
  // Continues the claims after a sticker pack closed ("RefressMiss").
  void Refresh();

  // The page has opened: the day renewed and its claims begun.
  bool opened() const { return opened_; }
  // A claim sequence is running (the close button is hidden meanwhile).
  bool claiming() const { return claiming_; }

 private:
  void initRest();
  void initData();
  void taskBtnClick();
  void timer();
  void checkMission();
  void claimSlot(int slot);
  void flyLife(int slot);
  void afterClaim();
  void completeMission();
  bool showPasterPack();
  void changeMiss();
  void showClose();
  void showClear();
  // The slots' refresh on a new day or a new set.
  void burstOn(int slot, float delay);

  engine::TimerId timer_ = 0;
  bool opened_ = false;
  bool claiming_ = false;
};
