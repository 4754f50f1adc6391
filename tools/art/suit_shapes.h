#pragma once
// The four suit symbols as SVG paths (crisp at any size, unlike font glyphs)
// and the card palette they are drawn in.
#include <string>

namespace art {

// Suits as the level files number them: 1 Diamond, 2 Club, 3 Heart, 4 Spade.
inline constexpr int kDiamond = 1;
inline constexpr int kClub = 2;
inline constexpr int kHeart = 3;
inline constexpr int kSpade = 4;

inline constexpr const char* kRed = "#D8343A";
inline constexpr const char* kBlack = "#22313F";
inline constexpr const char* kFace = "#FFFDF8";
inline constexpr const char* kEdge = "#C9C2B4";
inline constexpr const char* kGold = "#FFC928";
inline constexpr const char* kGoldRim = "#E09A00";

bool isRed(int suit);
const char* suitColour(int suit);
// A darker shade of the suit colour, for outlines on court figures.
const char* suitDeep(int suit);
// A pale tint of the suit colour, for panels behind figures.
const char* suitTint(int suit);

// Path data of the suit symbol in a 100 x 100 box centred on (50, 50).
const char* suitPathData(int suit);

// The symbol centred on (cx, cy), `size` units tall, optionally turned 180°.
std::string suitSymbol(int suit, double cx, double cy, double size, const std::string& fill, bool turned = false);

}  // namespace art
