/*
 * Asks for a rating: the good button records it and opens the market page, the bad one records
 * nothing, and both end in close, which runs the follow-up action.
 */
#include "game/screens/rate_layer.h"

#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/services/stats_sdk.h"
#include "game/state/time_manger.h"

void RateLayer::awake() {
  const struct {
    const char* path;
    void (RateLayer::*handler)();
  } buttons[] = {{"bg/goodBtn", &RateLayer::goodRate}, {"bg/badBtn", &RateLayer::badRate}};
  for (const auto& b : buttons)
    if (auto* button = node()->find<engine::Button>(b.path))
      button->addClickListener([self = engine::NodeRef(node()), this, handler = b.handler] {
        if (self) (this->*handler)();
      });
}

void RateLayer::start() {
  Utils::popScale(node()->find("bg"), 0, ScreenAdapt::factor());
  playCue("button");
}

void RateLayer::goodRate() {
  TimeManger::GetTimeInfo().isRate = true;
  TimeManger::SetTimeInfo();
  playCue("button");
  StatsSdk::openAPPinMarket();
  close();
}

void RateLayer::badRate() {
  playCue("button");
  close();
}

void RateLayer::close() {
  // Makes a second close do nothing, so the action runs at most once; it is moved to a local and
  // called after the popup is destroyed.
  if (node()->isDestroyed()) return;
  node()->destroy();
  if (auto then = std::move(action)) then();
}
