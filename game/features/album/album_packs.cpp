/*
 * Joins the frame's pack requests to the album: draw settles and saves the stickers, while show
 * merely displays a pack that is already drawn.
 */
#include "game/features/album/album_packs.h"

#include "game/features/album/paster_manager.h"
#include "game/features/album/paster_reward.h"
#include "game/frame/utils.h"

std::optional<StickerPack> AlbumPacks::draw(int32_t level) { return PasterManager::DrawPack(level); }

bool AlbumPacks::show(const StickerPack& pack, std::function<void()> onClose) {
  auto* reward = Utils::instantiateWith<PasterReward>(PasterReward::TEMPLATE);
  // Without a popup, onClose is dropped uncalled; the caller learns it from false.
  if (!reward) return false;
  reward->SetReceive(std::move(onClose));
  reward->show(pack);
  return true;
}
