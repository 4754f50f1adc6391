#pragma once
// Maps a generated sprite name ("card/fang_3", "card/red_12", "card/plus_4") to
// its SVG text.
#include <optional>
#include <string>

namespace art {

// The SVG of the named sprite, or nullopt when the name is not a generated one.
std::optional<std::string> generatedCardSvg(const std::string& name);

}  // namespace art
