#pragma once
// The sticker album's state and draw rules: the 5 x 12 album (saved in
// "/paster_data.fun"), the pools of stickers by rarity that packs draw from,
// the odds of each pack level, and the stickers first collected in this run
// that their page has not shown yet. A pack is drawn whole and saved before
// anything shows it (DrawPack), so the stickers are owned even if the game
// closes during the opening.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/frame/sticker_packs.h"
#include "game/state/paster.h"
#include "game/state/run_values.h"

class PasterManager {
 public:
  static constexpr std::string_view FILE_NAME = Album::FILE_NAME;
  // Stickers in a pack, by pack level 0 to 4.
  static constexpr int32_t PACK_SIZES[] = {3, 5, 7, 9, 11};
  // Cumulative odds in percent of rarities 1 to 5, by pack level: a draw takes
  // the first rarity whose threshold exceeds its number.
  static constexpr float chances[5][5] = {{70, 95, 100, 100, 100},
                                          {55, 85, 97, 100, 100},
                                          {45, 65, 90, 99, 100},
                                          {35, 55, 80, 95, 100},
                                          {20, 50, 70, 90, 100}};

  static inline std::optional<PasterGrid>& pasters = RunState::values.pasters;
  static inline std::array<std::vector<int32_t>, Album::RARITIES>& pasterPool = RunState::values.pasterPool;
  static inline std::vector<int32_t>& pasterNew = RunState::values.pasterNew;

  // The album, loaded on first use (from its file, or fresh and saved), with its pools.
  static PasterGrid& GetPasters();
  static void LoadPasterList() { GetPasters(); }
  // One sticker drawn for a pack of `packageId`, owned or not; null above level 4.
  static Paster* GetPasterByPackageLv(int32_t packageId);
  // A whole pack of `packageId` drawn into the album, then the album saved;
  // nothing for a level outside 0..4.
  static std::optional<StickerPack> DrawPack(int32_t packageId);
  static bool SavePasterList();
  // The cloud copy's album replaces this one (the file is written by the caller's save).
  static void SavePasterList(const PasterList& list);
  // Every sticker back to no copies, saved (the season's reset).
  static void ClearPasterList();
  static void InitPool();
  static PasterGrid LoadData();
  static bool SaveData(const PasterGrid& album);

  // ----- counts
  static int32_t collected(int32_t page);   // stickers of the page held (page 1 to 5)
  static int32_t duplicates();              // copies beyond the first, album-wide
  static int32_t total();                   // stickers held, album-wide
  static bool isNew(int32_t index);
  static void seen(int32_t index);          // its page showed it
};
