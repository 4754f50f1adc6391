#pragma once
// The album's sticker packs behind the frame's StickerPacks face: drawn by
// PasterManager, shown by the pack popup PasterReward.
#include "game/frame/sticker_packs.h"

class AlbumPacks : public StickerPacks {
 public:
  std::optional<StickerPack> draw(int32_t level) override;
  bool show(const StickerPack& pack, std::function<void()> onClose) override;
};
