#include "game/frame/sticker_packs.h"

#include <string>

#include "game/frame/feature_host.h"
#include "game/services/debug_mgr.h"

StickerPacks* StickerPacks::get() { return FeatureHost::Instance().stickerPacks(); }

bool StickerPacks::grant(int32_t level, std::function<void()> onClose) {
  StickerPacks* packs = get();
  std::optional<StickerPack> pack = packs ? packs->draw(level) : std::nullopt;
  if (!pack) {
    DebugMgr::LogError("sticker packs: no pack of level " + std::to_string(level) + " could be drawn");
    if (onClose) onClose();
    return false;
  }
  if (!packs->show(*pack, onClose)) {
    DebugMgr::LogError("sticker packs: the pack popup could not open; its stickers are in the album");
    if (onClose) onClose();
  }
  return true;
}
