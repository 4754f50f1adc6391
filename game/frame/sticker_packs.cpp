/*
 * Draws packs through the registered album and shows them one popup at a time. Drawing and showing
 * are separate steps: a failed draw yields no pack, while a failed show loses only the display.
 */
#include "game/frame/sticker_packs.h"

#include <string>

#include "game/frame/feature_host.h"
#include "game/services/debug_mgr.h"

StickerPacks* StickerPacks::get() { return FeatureHost::Instance().stickerPacks(); }

std::vector<StickerPack> StickerPacks::drawAll(const std::vector<int32_t>& levels) {
  StickerPacks* packs = get();
  std::vector<StickerPack> drawn;
  for (int32_t level : levels) {
    std::optional<StickerPack> pack = packs ? packs->draw(level) : std::nullopt;
    if (pack)
      drawn.push_back(std::move(*pack));
    else
      DebugMgr::LogError("sticker packs: no pack of level " + std::to_string(level) + " could be drawn");
  }
  return drawn;
}

void StickerPacks::showAll(std::vector<StickerPack> packs, std::function<void()> onDone) {
  StickerPacks* album = get();
  while (!packs.empty()) {
    const StickerPack next = packs.front();
    packs.erase(packs.begin());
    // Carries the packs still to come, by value, into the popup's close callback. With three
    // packs, closing the first calls showAll with two, and the empty list at the end runs
    // `onDone`.
    auto rest = [packs, onDone] { showAll(packs, onDone); };
    if (album && album->show(next, rest)) return;
    DebugMgr::LogError("sticker packs: the pack popup could not open; its stickers are in the album");
  }
  if (onDone) onDone();
}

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
  // True means drawn, not shown: it also holds when the popup could not open.
  return true;
}
