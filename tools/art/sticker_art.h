#pragma once
// The album's stickers: 60 fronts ("paster/3/3ka12": page 3, place 12) on
// five garden themes, one per page, and the backs of each page's rarities
// ("paster/3/3back_2"). Rarer stickers are richer: a silver, then a gold
// frame, light rays, gems and at the rarest a rainbow foil with sparkles;
// their rarity also shows as stars on the banner below the picture.
#include <optional>
#include <string>

namespace art {

inline constexpr double kStickerWidth = 170;
inline constexpr double kStickerHeight = 210;

// The SVG of a sticker sprite, or nullopt when the name is no sticker.
std::optional<std::string> generatedStickerSvg(const std::string& name);

}  // namespace art
