#pragma once
// The album's sprite names: a sticker's front by page and place, its back by
// rarity, the empty frame of a missing sticker and each page's title.
#include <cstdint>
#include <string>

#include "game/state/paster.h"

namespace PasterSprites {

// "paster/3/3ka12": page 3, place 11.
inline std::string front(const Paster& p) {
  const std::string page = std::to_string(p.kind);
  return "paster/" + page + "/" + page + "ka" + std::to_string(p.id + 1);
}
// "paster/3/3back_2": a rarity-2 sticker of page 3, face down.
inline std::string back(const Paster& p) {
  const std::string page = std::to_string(p.kind);
  return "paster/" + page + "/" + page + "back_" + std::to_string(p.level);
}
inline std::string frame(int32_t level) { return "paster/kuang_" + std::to_string(level); }
inline std::string title(int32_t page) { return "paster/title_" + std::to_string(page); }

}  // namespace PasterSprites
