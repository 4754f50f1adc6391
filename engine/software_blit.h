#pragma once
// The copies the software renderer draws itself, straight into the output:
// - turned copies: a texture's part turned about the centre of its rect,
//   flipped, scaled, tinted and blended in one pass with bilinear filtering.
//   SDL's own turns the picture into a temporary surface over its whole
//   bounding square and blends that, which made a turning card cost more
//   than all the still ones;
// - tinted or faded upright copies at their texture's size, which SDL's
//   software blitter draws through its slow general path.
// Every pixel is computed from its own place alone (integer steps from a
// fixed origin), so a copy clipped to a damaged rect sets exactly the pixels
// the whole copy sets there. Blending is SDL's: straight alpha, "over".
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

// A rect in pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Blends the copy over `target` inside the clip (already inside the target).
void blitTurned(const PixelRows& source, const TurnedCopyPlace& place, PixelRows& target, const PixelRect& clip);

// Blends `part` of the source, tinted by (r, g, b) and faded by `a`, over
// `target` with its top left at (x, y), inside the clip.
void blitTinted(const PixelRows& source, const PixelRect& part, int x, int y, uint8_t r, uint8_t g, uint8_t b,
                uint8_t a, PixelRows& target, const PixelRect& clip);

}  // namespace engine
