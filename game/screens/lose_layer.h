#pragma once
// The lose popup ("Prefabs/loselayer"), opened when a player gives up after
// winning something in play: it pays the coins won and the stars' coins at
// once, offers a video for 300 more, and on collect opens the chest and
// returns to the map.
#include <cstdint>

#include "game/frame/result_popups.h"
#include "game/screens/level_result_layer.h"

class LoseLayer : public LevelResultLayer, public LoseResultPopup {
 public:
  static constexpr int32_t VIDEO_COINS = 300;

  void start() override;
  void setLoseData(int32_t stars, int32_t matches) override;
  void SetDiamond(int32_t n) override;

  void retry();
  void adsClick();
  void onCompleteCallBack() override;
  void freeCoin();

 protected:
  void bindOwnParts() override;
  void winGuang() override;

 private:
  // Fills the screen: wider screens stretch "bg", narrower ones shrink its content.
  void fitScreen();
  bool videoPaid_ = false;
};
