// The album's draws, packs and file.
#include "game/features/album/paster_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"
#include "game/state/save_file.h"
#include "album_fixture.h"

namespace {

using album_test::AlbumFixture;

class PasterManagerTest : public AlbumFixture {};

TEST_F(PasterManagerTest, SmallPacksNeverHoldTheRarestStickers) {
  struct Case {
    int32_t pack;
    int32_t rarest;
  };
  // Each pack level is checked from both sides: no draw may go above its rarest sticker, and 3000
  // draws must reach it at least once. So a pack that became too poor fails as well as one that
  // became too generous.
  for (const Case c : {Case{0, 3}, Case{1, 4}, Case{4, 5}}) {
    int32_t highest = 0;
    for (int i = 0; i < 3000; ++i) highest = std::max(highest, PasterManager::GetPasterByPackageLv(c.pack)->level);
    EXPECT_EQ(highest, c.rarest) << "pack level " << c.pack;
  }
  // Levels outside 0 to 4 give a null pointer, so a caller with an unchecked level must test the
  // result.
  EXPECT_EQ(PasterManager::GetPasterByPackageLv(5), nullptr);
  EXPECT_EQ(PasterManager::GetPasterByPackageLv(-1), nullptr);
}

TEST_F(PasterManagerTest, APackCanRepeatAStickerWhichCountsTwiceAndIsNewOnce) {
  for (uint64_t seed = 1; seed < 200; ++seed) {
    // Starts each seed from an empty album; otherwise copies from earlier packs would spoil the
    // count of 2 and the "new" marks.
    PasterManager::ClearPasterList();
    engine::Random::seedAll(seed);
    const std::optional<StickerPack> pack = PasterManager::DrawPack(4);
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->stickers.size(), 11u);
    std::map<int32_t, int> seen;
    for (int32_t s : pack->stickers) seen[s] += 1;
    // Looks for a sticker drawn exactly twice. Seeds without one are skipped, and the test ends at
    // the first seed that has one.
    const auto repeated = std::find_if(seen.begin(), seen.end(), [](const auto& s) { return s.second == 2; });
    if (repeated == seen.end()) continue;
    const int32_t sticker = repeated->first;
    EXPECT_EQ(pasterAt(PasterManager::GetPasters(), sticker).num, 2) << "seed " << seed;
    int fresh = 0;
    // Adds one for each place in the pack that holds this sticker and is marked fresh.
    for (size_t i = 0; i < pack->stickers.size(); ++i) fresh += pack->stickers[i] == sticker && pack->fresh[i];
    EXPECT_EQ(fresh, 1) << "only its first copy is new";
    EXPECT_EQ(std::count(PasterManager::pasterNew.begin(), PasterManager::pasterNew.end(), sticker), 1);
    return;
  }
  FAIL() << "no seed drew a sticker twice in one pack";
}

// A level 2 pack holds 7 stickers. savedAlbum reads them from the file, while copies() counts
// those in memory, so both are covered. The refused pack must leave the count at 7.
TEST_F(PasterManagerTest, APackIsOnDiskBeforeItIsShown) {
  ASSERT_TRUE(PasterManager::DrawPack(2));
  int32_t held = 0;
  for (const auto& page : savedAlbum())
    for (const Paster& p : page) held += p.num;
  EXPECT_EQ(held, 7);
  EXPECT_FALSE(PasterManager::DrawPack(5)) << "no pack above level 4";
  EXPECT_EQ(copies(), 7);
}

TEST_F(PasterManagerTest, ClearingTheAlbumForgetsItsNewStickers) {
  ASSERT_TRUE(PasterManager::DrawPack(1));
  EXPECT_FALSE(PasterManager::pasterNew.empty());
  // Clearing also writes the empty album, as the comparison with the file below shows.
  PasterManager::ClearPasterList();
  EXPECT_TRUE(PasterManager::pasterNew.empty());
  EXPECT_EQ(copies(), 0);
  EXPECT_EQ(savedAlbum(), freshAlbum());
}

TEST_F(PasterManagerTest, TheCloudsAlbumReplacesThisOneAndItsPoolsWithoutWritingTheFile) {
  PasterGrid cloud = freshAlbum();
  cloud[4][11].num = 3;
  // Given a list, SavePasterList replaces the album in memory only; the file keeps its old content
  // until the caller saves.
  PasterManager::SavePasterList(PasterList::of(cloud));
  EXPECT_EQ(PasterManager::GetPasters(), cloud);
  EXPECT_EQ(savedAlbum(), freshAlbum()) << "the caller's save writes it";
  // The pools are indexed by rarity minus one. Still 7 after the replacement means the pool was
  // rebuilt and not appended to.
  EXPECT_EQ(PasterManager::pasterPool[4].size(), 7u) << "seven stickers of rarity 5";
}

TEST_F(PasterManagerTest, AMissingFileGivesAFreshAlbumSavedAtOnce) {
  // This first read finds no file, makes the album and saves it, so it has to come before the
  // check that the file exists.
  EXPECT_EQ(PasterManager::GetPasters(), freshAlbum());
  EXPECT_TRUE(engine::Files::exists(SaveFile::pathOf(PasterManager::FILE_NAME)));
  const size_t sizes[] = {17, 14, 12, 10, 7};
  for (size_t level = 0; level < 5; ++level) EXPECT_EQ(PasterManager::pasterPool[level].size(), sizes[level]);
}

}  // namespace
