#pragma once
// The countdown of the running timed offer, on the home screen's offer button
// ("packBtn", `isIcon`) and inside the offer popups. Each offer runs an hour
// from its start stamp (`TimeInfo.packTime1`); one that ran out, or whose
// start lies in the future (the clock was moved back), ends at once, and on
// the button the next offer of the rotation starts.
#include <cstdint>
#include <string>

#include "engine/node.h"
#include "engine/scheduler.h"

class PackTimer : public engine::Component {
 public:
  static constexpr int32_t WELCOME_PACK = 0;
  static constexpr int32_t LIMITED_PACK = 1;
  static constexpr int32_t REMOVEAD_PACK = 2;
  static constexpr int32_t LUXURY_PACK = 3;
  static constexpr int32_t OFFER_SECONDS = 3600;

  engine::NodeRef timeTxt;
  int32_t totalTime = 0;
  int32_t curSecond = 0;
  int32_t COUNT_TIME = 100;  // an hour once the offer is known
  bool isIcon = true;
  std::string welcomeSp = "package/icon_welcome";
  std::string limitedSp = "package/icon_limited";
  std::string removeadSp = "package/icon_removead";

  // The popup template of each offer ("package/limitedpack").
  static const char* templateOf(int32_t packId);

  void start() override;
  void onDestroy() override;
  void show();
  void Timer();
  void OnClick();

 private:
  // The offer ended: cleared and saved, hidden, and on the button the next one starts.
  void end();
  engine::TimerId timer_ = 0;
};
