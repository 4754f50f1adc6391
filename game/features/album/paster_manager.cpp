/*
 * Keeps the album in memory, loads and saves it, and draws packs by weighted rarity. GetPasters is
 * the entry point: its first call loads the grid and fills the rarity pools, so the other methods
 * go through it before they touch either. A draw picks a rarity, then a sticker from that pool,
 * raises its count and notes first copies in pasterNew until their page shows them.
 */
#include "game/features/album/paster_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "game/frame/game_events.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/state/record_ranges.h"
#include "game/state/save_file.h"

PasterGrid& PasterManager::GetPasters() {
  // InitPool reads *pasters directly, so the album has to be in place before it runs.
  if (!pasters) {
    pasters = LoadData();
    InitPool();
  }
  return *pasters;
}

PasterGrid PasterManager::LoadData() {
  SaveFile::Result<PasterGrid> loaded =
      SaveFile::load<PasterGrid>(FILE_NAME, [](PasterGrid& album) { return repairRanges(album); });
  if (loaded.record) return *loaded.record;
  PasterGrid fresh = freshAlbum();
  // Saved through SaveData, not SavePasterList: that one calls GetPasters, which would load again
  // while pasters is still empty.
  SaveData(fresh);
  return fresh;
}

bool PasterManager::SaveData(const PasterGrid& album) {
  // The cloud copy carries the album.
  CloudServices::MarkDirty();
  return SaveFile::save(FILE_NAME, album);
}

bool PasterManager::SavePasterList() { return SaveData(GetPasters()); }

void PasterManager::SavePasterList(const PasterList& list) {
  std::vector<std::string> skipped;
  pasters = list.album(skipped);
  for (const std::string& why : skipped) DebugMgr::LogWarning("album from the cloud: " + why);
  InitPool();
}

void PasterManager::ClearPasterList() {
  for (auto& page : GetPasters())
    for (Paster& p : page) p.num = 0;
  // The new-sticker marks belong to stickers that are gone now.
  pasterNew.clear();
  DebugMgr::Log("ClearPasterList!!!!!!!!");
  SavePasterList();
}

// Pools hold album indices. A sticker whose level lies outside 1 to RARITIES enters no pool and
// cannot be drawn.
void PasterManager::InitPool() {
  for (auto& pool : pasterPool) pool.clear();
  for (const auto& page : *pasters)
    for (const Paster& p : page)
      if (p.level >= 1 && p.level <= Album::RARITIES) pasterPool[static_cast<size_t>(p.level - 1)].push_back(pasterIndex(p));
}

Paster* PasterManager::GetPasterByPackageLv(int32_t packageId) {
  if (packageId < 0 || packageId > StickerPacks::MAX_LEVEL) return nullptr;
  PasterGrid& album = GetPasters();
  // A number in [0, 100], both ends included.
  const float r = static_cast<float>(engine::Random::rules().range(0, 1'000'001)) / 10'000.0f;
  size_t rarity = 0;
  // For pack level 0, a number of 96.5 passes 70 and 95 and stops at 100, so i is 2: rarity 3.
  // Exactly 100 exceeds no threshold and keeps the starting value, rarity 1.
  for (size_t i = 0; i < Album::RARITIES; ++i) {
    if (r < chances[packageId][i]) {
      rarity = i;
      break;
    }
  }
  const std::vector<int32_t>& pool = pasterPool[rarity];
  if (pool.empty()) return nullptr;
  return &pasterAt(album, pool[static_cast<size_t>(engine::Random::rules().range(0, static_cast<int>(pool.size())))]);
}

std::optional<StickerPack> PasterManager::DrawPack(int32_t packageId) {
  if (packageId < 0 || packageId > StickerPacks::MAX_LEVEL) return std::nullopt;
  StickerPack pack{packageId, {}, {}};
  int32_t fresh = 0;
  for (int32_t i = 0; i < PACK_SIZES[packageId]; ++i) {
    Paster* p = GetPasterByPackageLv(packageId);
    // An empty pool yields no sticker, so a pack can hold fewer than PACK_SIZES says.
    if (!p) continue;
    // Read before the count rises. If one pack brings the same sticker twice, the first is fresh
    // and the second is a duplicate. At MAX_COPIES the count stays put, yet the sticker is still
    // listed in the pack.
    const bool first = p->num == 0;
    p->num = std::min(p->num + 1, Album::MAX_COPIES);
    if (first) pasterNew.push_back(pasterIndex(*p));
    pack.stickers.push_back(pasterIndex(*p));
    pack.fresh.push_back(first);
    fresh += first ? 1 : 0;
  }
  SavePasterList();
  GameEvents::publish(events::StickerPackDrawn{packageId, static_cast<int32_t>(pack.stickers.size()), fresh});
  return pack;
}

int32_t PasterManager::collected(int32_t page) {
  // The page is not checked here; callers pass 1 to 5.
  const auto& row = GetPasters()[static_cast<size_t>(page - 1)];
  return static_cast<int32_t>(std::count_if(row.begin(), row.end(), [](const Paster& p) { return p.num > 0; }));
}

int32_t PasterManager::duplicates() {
  int32_t extra = 0;
  for (const auto& page : GetPasters())
    for (const Paster& p : page) extra += std::max(p.num - 1, 0);
  return extra;
}

int32_t PasterManager::total() {
  int32_t held = 0;
  for (int32_t page = 1; page <= Album::PAGES; ++page) held += collected(page);
  return held;
}

bool PasterManager::isNew(int32_t index) {
  return std::find(pasterNew.begin(), pasterNew.end(), index) != pasterNew.end();
}

void PasterManager::seen(int32_t index) {
  pasterNew.erase(std::remove(pasterNew.begin(), pasterNew.end(), index), pasterNew.end());
}
