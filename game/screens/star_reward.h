#pragma once
// The star chest "Prefabs/starReward", opened from the home screen. Below 20
// stars it says how many are missing. With 20 it drops, opens and pays 500
// coins, a life and a +5 cards booster for 20 stars; collecting them turns
// the button into a video offer that opens the chest once more for free.
// Status: 0 not enough stars, 1 opened, 2 video offered, 3 opened again.
#include <cstdint>
#include <string>

#include "engine/node.h"
#include "game/screens/chest_popup.h"
#include "game/services/sdk_api_tool_class.h"

class StarReward : public engine::Component, public iCabkll {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/starReward";
  static constexpr int32_t STARS = 20;
  static constexpr int32_t COINS = 500;

  ChestPictures rewards;
  engine::NodeRef title, detailTxt, okBtn, closeBtn, box;
  std::string claimSp = "ui/btn_green";
  std::string videoSp = "ui/btn_amber";
  int32_t status = 0;

  // "Collect 1 more Stars to open the chest!"
  static std::string missingText(int32_t stars);

  void awake() override;
  void start() override;
  void setStarBox();
  void OpenBox();
  void closeClick();
  void showAdReward();
  void onCompleteCallBack() override;
  void onCloseCallBack() override {}
  void videoClick();
  void OnClose();

 private:
  // The chest falls onto its place and opens a second later.
  void dropAndOpen();
  // The button's look and label: "Collect" or the video offer.
  void buttonLook(const std::string& sprite, const char* label, bool video);
};
