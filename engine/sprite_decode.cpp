/*
 * Reads an image file into ARGB8888 pixels and reworks such surfaces on the CPU: an area-weighted
 * resize, a test for full opacity and a fill of the colour stored under transparent pixels. All
 * but the read treat a pixel as one 32-bit value with alpha in the top byte, so they need the
 * format that the read converts to. The resize works out the spans of both axes once and then
 * applies them to rows and columns in turn.
 */
#include "engine/sprite_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

// The input pixels one output pixel covers along an axis, with their shares.
struct Span {
  int first = 0;
  std::vector<float> weights;  // of inputs first, first + 1, ...; they sum to 1
};

// Output o covers the inputs from o * step to (o + 1) * step, and a partly covered input counts by
// its covered share. For 3 inputs and 2 outputs step is 1.5: output 0 takes inputs 0 and 1 with
// weights 0.667 and 0.333, output 1 takes inputs 1 and 2 with 0.333 and 0.667.
std::vector<Span> spans(int inputs, int outputs) {
  std::vector<Span> out(static_cast<size_t>(outputs));
  const double step = static_cast<double>(inputs) / outputs;
  for (int o = 0; o < outputs; ++o) {
    const double from = o * step, to = (o + 1) * step;
    Span& span = out[static_cast<size_t>(o)];
    span.first = static_cast<int>(std::floor(from));
    // The test against inputs is needed as well, since rounding can put the last end slightly past
    // the final input.
    for (int i = span.first; i < inputs && i < to; ++i) {
      const double cover = std::min<double>(to, i + 1) - std::max<double>(from, i);
      span.weights.push_back(static_cast<float>(cover / step));
    }
  }
  return out;
}

// The clamp catches float sums that land just outside the byte range.
Uint8 toByte(float value) { return static_cast<Uint8>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

SDL_Surface* readArgb(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    log::error("render: cannot read sprite " + path + ": " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  // The conversion makes a surface of its own, so the loaded one is freed whether or not it
  // succeeded.
  SDL_FreeSurface(loaded);
  return argb;
}

// Rows first: each output row sums its input rows (premultiplied by alpha)
// into one row of floats, which the columns' spans then reduce.
SDL_Surface* resampleArea(SDL_Surface* source, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out || SDL_LockSurface(source) != 0) return out;
  const std::vector<Span> columns = spans(source->w, width);
  const std::vector<Span> rows = spans(source->h, height);
  std::vector<float> line(static_cast<size_t>(source->w) * 4);
  for (int y = 0; y < height; ++y) {
    std::fill(line.begin(), line.end(), 0.0f);
    const Span& rowSpan = rows[static_cast<size_t>(y)];
    for (size_t k = 0; k < rowSpan.weights.size(); ++k) {
      const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                        (rowSpan.first + static_cast<int>(k)) * source->pitch);
      const float w = rowSpan.weights[k];
      for (int x = 0; x < source->w; ++x) {
        const Uint32 p = in[x];
        // Alpha times the row's share is the weight of the pixel's colour, so a fully transparent
        // pixel adds nothing to any sum.
        const float a = static_cast<float>(p >> 24) * w;
        float* acc = &line[static_cast<size_t>(x) * 4];
        acc[0] += a;
        acc[1] += static_cast<float>((p >> 16) & 0xFF) * a;
        acc[2] += static_cast<float>((p >> 8) & 0xFF) * a;
        acc[3] += static_cast<float>(p & 0xFF) * a;
      }
    }
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < width; ++x) {
      const Span& colSpan = columns[static_cast<size_t>(x)];
      float a = 0, r = 0, g = 0, b = 0;
      for (size_t k = 0; k < colSpan.weights.size(); ++k) {
        const float* acc = &line[static_cast<size_t>(colSpan.first + static_cast<int>(k)) * 4];
        const float w = colSpan.weights[k];
        a += acc[0] * w;
        r += acc[1] * w;
        g += acc[2] * w;
        b += acc[3] * w;
      }
      // Dividing by the summed alpha undoes the weighting. An opaque red and a transparent black
      // pixel shrunk into one give a = 127.5 and r / a = 255: still full red, at alpha 128. With
      // no alpha at all the division is skipped and the colour is 0.
      const Uint32 colour = a > 0 ? (Uint32{toByte(r / a)} << 16) | (Uint32{toByte(g / a)} << 8) | toByte(b / a) : 0;
      dst[x] = (Uint32{toByte(a)} << 24) | colour;
    }
  }
  SDL_UnlockSurface(source);
  return out;
}

bool isOpaque(SDL_Surface* surface) {
  // A surface that cannot be locked is reported as not opaque.
  if (SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w && opaque; ++x) opaque = (row[x] >> 24) == 0xFF;
  }
  SDL_UnlockSurface(surface);
  return opaque;
}

void bleedTransparentEdges(SDL_Surface* surface) {
  if (SDL_LockSurface(surface) != 0) return;
  const int w = surface->w;
  const int h = surface->h;
  auto* pixels = static_cast<Uint32*>(surface->pixels);
  // The pitch is in bytes, the stride in pixels. The copy below is packed at w pixels a row, so
  // the two are indexed differently.
  const int stride = surface->pitch / 4;
  std::vector<Uint32> source(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) std::memcpy(&source[static_cast<size_t>(y) * w], pixels + y * stride, w * 4u);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if ((source[static_cast<size_t>(y) * w + x] >> 24) != 0) continue;
      Uint32 r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          Uint32 p = source[static_cast<size_t>(ny) * w + nx];
          if ((p >> 24) == 0) continue;
          r += (p >> 16) & 0xFF;
          g += (p >> 8) & 0xFF;
          b += p & 0xFF;
          ++n;
        }
      }
      // Alpha stays 0, so the pixel remains invisible. Each visible neighbour counts equally,
      // whatever its alpha: reds of 200 and 100 give 150. A pixel with no visible neighbour keeps
      // its value, so the fill reaches one pixel out from the visible shape.
      if (n > 0) pixels[y * stride + x] = ((r / n) << 16) | ((g / n) << 8) | (b / n);
    }
  }
  SDL_UnlockSurface(surface);
}

}  // namespace engine
