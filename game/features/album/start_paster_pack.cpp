/*
 * A single tap draws the pack and starts two timers of 0.3 s, one on this node to destroy it and
 * one on its parent to show the pack. The drawn pack travels in the second timer's capture, so
 * showing it needs nothing from this component.
 */
#include "game/features/album/start_paster_pack.h"

#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/features/album/paster_manager.h"
#include "game/frame/cue.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/sticker_packs.h"
#include "game/frame/utils.h"

void StartPasterPack::awake() {
  if (auto* free = node()->find<engine::Button>("bg/freeBtn"))
    free->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) freeClick();
    });
}

void StartPasterPack::start() {
  if (engine::Node* parent = node()->parent()) node()->setSize(parent->size());
  Utils::popScale(node()->find("bg"), 0, ScreenAdapt::factor());
  Utils::popScale(node()->find("bg/freeBtn"), 0.2f);
}

void StartPasterPack::freeClick() {
  // The button is still there during the fade, and without this flag another tap would draw
  // another pack.
  if (tapped_) return;
  tapped_ = true;
  playCue("button");
  std::optional<StickerPack> pack = PasterManager::DrawPack(PACK_LEVEL);
  engine::Node* canvas = node()->parent();
  Utils::hideTransAll(node(), 0);
  engine::Scheduler::global().after(node(), 0.3f, [this] { node()->destroy(); });
  // Drawn and saved already; the canvas outlives this offer and opens the pack.
  engine::Scheduler::global().after(canvas, 0.3f, [pack] {
    // If the draw gave no pack or no pack service is registered, the offer just disappears and
    // nothing opens.
    if (StickerPacks* packs = StickerPacks::get(); pack && packs) packs->show(*pack, nullptr);
  });
}
