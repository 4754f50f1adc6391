/*
 * Builds the sticker-pack popup, attaches it to the parent and starts it; a null parent counts as
 * a missing popup.
 */
#include "game/frame/sticker_pack_popup.h"

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/resources.h"
#include "game/services/debug_mgr.h"

void StickerPackPopup::open(engine::Node* parent, int32_t packLevel, std::function<void()> onReceive) {
  std::unique_ptr<engine::Node> built = parent ? engine::Resources::global().instantiate(TEMPLATE) : nullptr;
  auto* face = built ? built->getComponent<StickerPackPopup>() : nullptr;
  if (!face) {
    DebugMgr::LogError("sticker pack " + std::to_string(packLevel) + ": no \"" + TEMPLATE + "\" to open it in");
    if (onReceive) onReceive();
    return;
  }
  // Ownership passes to the parent here; `face` stays valid because it points into the same tree.
  parent->addChild(std::move(built));
  face->SetReceive(std::move(onReceive));
  face->show(packLevel);
}
