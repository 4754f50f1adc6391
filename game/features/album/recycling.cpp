/*
 * Splits recycling into a calculation and a payout: of() reads the album and changes nothing, and
 * apply() credits, saves and strips the live album. The album must stay the same between the two,
 * since apply() removes every duplicate it finds, counted or not.
 */
#include "game/features/album/recycling.h"

#include "game/features/album/paster_manager.h"
#include "game/frame/wallet.h"
#include "game/state/record_ranges.h"
#include "game/state/time_manger.h"

Recycling Recycling::of(const PasterGrid& album, int32_t storedStars) {
  Recycling r;
  for (const auto& page : album)
    for (const Paster& p : page)
      if (p.num > 1 && p.level >= 1 && p.level <= Album::RARITIES)
        r.lvNums[static_cast<size_t>(p.level - 1)] += p.num - 1;
  // Three copies of a rarity-2 sticker are two duplicates worth 4 stars; with 38 stored that makes
  // 42, so one life and 2 stars left.
  for (int32_t level = 1; level <= Album::RARITIES; ++level) r.totalNum += level * r.lvNums[static_cast<size_t>(level - 1)];
  r.starsBefore = storedStars;
  const int32_t stars = storedStars + r.totalNum;
  r.lives = stars / RecordRanges::STARS_PER_LIFE;
  r.starsAfter = stars % RecordRanges::STARS_PER_LIFE;
  return r;
}

void Recycling::apply() const {
  if (lives > 0) Wallet::credit(Currency::Life, lives, WalletSource::Reward);
  TimeManger::GetTimeInfo().recoveryStar = starsAfter;
  TimeManger::SetTimeInfo();
  for (auto& page : PasterManager::GetPasters())
    for (Paster& p : page)
      if (p.num > 1) p.num = 1;
  PasterManager::SavePasterList();
}
