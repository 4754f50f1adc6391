#pragma once
// The software renderer's turned copies: a texture's part turned about the
// centre of its rect, flipped, scaled, tinted and blended in one pass, with
// bilinear filtering. SDL's own turns the picture into a temporary surface
// over its whole bounding square and blends that, which made a turning card
// cost more than all the still ones. Every pixel is computed from its own
// place alone (integer steps from a fixed origin), so a copy clipped to a
// damaged rect sets exactly the pixels the whole copy sets there.
#include <cstdint>

namespace engine {

// ARGB8888 pixels with straight alpha; `pitch` in pixels.
struct PixelRows {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

struct TurnedCopyPlace {
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // the texture's part
  float x = 0, y = 0, w = 0, h = 0;           // the unturned rect on screen, in pixels
  float degrees = 0;                          // clockwise on screen, about the rect's centre
  bool flipX = false, flipY = false;
  uint8_t r = 255, g = 255, b = 255, a = 255;  // tint and alpha
};

// Blends the copy over `target` inside the clip (x, y, w, h; already inside the target).
void blitTurned(const PixelRows& source, const TurnedCopyPlace& place, PixelRows& target, int clipX, int clipY,
                int clipW, int clipH);

}  // namespace engine
