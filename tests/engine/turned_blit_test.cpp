/*
 * Checks blitTurned when the clip is passed as four numbers: left, top, width and height. A
 * picture is drawn plain, turned by a quarter and at odd angles into 64 x 64 buffers; single
 * pixels are compared with worked values, and a copy pieced together from clips with one drawn in
 * a single call.
 */
#include "engine/turned_blit.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr int SIZE = 64;

// The view in rows borrows the vector's memory, so resizing pixels would leave it dangling.
struct Buffer {
  explicit Buffer(int w = SIZE, int h = SIZE, uint32_t fill = 0xFF000000) : pixels(static_cast<size_t>(w * h), fill) {
    rows = {pixels.data(), w, h, w};
  }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * rows.pitch + x)]; }
  std::vector<uint32_t> pixels;
  PixelRows rows;
};

// A 16 x 8 picture: opaque red on the left half, half-transparent blue on the right.
Buffer picture() {
  // The blue is stored at its full 255 beside an alpha of 128, not multiplied in beforehand; over
  // black it therefore comes out near 128.
  Buffer p(16, 8, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) p.pixels[static_cast<size_t>(y * 16 + x)] = x < 8 ? 0xFFFF0000 : 0x800000FF;
  return p;
}

TEST(TurnedBlit, AnUnturnedCopyAtItsOwnSizeIsThePicture) {
  Buffer source = picture(), screen;
  blitTurned(source.rows, {0, 0, 16, 8, 10, 20, 16, 8}, screen.rows, 0, 0, SIZE, SIZE);
  EXPECT_EQ(screen.at(10, 20), 0xFFFF0000u);
  EXPECT_EQ(screen.at(17, 27), 0xFFFF0000u);
  const uint32_t blue = screen.at(20, 24);
  EXPECT_NEAR(blue & 0xFF, 128, 1);  // half the blue over black
  EXPECT_EQ((blue >> 16) & 0xFF, 0u);
  EXPECT_EQ(screen.at(9, 20), 0xFF000000u) << "nothing beside it";
}

TEST(TurnedBlit, AQuarterTurnClockwisePutsTheLeftSideOnTop) {
  Buffer source = picture(), screen;
  // Turned about its centre (32, 32): the 16 x 8 rect stands 8 wide and 16 tall.
  blitTurned(source.rows, {0, 0, 16, 8, 24, 28, 16, 8, 90}, screen.rows, 0, 0, SIZE, SIZE);
  EXPECT_EQ(screen.at(32, 26), 0xFFFF0000u) << "red, the left half, now above the centre";
  EXPECT_NEAR(screen.at(32, 38) & 0xFF, 128, 1) << "blue below";
  // Upright, the picture spans x 28 to 35, so column 26 must keep the background.
  EXPECT_EQ(screen.at(26, 32), 0xFF000000u) << "no wider than 8";
}

TEST(TurnedBlit, ACopyDrawnInClippedPiecesEqualsTheWholeCopy) {
  const TurnedCopyPlace places[] = {
      {0, 0, 16, 8, 12.3f, 17.8f, 37.5f, 19.2f, 23.5f},                         // turned and stretched
      {0, 0, 16, 8, 5, 9, 30, 40, -141, true, false, 200, 255, 90, 180},        // flipped, tinted, faded
      {4, 2, 8, 5, -6.5f, 40.25f, 25, 14, 301, false, true},                    // a part, half off screen
  };
  for (const TurnedCopyPlace& place : places) {
    Buffer source = picture(), whole, pieces;
    blitTurned(source.rows, place, whole.rows, 0, 0, SIZE, SIZE);
    for (int x0 : {0, 7, 29, 30, 51})
      for (int y0 : {0, 13, 14, 40}) {
        // Pairs each left edge with the next cut: 0 to 7, 7 to 29, 29 to 30, 30 to 51 and 51 to
        // 64. A new value in the loop's list needs its own case here, or the pieces overlap.
        const int x1 = x0 == 51 ? SIZE : (x0 == 0 ? 7 : x0 == 7 ? 29 : x0 == 29 ? 30 : 51);
        // The same for rows: 0 to 13, 13 to 14, 14 to 40 and 40 to 64.
        const int y1 = y0 == 40 ? SIZE : (y0 == 0 ? 13 : y0 == 13 ? 14 : 40);
        blitTurned(source.rows, place, pieces.rows, x0, y0, x1 - x0, y1 - y0);
      }
    // Equality fails if sampling depends on where a clip starts, or if a half-transparent pixel is
    // blended twice.
    EXPECT_EQ(pieces.pixels, whole.pixels) << "turned " << place.degrees;
    // Counts the pixels that left the black fill, so that a blit drawing nothing cannot pass.
    int drawn = 0;
    for (uint32_t p : whole.pixels) drawn += p != 0xFF000000u;
    EXPECT_GT(drawn, 50) << "turned " << place.degrees;
  }
}

}  // namespace
}  // namespace engine
