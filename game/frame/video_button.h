#pragma once
// A reusable video button: tapped, it asks for a rewarded video behind the
// waiting overlay "Prefabs/buyLoad" and runs `completeAction` when the video
// paid, `failAction` when it ended unpaid. It hears "VideoLoad" while it
// exists and covers itself with `quanObj` (its child "quan") while no video
// is ready; tapped then, it shows the no-video notice. The screen that uses
// it sets both actions.
#include <functional>

#include "engine/node.h"
#include "game/services/i_cabkll.h"

class VideoButton : public engine::Component, public iCabkll {
 public:
  static constexpr const char* LOAD_PANEL = "Prefabs/buyLoad";
  static constexpr float PAY_DELAY = 0.05f;

  std::function<void()> completeAction;
  std::function<void()> failAction;
  engine::NodeRef quanObj;    // the unavailable overlay
  engine::NodeRef loadPanel;  // the waiting overlay while a video runs
  bool hasVideo = false;

  void start() override;
  void onDestroy() override;
  void OnClickEvent();
  void onCompleteCallBack() override;
  void onCloseCallBack() override;

 private:
  void setHasVideo(bool ready);
  void removeLoadPanel();
};
