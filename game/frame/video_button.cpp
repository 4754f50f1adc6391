/*
 * Turns a tap into a rewarded video: the click puts up the waiting overlay and hands this object
 * to the ad service as its callback. Either callback takes the overlay down, then runs the
 * screen's matching action if one is set. Readiness reaches setHasVideo from start and from
 * VIDEO_LOAD events.
 */
#include "game/frame/video_button.h"

#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "game/services/sdk_api_tool_class.h"

namespace {

constexpr const char* HANDLER = "VideoButton";

}  // namespace

void VideoButton::start() {
  engine::Node* root = node();
  if (!quanObj) quanObj = root->find("quan");
  if (auto* button = dynamic_cast<engine::Button*>(root))
    button->addClickListener([self = engine::NodeRef(root), this] {
      if (self) OnClickEvent();
    });
  EventManager::Instance().AddEventListener(EventManager::VIDEO_LOAD, {root, HANDLER}, [this](const EventPayload& p) {
    if (const int32_t* ready = std::get_if<int32_t>(&p)) setHasVideo(*ready != 0);
  });
  // The event only reports later changes, so the state at creation has to be asked for.
  setHasVideo(SDKApiToolClass::isRewardedAds());
}

void VideoButton::onDestroy() {
  EventManager::Instance().RemoveEventListener(EventManager::VIDEO_LOAD, {node(), HANDLER});
  removeLoadPanel();
}

void VideoButton::setHasVideo(bool ready) {
  hasVideo = ready;
  if (engine::Node* cover = quanObj.get()) cover->setActive(!ready);
}

void VideoButton::OnClickEvent() {
  if (!hasVideo) {
    Utils::showNoVideo();
    return;
  }
  // An overlay left from an earlier tap goes first, since loadPanel can hold just one.
  removeLoadPanel();
  loadPanel = engine::NodeRef(Utils::instantiateOnCanvas(LOAD_PANEL));
  SDKApiToolClass::showRewardedAds(this);
}

void VideoButton::onCompleteCallBack() {
  engine::Scheduler::global().after(node(), PAY_DELAY, [this] {
    removeLoadPanel();
    if (completeAction) completeAction();
  });
}

void VideoButton::onCloseCallBack() {
  removeLoadPanel();
  if (failAction) failAction();
}

void VideoButton::removeLoadPanel() {
  if (engine::Node* panel = loadPanel.get()) panel->destroy();
  loadPanel.reset();
}
