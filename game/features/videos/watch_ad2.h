#pragma once
// The daily video offer "Prefabs/watchAd2", opened by the home screen's
// video button and by the map: up to five videos a day, 1000 coins each; the
// 2nd also pays a 3-sticker pack and the 5th a 5-sticker pack. The count and
// the coins are saved before the reward popup shows them; a new day starts
// the bar empty.
#include <cstdint>
#include <deque>

#include "engine/node.h"
#include "game/services/i_cabkll.h"

class WatchAd2 : public engine::Component, public iCabkll {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/watchAd2";
  static constexpr int32_t Video_Max = 5;
  static constexpr int32_t COINS = 1000;
  static constexpr float PAY_DELAY = 0.02f;

  engine::NodeRef img_bar;       // progress toward five ("bg/bar/fill")
  engine::NodeRef obj_jiangli1;  // the 2nd video's bonus mark
  engine::NodeRef obj_jiangli2;  // the 5th video's bonus mark
  engine::NodeRef btn_watch;
  int32_t videoNum = 0;
  std::deque<int32_t> rewardPool;  // sticker packs (pack levels) still to open

  // The sticker pack a video pays besides its coins (pack level), or -1.
  static int32_t bonusPack(int32_t videoNumber);

  void awake() override;
  void start() override;
  void OnVideoClick();
  void OnCloseClick();
  // Opens the next queued pack, or closes once none is left.
  void OnReceive();
  void onCompleteCallBack() override;
  // A video that ended unpaid changes nothing.
  void onCloseCallBack() override {}

 private:
  void pay();
  void refresh();
  void close();
  bool paying_ = false;
};
