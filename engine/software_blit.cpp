#include "engine/software_blit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int FRACTION_BITS = 16;
constexpr double ONE = 1 << FRACTION_BITS;
constexpr uint32_t LANES = 0x00FF00FF;  // two 8-bit channels, each in a 16-bit lane

// Each lane (up to 255 * 256) divided by 255, rounded.
inline uint32_t lanesDiv255(uint32_t x) {
  x += 0x00800080;
  return ((x + ((x >> 8) & LANES)) >> 8) & LANES;
}

// Lane-wise mix of two ARGB8888 pixels, `w` of 256 towards the second. Straight
// colours mix cleanly here: a sprite's transparent pixels carry the colour of
// their visible neighbours (see bleedTransparentEdges).
inline uint32_t mix(uint32_t p, uint32_t q, uint32_t w) {
  const uint32_t ag = (((p >> 8) & LANES) * (256 - w) + ((q >> 8) & LANES) * w) & ~LANES;
  const uint32_t rb = (((p & LANES) * (256 - w) + (q & LANES) * w) >> 8) & LANES;
  return ag | rb;
}

// SDL's blend of a straight-alpha pixel with alpha `a` over the pixel below.
inline uint32_t over(uint32_t p, uint32_t a, uint32_t below) {
  const uint32_t keep = 255 - a;
  const uint32_t rb = lanesDiv255((p & LANES) * a + (below & LANES) * keep);
  const uint32_t g = lanesDiv255(((p >> 8) & 0xFF) * a + ((below >> 8) & 0xFF) * keep);
  const uint32_t outA = a + lanesDiv255((below >> 24) * keep);
  return (outA << 24) | (g << 8) | rb;
}

// A pixel's colour tinted by (r, g, b), its alpha left as it is.
inline uint32_t tinted(uint32_t p, uint32_t r, uint32_t g, uint32_t b) {
  const uint32_t rb = lanesDiv255(((p >> 16) & 0xFF) * r) << 16 | lanesDiv255((p & 0xFF) * b);
  return (p & 0xFF000000) | rb | lanesDiv255(((p >> 8) & 0xFF) * g) << 8;
}

}  // namespace

void blitTinted(const PixelRows& source, const PixelRect& part, int x, int y, uint8_t r, uint8_t g, uint8_t b,
                uint8_t a, PixelRows& target, const PixelRect& clip) {
  const int left = std::max(x, clip.x), right = std::min(x + part.w, clip.x + clip.w);
  const int top = std::max(y, clip.y), bottom = std::min(y + part.h, clip.y + clip.h);
  const uint32_t tintR = r, tintG = g, tintB = b, alpha = a;
  const bool tint = tintR != 255 || tintG != 255 || tintB != 255;
  for (int row = top; row < bottom; ++row) {
    const uint32_t* in = source.pixels + static_cast<int64_t>(part.y + row - y) * source.pitch + part.x - x;
    uint32_t* out = target.pixels + static_cast<int64_t>(row) * target.pitch;
    for (int col = left; col < right; ++col) {
      uint32_t p = in[col];
      const uint32_t shown = lanesDiv255((p >> 24) * alpha);
      if (shown == 0) continue;
      if (tint) p = tinted(p, tintR, tintG, tintB);
      out[col] = over(p, shown, out[col]);
    }
  }
}

void blitTurned(const PixelRows& source, const TurnedCopyPlace& place, PixelRows& target, const PixelRect& clip) {
  const int clipX = clip.x, clipY = clip.y, clipW = clip.w, clipH = clip.h;
  if (place.w <= 0 || place.h <= 0 || place.srcW <= 0 || place.srcH <= 0 || place.a == 0) return;
  const double turn = place.degrees * std::numbers::pi / 180;
  const double c = std::cos(turn), s = std::sin(turn);
  const double cx = place.x + place.w / 2.0, cy = place.y + place.h / 2.0;

  // Texel coordinates are linear in the pixel's place: u = u0 + x du/dx + y du/dy.
  const double fx = place.flipX ? -1 : 1, fy = place.flipY ? -1 : 1;
  const double dx0 = 0.5 - cx, dy0 = 0.5 - cy;
  double sx0 = (dx0 * c + dy0 * s) / place.w, ty0 = (-dx0 * s + dy0 * c) / place.h;
  sx0 = place.flipX ? 0.5 - sx0 : sx0 + 0.5;
  ty0 = place.flipY ? 0.5 - ty0 : ty0 + 0.5;
  const int64_t u0 = std::llround((place.srcX + sx0 * place.srcW - 0.5) * ONE);
  const int64_t v0 = std::llround((place.srcY + ty0 * place.srcH - 0.5) * ONE);
  const int64_t ux = std::llround(c / place.w * place.srcW * fx * ONE);
  const int64_t uy = std::llround(s / place.w * place.srcW * fx * ONE);
  const int64_t vx = std::llround(-s / place.h * place.srcH * fy * ONE);
  const int64_t vy = std::llround(c / place.h * place.srcH * fy * ONE);

  const int sx1 = place.srcX + place.srcW, sy1 = place.srcY + place.srcH;
  // Where a pixel samples anything: its first texel in [src - 1, end) on both axes.
  const int64_t uLow = static_cast<int64_t>(place.srcX - 1) << FRACTION_BITS;
  const int64_t uHigh = static_cast<int64_t>(sx1) << FRACTION_BITS;
  const int64_t vLow = static_cast<int64_t>(place.srcY - 1) << FRACTION_BITS;
  const int64_t vHigh = static_cast<int64_t>(sy1) << FRACTION_BITS;
  // The x range of a row where a coordinate starting at `at` and stepping `step` stays in [low, high).
  auto within = [](int64_t at, int64_t step, int64_t low, int64_t high, double& from, double& to) {
    if (step == 0) {
      if (at < low || at >= high) to = from;
      return;
    }
    double a = static_cast<double>(low - at) / static_cast<double>(step);
    double b = static_cast<double>(high - at) / static_cast<double>(step);
    if (a > b) std::swap(a, b);
    from = std::max(from, a);
    to = std::min(to, b);
  };

  // Locals, not fields: the compiler need not read them again after each
  // pixel written (a pixel could be one of them, as far as it knows).
  const int srcX = place.srcX, srcY = place.srcY, pitch = source.pitch;
  const uint32_t* const texels = source.pixels;
  const uint32_t alpha = place.a, tintR = place.r, tintG = place.g, tintB = place.b;
  const bool tint = tintR != 255 || tintG != 255 || tintB != 255;
  // Beyond the part, the nearest edge texel's colour with no alpha: the
  // filter fades the edge out without darkening it.
  auto texel = [&](int64_t ix, int64_t iy) -> uint32_t {
    const bool inside = ix >= srcX && iy >= srcY && ix < sx1 && iy < sy1;
    const int64_t cx = std::clamp<int64_t>(ix, srcX, sx1 - 1), cy = std::clamp<int64_t>(iy, srcY, sy1 - 1);
    const uint32_t p = texels[cy * pitch + cx];
    return inside ? p : p & 0x00FFFFFF;
  };
  // The rows the turned rect covers, one more above and below for the filter's fringe.
  const double reachY = 0.5 * (std::fabs(s) * place.w + std::fabs(c) * place.h);
  const int top = std::max(clipY, static_cast<int>(std::floor(cy - reachY)) - 1);
  const int bottom = std::min(clipY + clipH, static_cast<int>(std::ceil(cy + reachY)) + 1);
  for (int y = top; y < bottom; ++y) {
    const int64_t uRow = u0 + y * uy, vRow = v0 + y * vy;
    // The row's pixels that sample the texture, a pixel wider on each side;
    // each is still checked on its own, so the span only skips the others.
    double from = clipX, to = clipX + clipW;
    within(uRow, ux, uLow, uHigh, from, to);
    within(vRow, vx, vLow, vHigh, from, to);
    const int left = std::max(clipX, static_cast<int>(std::floor(from)) - 1);
    const int right = std::min(clipX + clipW, static_cast<int>(std::ceil(to)) + 1);
    uint32_t* const row = target.pixels + static_cast<int64_t>(y) * target.pitch;
    int64_t u = uRow + left * ux, v = vRow + left * vx;
    for (int x = left; x < right; ++x, u += ux, v += vx) {
      const int64_t iu = u >> FRACTION_BITS, iv = v >> FRACTION_BITS;
      if (iu < srcX - 1 || iv < srcY - 1 || iu >= sx1 || iv >= sy1) continue;
      const uint32_t fu = static_cast<uint32_t>((u >> (FRACTION_BITS - 8)) & 0xFF);
      const uint32_t fv = static_cast<uint32_t>((v >> (FRACTION_BITS - 8)) & 0xFF);
      uint32_t p00, p10, p01, p11;
      if (iu >= srcX && iv >= srcY && iu + 1 < sx1 && iv + 1 < sy1) {
        const uint32_t* at = texels + iv * pitch + iu;
        p00 = at[0];
        p10 = at[1];
        p01 = at[pitch];
        p11 = at[pitch + 1];
      } else {
        p00 = texel(iu, iv);
        p10 = texel(iu + 1, iv);
        p01 = texel(iu, iv + 1);
        p11 = texel(iu + 1, iv + 1);
      }
      if ((p00 | p10 | p01 | p11) >> 24 == 0) continue;
      uint32_t p = mix(mix(p00, p10, fu), mix(p01, p11, fu), fv);
      uint32_t a = p >> 24;
      if (alpha != 255) a = lanesDiv255(a * alpha);
      if (a == 0) continue;
      if (tint) p = tinted(p, tintR, tintG, tintB);
      row[x] = over(p, a, row[x]);
    }
  }
}

}  // namespace engine
