/*
 * Connects the album to the rest of the game through the host alone: its templates, its components
 * by name, its pager page and its sticker-pack service.
 */
#include "game/features/album/register_album.h"

#include <memory>

#include "game/features/album/album_packs.h"
#include "game/features/album/paster_layer.h"
#include "game/features/album/paster_page.h"
#include "game/features/album/paster_reward.h"
#include "game/features/album/recovery_layer.h"
#include "game/features/album/start_paster_pack.h"
#include "game/frame/feature_host.h"

void registerAlbum(FeatureHost& host) {
  host.templates("album");
  host.component<PasterPage>("PasterPage");
  host.component<PasterLayer>("PasterLayer");
  host.component<PasterReward>("PasterReward");
  host.component<RecoveryLayer>("RecoveryLayer");
  host.component<StartPasterPack>("StartPasterPack");
  host.page({PasterPage::PAGE_INDEX, PasterPage::TEMPLATE});
  // Ownership of the AlbumPacks object passes to the host, so nothing here keeps a pointer to it.
  host.stickerPacks(std::make_unique<AlbumPacks>());
}
