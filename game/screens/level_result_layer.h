#pragma once
// What the win and the lose popup share: the four result lines, the collect
// button that opens the chest and leaves the level, the bonus-coins video
// with its coin flight into the total line, and the diamond line. The popup's
// root is a dim backdrop that swallows taps; "bg" holds the whole layout.
#include <cstdint>
#include <functional>

#include "engine/node.h"
#include "game/frame/feature_host.h"
#include "game/services/sdk_api_tool_class.h"

class TweenClips;

class LevelResultLayer : public engine::Component, public iCabkll {
 public:
  engine::NodeRef TextMatch, TextStar, TextClear, TextTotal;
  engine::NodeRef claimBtn, adBtn, diamondText;
  int32_t total = 0;      // coins paid by the popup
  bool isClick = false;   // collect pressed
  bool isPlayAd = false;  // a bonus video was watched

  // The reward chest's animations ("bg/box1/boxAni"): "idle" rocks it, "open" throws the lid up.
  static constexpr const char* CHEST_IDLE = "idle";
  static constexpr const char* CHEST_OPEN = "open";

  void onCloseCallBack() override;
  TweenClips* chest() const;
  // The number the total line shows (it counts up while bonus coins land).
  int32_t shownTotal() const { return shown_; }

 protected:
  // Finds the parts by name; the game screen hands the result over before the
  // popup's first frame, so both that call and start() come here.
  void bindParts();
  virtual void bindOwnParts() {}
  // The lines for coins won in play, the stars' coins and the clear bonus; sets `total`.
  void showLines(int32_t matches, int32_t starCoins, int32_t clearBonus);
  // The collect and video buttons pop in; without the video the collect
  // button stands alone in the middle.
  void popButtons(bool withVideo, float collectAt, float videoAt);
  // The collect: once only. The chest opens, its glow follows after 0.8 s
  // and the level is left after 2.2 s.
  bool collect(const char* cue);
  virtual void winGuang() = 0;
  virtual void jump();
  // Pays a watched video's coins at once (saved), then lets `flights` coins
  // fly into the total line, each adding `perLanding` to it and the last one
  // showing the new total exactly.
  void payVideoCoins(int32_t coins, int flights, int32_t perLanding);
  // Shows "+n" on the diamond line.
  void showDiamondLine(int32_t n);
  // The features' lines of this popup (FeatureHost::resultLine), one below the other beside the box.
  void showFeatureLines(const LevelResult& result);
  void createWinLizi();
  void moveBtn();
  // Runs `fn` after `seconds`, while the popup lives.
  void after(float seconds, std::function<void()> fn);
  // Wires a button of the layout to a handler of the popup.
  void onClick(engine::NodeRef& button, std::function<void()> handler);

 private:
  void landCoin(int32_t perLanding, bool last);
  int32_t shown_ = 0;
  int32_t shownAfterVideo_ = 0;
  bool bound_ = false;
};
