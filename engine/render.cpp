#include "engine/render.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/resources.h"
#include "engine/text_render.h"
#include "engine/widgets.h"

namespace engine {

namespace {

Renderer*& currentRenderer() {
  static Renderer* renderer = nullptr;
  return renderer;
}

Uint8 channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Fully transparent pixels take the mean colour of their visible neighbours,
// so linear filtering at sprite edges blends towards the edge colour instead
// of towards black.
bool isOpaque(SDL_Surface* surface) {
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
      if (n > 0) pixels[y * stride + x] = ((r / n) << 16) | ((g / n) << 8) | (b / n);
    }
  }
  SDL_UnlockSurface(surface);
}

// Halves a surface with a 2x2 box filter weighted by alpha, so transparent
// neighbours do not darken the edges.
SDL_Surface* halve(SDL_Surface* source) {
  const int w = std::max(1, source->w / 2);
  const int h = std::max(1, source->h / 2);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out || SDL_LockSurface(source) != 0) return out;
  const auto* in = static_cast<const Uint32*>(source->pixels);
  const int inStride = source->pitch / 4;
  auto* dst = static_cast<Uint32*>(out->pixels);
  const int outStride = out->pitch / 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Uint32 a = 0, r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          int sx = std::min(2 * x + dx, source->w - 1);
          int sy = std::min(2 * y + dy, source->h - 1);
          Uint32 p = in[sy * inStride + sx];
          Uint32 pa = p >> 24;
          a += pa;
          r += ((p >> 16) & 0xFF) * pa;
          g += ((p >> 8) & 0xFF) * pa;
          b += (p & 0xFF) * pa;
        }
      }
      Uint32 colour = a > 0 ? (((r + a / 2) / a) << 16) | (((g + a / 2) / a) << 8) | ((b + a / 2) / a) : 0;
      dst[y * outStride + x] = (((a + 2) / 4) << 24) | colour;
    }
  }
  SDL_UnlockSurface(source);
  return out;
}

// A PNG as an ARGB surface, or null (logged).
SDL_Surface* readArgb(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    log::error("render: cannot read sprite " + path + ": " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

}  // namespace

SpriteInfo::~SpriteInfo() {
  if (texture) SDL_DestroyTexture(texture);
}

std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height, bool debug) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    log::error(std::string("render: cannot make the offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  if (!sdl) {
    log::error(std::string("render: cannot make the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(sdl, surface, debug));
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window, bool debug) {
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl) {
    log::warning(std::string("render: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdl) {
    log::error(std::string("render: cannot make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(sdl, nullptr, debug));
}

Renderer::Renderer(SDL_Renderer* sdl, SDL_Surface* surface, bool debug)
    : sdl_(sdl), surface_(surface), debug_(debug) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  currentRenderer() = this;
  updateOutputSize();
  text_ = std::make_unique<TextRenderer>(*this);
}

Renderer::~Renderer() {
  text_.reset();
  Resources::global().releaseTextures();
  if (currentRenderer() == this) currentRenderer() = nullptr;
  SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

Renderer* Renderer::current() { return currentRenderer(); }

bool Renderer::upright(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  return std::fabs(r) < 0.01f || std::fabs(std::fabs(r) - 360.0f) < 0.01f;
}

std::unique_ptr<SpriteInfo> Renderer::loadSprite(const std::string& path) {
  SDL_Surface* argb = readArgb(path);
  if (!argb) return nullptr;
  const Vec2 fullPixels{static_cast<float>(argb->w), static_cast<float>(argb->h)};
  if (halveSprites_ && argb->w >= 2 && argb->h >= 2) {
    SDL_Surface* half = halve(argb);
    SDL_FreeSurface(argb);
    argb = half;
  }
  return makeSprite(argb, fullPixels, path);
}

std::unique_ptr<SpriteInfo> Renderer::loadHalfSizeSprite(const std::string& path, Vec2 fullPixels) {
  return makeSprite(readArgb(path), fullPixels, path);
}

std::unique_ptr<SpriteInfo> Renderer::makeSprite(SDL_Surface* argb, Vec2 fullPixels, const std::string& path) {
  if (!argb) return nullptr;
  auto sprite = std::make_unique<SpriteInfo>();
  sprite->width = static_cast<int>(fullPixels.x);
  sprite->height = static_cast<int>(fullPixels.y);
  sprite->owner = this;
  sprite->opaque = isOpaque(argb);
  if (!sprite->opaque) bleedTransparentEdges(argb);
  sprite->textureWidth = argb->w;
  sprite->textureHeight = argb->h;
  sprite->texture = SDL_CreateTextureFromSurface(sdl_, argb);
  SDL_FreeSurface(argb);
  if (!sprite->texture) {
    log::error("render: cannot make a texture for " + path + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(sprite->texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(sprite->texture, SDL_ScaleModeLinear);
  return sprite;
}

void Renderer::updateOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  output_ = {static_cast<float>(w), static_cast<float>(h)};
  bool halve = pixelsPerUnit() <= 1.0f;
  // Crossing the threshold (a resized window): sprites load again at the right size.
  if (halve != halveSprites_) Resources::global().releaseTextures();
  halveSprites_ = halve;
}

Vec2 Renderer::toPixels(Vec2 canvas) const {
  float ppu = pixelsPerUnit();
  return {output_.x / 2 + canvas.x * ppu, output_.y / 2 - canvas.y * ppu};
}

Vec2 Renderer::toPixels(const Node::WorldPlacement& place, Vec2 local) const {
  return toPixels(place.position + rotated(scaled(local, place.scale), place.rotation));
}

bool Renderer::offScreen(Vec2 centrePx, Vec2 sizePx, float rotation) const {
  Vec2 reach{std::fabs(sizePx.x) / 2, std::fabs(sizePx.y) / 2};
  if (!upright(rotation)) {
    const float radius = std::hypot(reach.x, reach.y);  // covers any turn
    reach = {radius, radius};
  }
  // A rect that only touches an edge (the pages beside the one shown) covers no pixel.
  return centrePx.x + reach.x <= 0 || centrePx.y + reach.y <= 0 || centrePx.x - reach.x >= output_.x ||
         centrePx.y - reach.y >= output_.y;
}

bool Renderer::outOfView(const LocalRect& rect, const Node::WorldPlacement& place) const {
  const Vec2 size = scaled(rect.size(), place.scale) * pixelsPerUnit();
  return offScreen(toPixels(place, rect.centre()), size, place.rotation);
}

void Renderer::beginFrame() {
  clips_.clear();
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
}

void Renderer::drawTree(const Node& root) { root.renderTree(*this, 1.0f); }

void Renderer::present() {
  if (surface_)
    SDL_RenderFlush(sdl_);
  else
    SDL_RenderPresent(sdl_);
}

bool Renderer::savePng(const std::string& path) {
  int w = static_cast<int>(output_.x);
  int h = static_cast<int>(output_.y);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) log::error("render: cannot write screenshot " + path + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

void Renderer::drawTexture(SDL_Texture* texture, const int* srcRect, const LocalRect& rect,
                           const Node::WorldPlacement& place, Color color, bool opaque) {
  if (color.a <= 0) return;
  Vec2 centre = toPixels(place, rect.centre());
  Vec2 size = scaled(rect.size(), place.scale) * pixelsPerUnit();
  int flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  size = {std::fabs(size.x), std::fabs(size.y)};
  if (size.x < 0.01f || size.y < 0.01f || offScreen(centre, size, place.rotation)) return;
  SDL_FRect dst{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  SDL_Rect src{};
  if (srcRect) src = {srcRect[0], srcRect[1], srcRect[2], srcRect[3]};
  const SDL_Rect* srcPtr = srcRect ? &src : nullptr;
  if (!texture) {
    fillRect(rect, place, color);
    return;
  }
  SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
  SDL_SetTextureAlphaMod(texture, channel(color.a));
  // Blending an opaque picture changes nothing but costs a read per pixel.
  bool solid = opaque && color.a >= 1.0f && upright(place.rotation) && flip == 0;
  SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (upright(place.rotation) && flip == 0) {
    // Whole pixels keep unscaled text and sprites sharp under linear filtering;
    // rounding the edges (not the size) leaves no seams between nine-slice parts.
    float x0 = std::round(dst.x), y0 = std::round(dst.y);
    dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
    SDL_RenderCopyF(sdl_, texture, srcPtr, &dst);
  } else {
    SDL_RenderCopyExF(sdl_, texture, srcPtr, &dst, -place.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

void Renderer::fillRect(const LocalRect& rect, const Node::WorldPlacement& place, Color color) {
  if (color.a <= 0) return;
  SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
  if (upright(place.rotation)) {
    Vec2 a = toPixels(place, rect.low);
    Vec2 b = toPixels(place, rect.high);
    SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &dst);
    return;
  }
  Vec2 corners[4] = {rect.low, {rect.high.x, rect.low.y}, rect.high, {rect.low.x, rect.high.y}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = toPixels(place, corners[i]);
    vertices[i] = {{p.x, p.y}, c, {0, 0}};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(sdl_, nullptr, vertices, 4, indices, 6);
}

void Renderer::pushClip(const Node& node) {
  const Node::WorldPlacement place = node.worldPlacement();
  Vec2 low = Vec2{0, 0} - scaled(node.pivot(), node.size());
  Vec2 high = low + node.size();
  Vec2 corners[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
  float x0 = output_.x, y0 = output_.y, x1 = 0, y1 = 0;
  for (Vec2 c : corners) {
    Vec2 p = toPixels(place, c);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  SDL_Rect clip{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
  clip.w = static_cast<int>(std::ceil(x1)) - clip.x;
  clip.h = static_cast<int>(std::ceil(y1)) - clip.y;
  SDL_Rect both = clip;
  bool visible = clip.w > 0 && clip.h > 0 && (clips_.empty() || SDL_IntersectRect(&clip, &clips_.back(), &both));
  // An empty clip still has to clip everything: one pixel outside the output.
  clips_.push_back(visible ? both : SDL_Rect{-2, -2, 1, 1});
  SDL_RenderSetClipRect(sdl_, &clips_.back());
}

void Renderer::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  SDL_RenderSetClipRect(sdl_, clips_.empty() ? nullptr : &clips_.back());
}

void Renderer::drawText(const Text& text, float alpha) { text_->draw(text, alpha); }

}  // namespace engine
