#pragma once
// Sprite pixels between the PNG file and the texture: reading as ARGB,
// shrinking to the size a sprite shows at, and the checks and fixes the
// renderer wants before it makes a texture. Surfaces are ARGB8888; the
// functions that return one give the caller its ownership.
#include <string>

struct SDL_Surface;

namespace engine {

// A PNG as an ARGB surface, or null (logged).
SDL_Surface* readArgb(const std::string& path);

// The surface resampled to width x height with an area filter: every output
// pixel is the mean of the input it covers, weighted by alpha so transparent
// pixels do not darken the edges. Null when the surface cannot be made.
SDL_Surface* resampleArea(SDL_Surface* source, int width, int height);

// No pixel of the surface lets anything below show.
bool isOpaque(SDL_Surface* surface);

// Fully transparent pixels take the mean colour of their visible neighbours,
// so linear filtering at sprite edges blends towards the edge colour instead
// of towards black.
void bleedTransparentEdges(SDL_Surface* surface);

}  // namespace engine
