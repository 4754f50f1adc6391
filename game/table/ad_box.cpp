/*
 * Turns a press on the box into a rewarded video request, and a completed video into three cards.
 * The box passes itself as the callback object; completion leads, after a short delay, to
 * giveCards, which animates the box and then calls Add3Card on the game screen.
 */
#include "game/table/ad_box.h"

#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/services/cloud_services.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"

namespace {

constexpr float PAY_DELAY = 0.1f;

}  // namespace

engine::Button* AdBox::button() const {
  for (const auto& child : node()->children())
    if (auto* button = dynamic_cast<engine::Button*>(child.get())) return button;
  return nullptr;
}

void AdBox::start() {
  if (engine::Button* b = button())
    b->addClickListener([self = engine::ComponentRef<AdBox>(this)] {
      if (AdBox* box = self.get()) box->Click();
    });
}

void AdBox::Click() {
  playCue("button");
  CloudServices::AnalyticsEvent("video_adbox_click", "level", DataManager::GetGameData().curlevel);
  SDKApiToolClass::showRewardedAds(this);
}

void AdBox::onCompleteCallBack() {
  // Pays once per box, even if the completion callback arrives again.
  if (paid_) return;
  paid_ = true;
  engine::Scheduler::global().after(node(), PAY_DELAY, [self = engine::ComponentRef<AdBox>(this)] {
    if (AdBox* box = self.get()) box->giveCards();
  });
}

void AdBox::giveCards() {
  CloudServices::AnalyticsEvent("video_adbox_success", "level", DataManager::GetGameData().curlevel);
  // The box stays on screen while it flies, so its button is switched off first.
  if (engine::Button* b = button()) b->setInteractable(false);
  GameControl* gc = ConstValue::gameControl;
  if (gc && gc->panel) gc->panel->setActive(true);
  engine::Node* box = node();
  box->setAsLastSibling();
  engine::tween::jumpTo(box, {0, 0}, 250, 1, 0.5f);
  engine::tween::sequence(box)
      .append(engine::tween::scaleTo(box, 1.5f, 0.5f))
      .appendInterval(0.5f)
      .appendCallback([ref = engine::NodeRef(box)] {
        // The sequence takes about a second (0.5 growing, 0.5 waiting), so the game screen is
        // looked up again instead of using the earlier pointer, which may be gone by now.
        GameControl* live = ConstValue::gameControl;
        if (live) {
          Utils::createEffect("Particals/starLizi", live->node(), {0, 0});
          live->alreadyShowAd = 2;
          live->Add3Card();
        }
        if (ref) ref->destroy();
      });
}
