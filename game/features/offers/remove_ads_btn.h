#pragma once
// The ad-removal window's countdown: the home icon "package/RemoveAdBtn"
// (`m_isIcon`, a tap opens "package/removead2") and the label inside that
// popup. The window runs from its start for its length; once it is over the
// text reads "Finish", the icon stops taking taps and goes away.
#include <cstdint>

#include "engine/node.h"
#include "engine/scheduler.h"

class RemoveAdsBtn : public engine::Component {
 public:
  static constexpr const char* ICON_TEMPLATE = "package/RemoveAdBtn";
  static constexpr const char* POPUP_TEMPLATE = "package/removead2";
  static constexpr int32_t DEFAULT_WINDOW = 3600;     // a window made here, when none was saved
  static constexpr float REMOVE_WHEN_OVER = 3;        // s, a window over when it is shown
  static constexpr float REMOVE_WHEN_RUN_OUT = 5;     // s, a window that runs out while shown

  engine::NodeRef m_timeText;
  int32_t m_second = 0;
  bool m_isIcon = true;

  void start() override;
  void onDestroy() override;
  void OnTimer();
  void TimeOver(float removeAfter);
  void OnShowLayer();

 private:
  int32_t remaining() const;
  engine::TimerId timer_ = 0;
};
