#pragma once
// The sticker album as "/paster_data.fun" keeps it: a 5 x 12 array of
// Paster, one row per page. Each sticker's page, place and rarity are fixed
// by its position (the same for every season and every player); only the
// copies held change. The cloud copy writes the album as the JSON text of a
// PasterList.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/nrbf_schema.h"

class Paster {
 public:
  int32_t kind = 0;   // page, 1 to 5
  int32_t id = 0;     // place on the page, 0 to 11
  int32_t level = 0;  // rarity, 1 to 5 (5 the rarest)
  int32_t num = 0;    // copies held: 0 missing, 1 collected, more duplicates

  bool operator==(const Paster&) const = default;
};

template <>
struct nrbf::Schema<Paster> {
  static constexpr std::string_view name = "Paster";
  static constexpr auto fields = std::make_tuple(field("kind", &Paster::kind), field("id", &Paster::id),
                                                 field("level", &Paster::level), field("num", &Paster::num));
};

namespace Album {

// The album's save file: its owner (the album feature) and the cloud copy write it.
inline constexpr std::string_view FILE_NAME = "/paster_data.fun";
inline constexpr int32_t PAGES = 5;
inline constexpr int32_t PER_PAGE = 12;
inline constexpr int32_t STICKERS = PAGES * PER_PAGE;
inline constexpr int32_t RARITIES = 5;
// More copies than any season of packs can bring; a larger count is damage.
inline constexpr int32_t MAX_COPIES = 9999;

// The rarity of each place, by page.
inline constexpr int32_t LEVELS[PAGES][PER_PAGE] = {
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4},
    {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4},
    {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5},
    {1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5},
    {1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5},
};

}  // namespace Album

using PasterGrid = std::array<std::array<Paster, Album::PER_PAGE>, Album::PAGES>;

// Every sticker at its place with no copies.
PasterGrid freshAlbum();
// The sticker index of the new-sticker marks: (kind - 1) x 12 + id, 0 to 59.
inline int32_t pasterIndex(const Paster& p) { return (p.kind - 1) * Album::PER_PAGE + p.id; }
inline Paster& pasterAt(PasterGrid& album, int32_t index) {
  return album[static_cast<size_t>(index / Album::PER_PAGE)][static_cast<size_t>(index % Album::PER_PAGE)];
}
inline const Paster& pasterAt(const PasterGrid& album, int32_t index) {
  return album[static_cast<size_t>(index / Album::PER_PAGE)][static_cast<size_t>(index % Album::PER_PAGE)];
}

// The album as a list, for the cloud copy.
class PasterList {
 public:
  std::vector<Paster> list;

  // The 60 stickers in row order.
  static PasterList of(const PasterGrid& album);
  // {"list":[{"kind":1,"id":0,"level":1,"num":0},...]}, without spaces.
  std::string toJson() const;
  // The JSON text back; nullopt (with `error`) when it is no such list. An
  // entry without whole numbers for its four members reads as a zeroed one.
  static std::optional<PasterList> parse(std::string_view json, std::string& error);
  // The album it describes: every sticker of the 60 taken once (its copies
  // brought into 0..9999, its rarity the place's); entries that name no
  // place, or a place named before, are left out and noted in `skipped`.
  PasterGrid album(std::vector<std::string>& skipped) const;

  bool operator==(const PasterList&) const = default;
};
