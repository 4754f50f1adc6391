/*
 * Draws a small two-colour picture into in-memory 32-bit buffers with blitTurned and blitTinted,
 * then checks single pixels against hand-worked blends. It also checks that a copy drawn through
 * many clips equals the copy drawn through one. That equality matters because a pixel must come
 * out the same whichever clip it falls in.
 */
#include "engine/software_blit.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace engine {
namespace {

constexpr int SIZE = 64;
constexpr PixelRect WHOLE{0, 0, SIZE, SIZE};

// rows points into the storage of pixels, so the vector must not be resized after construction.
// Moving a Buffer keeps that storage, but a plain copy would still point at the source's pixels.
struct Buffer {
  explicit Buffer(int w = SIZE, int h = SIZE, uint32_t fill = 0xFF000000) : pixels(static_cast<size_t>(w * h), fill) {
    rows = {pixels.data(), w, h, w};
  }
  // The pitch counts pixels, not bytes, and nothing checks the range of x and y.
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * rows.pitch + x)]; }
  std::vector<uint32_t> pixels;
  PixelRows rows;
};

// A 16 x 8 picture: opaque red on the left half, half-transparent blue on the right.
Buffer picture() {
  Buffer p(16, 8, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) p.pixels[static_cast<size_t>(y * 16 + x)] = x < 8 ? 0xFFFF0000 : 0x800000FF;
  return p;
}

TEST(TurnedBlit, AnUnturnedCopyAtItsOwnSizeIsThePicture) {
  Buffer source = picture(), screen;
  // The first four numbers are the part of the source, the next four its place on the screen.
  // Column 17 is source column 7, the last red one, and column 20 is source column 10, in the blue
  // half.
  blitTurned(source.rows, {0, 0, 16, 8, 10, 20, 16, 8}, screen.rows, WHOLE);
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
  blitTurned(source.rows, {0, 0, 16, 8, 24, 28, 16, 8, 90}, screen.rows, WHOLE);
  // After the turn the picture covers x 28 to 35 and y 24 to 39. The point (26, 32) lies inside
  // the unturned rect but outside this one, so it shows that the turn took place.
  EXPECT_EQ(screen.at(32, 26), 0xFFFF0000u) << "red, the left half, now above the centre";
  EXPECT_NEAR(screen.at(32, 38) & 0xFF, 128, 1) << "blue below";
  EXPECT_EQ(screen.at(26, 32), 0xFF000000u) << "no wider than 8";
}

// The clips of a 64 x 64 screen cut into uneven pieces.
std::vector<PixelRect> pieces() {
  // The cuts include a column and a row one pixel wide, at x = 29 and y = 13, where a rounding
  // error at a clip's edge would show.
  const int xs[] = {0, 7, 29, 30, 51, SIZE}, ys[] = {0, 13, 14, 40, SIZE};
  std::vector<PixelRect> out;
  // Each piece ends where its neighbour starts. A gap would leave pixels undrawn, and an overlap
  // would blend the half-transparent ones twice.
  for (size_t i = 0; i + 1 < std::size(xs); ++i)
    for (size_t j = 0; j + 1 < std::size(ys); ++j) out.push_back({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]});
  return out;
}

// Counts pixels that are no longer opaque black, so it is only meaningful for a buffer made with
// the default fill.
int drawnPixels(const Buffer& b) {
  int drawn = 0;
  for (uint32_t p : b.pixels) drawn += p != 0xFF000000u;
  return drawn;
}

TEST(TurnedBlit, ACopyDrawnInClippedPiecesEqualsTheWholeCopy) {
  const TurnedCopyPlace places[] = {
      {0, 0, 16, 8, 12.3f, 17.8f, 37.5f, 19.2f, 23.5f},                         // turned and stretched
      {0, 0, 16, 8, 5, 9, 30, 40, -141, true, false, 200, 255, 90, 180},        // flipped, tinted, faded
      {4, 2, 8, 5, -6.5f, 40.25f, 25, 14, 301, false, true},                    // a part, half off screen
  };
  for (const TurnedCopyPlace& place : places) {
    Buffer source = picture(), whole, cut;
    blitTurned(source.rows, place, whole.rows, WHOLE);
    for (const PixelRect& clip : pieces()) blitTurned(source.rows, place, cut.rows, clip);
    EXPECT_EQ(cut.pixels, whole.pixels) << "turned " << place.degrees;
    // Two blank buffers would also be equal; this makes sure something was drawn.
    EXPECT_GT(drawnPixels(whole), 50) << "turned " << place.degrees;
  }
}

TEST(TintedBlit, ATintedFadedCopyBlendsItsPixelsOverWhatIsBelow) {
  Buffer source = picture(), screen(SIZE, SIZE, 0xFF204060);
  // The picture goes to (3, 5) with tint (255, 128, 0) and opacity 128. Pure red has no green or
  // blue to add, so those two channels just fall to half of the background.
  blitTinted(source.rows, {0, 0, 16, 8}, 3, 5, 255, 128, 0, 128, screen.rows, WHOLE);
  const uint32_t red = screen.at(3, 5);  // opaque red, faded to half over (32, 64, 96)
  EXPECT_NEAR(static_cast<int>((red >> 16) & 0xFF), (255 + 32) / 2, 1);
  EXPECT_NEAR(static_cast<int>((red >> 8) & 0xFF), 64 / 2, 1);
  EXPECT_NEAR(static_cast<int>(red & 0xFF), 96 / 2, 1);
  // This is the picture's last pixel. Its alpha of about a half, times the fade of a half, covers
  // a quarter, so three quarters of the 96 below remain: 72.
  const uint32_t blue = screen.at(18, 12);  // half-transparent blue with no blue left in the tint: darkened
  EXPECT_NEAR(static_cast<int>(blue & 0xFF), 96 * 3 / 4, 1);
  EXPECT_EQ(screen.at(2, 5), 0xFF204060u) << "nothing beside it";
  EXPECT_EQ(screen.at(19, 5), 0xFF204060u);
}

TEST(TintedBlit, ACopyDrawnInClippedPiecesEqualsTheWholeCopy) {
  Buffer source = picture(), whole, cut;
  // The part takes six red and six blue columns, and its place, x 25 to 36 and y 12 to 17, crosses
  // the narrow cuts at 29 and 13.
  blitTinted(source.rows, {2, 1, 12, 6}, 25, 12, 90, 200, 255, 170, whole.rows, WHOLE);
  for (const PixelRect& clip : pieces()) blitTinted(source.rows, {2, 1, 12, 6}, 25, 12, 90, 200, 255, 170, cut.rows, clip);
  EXPECT_EQ(cut.pixels, whole.pixels);
  // The tint leaves some red and some blue, so each of the 72 copied pixels differs from black.
  EXPECT_EQ(drawnPixels(whole), 12 * 6);
}

}  // namespace
}  // namespace engine
