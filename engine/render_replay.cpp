// The replay part of the renderer: the recorded commands drawn into one
// damaged rect at a time, each clipped to the rect.
#include <SDL.h>

#include <cmath>

#include "engine/render.h"
#include "engine/scaled_textures.h"
#include "engine/software_blit.h"

namespace engine {

namespace {

// Mods and blend mode stay on a texture until they are changed, so a tint left by one command
// would show in the next draw of the same texture unless all three are set again before it.
void setMods(SDL_Texture* texture, const SDL_Color& c, SDL_BlendMode blend) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_SetTextureBlendMode(texture, blend);
}

bool intersects(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

// White at full alpha leaves texels as they are, so only another colour needs the tinted blit.
bool modulated(const SDL_Color& c) { return c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255; }

PixelRect pixelRect(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

// The area starts black unless an opaque command covers all of it; commands
// a later opaque one hides are skipped.
void Renderer::paint(const SDL_Rect& area) {
  const auto& commands = shown_.commands();
  bool covered = false;
  // One opaque command has to contain the whole area: two that each cover half of it leave this
  // false, and the black fill is drawn.
  for (const DrawCommand& c : commands) covered = covered || (c.opaque && contains(c.bounds, area));
  if (!covered) {
    SDL_RenderSetClipRect(sdl_, &area);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderFillRect(sdl_, &area);
  }
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    // hidden_ is read by command index, so it must have been worked out for this same list, in the
    // same order, before paint() runs.
    if (hidden_[i] || !intersects(c.bounds, area)) continue;
    SDL_Rect clip = area;
    // A command with its own clip draws only where that clip meets the area: for an area from x 0
    // to 100 and a clip from 80 to 130, it draws from 80 to 100. With no overlap it is skipped.
    if (c.clipped && !SDL_IntersectRect(&c.clip, &area, &clip)) continue;
    execute(c, clip);
  }
}

void Renderer::execute(const DrawCommand& c, const SDL_Rect& clip) {
  // Copies leave before SDL's clip is set, because the software blits take the clip as an
  // argument; copy() sets SDL's own only when it draws through SDL.
  if (c.kind == DrawCommand::Kind::Copy || c.kind == DrawCommand::Kind::TurnedCopy) {
    copy(c, clip);
    return;
  }
  SDL_RenderSetClipRect(sdl_, &clip);
  if (c.kind == DrawCommand::Kind::Fill) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(sdl_, &c.dst);
    return;
  }
  // Geometry takes its tint from the vertex colours, so the texture itself goes in untinted.
  if (c.texture) setMods(c.texture.texture, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(sdl_, c.texture.texture, shown_.vertices(c), static_cast<int>(c.vertexCount),
                     shown_.indices(c), static_cast<int>(c.indexCount));
}

// The software paths never let SDL scale a copy: an upright one drawn at
// another size comes from its stretched copy, a turned one is drawn here,
// and so is a tinted or faded one, which SDL blends slowly.
void Renderer::copy(const DrawCommand& c, const SDL_Rect& clip) {
  TextureHandle texture = c.texture;
  SDL_Rect src = c.src;
  SDL_FRect dst = c.dst;
  // A blit that returns false has drawn nothing, so the command can still fall through to SDL's
  // copy below.
  if (scaled_ && c.kind == DrawCommand::Kind::TurnedCopy && blitTurnedCopy(c, clip)) return;
  if (scaled_ && c.kind == DrawCommand::Kind::Copy) {
    // Stretched copies exist in whole-pixel sizes only: a dst.w of 63.6 asks for a copy 64 wide. A
    // side that rounds to 0 asks for none.
    const int width = static_cast<int>(std::lround(dst.w)), height = static_cast<int>(std::lround(dst.h));
    if ((width != src.w || height != src.h) && width > 0 && height > 0) {
      if (TextureHandle stretched = scaled_->get(texture, src, width, height, frame_)) {
        texture = stretched;
        // The stretched copy is used whole, and dst takes exactly its size, so the draw that
        // follows is one texel to one pixel.
        src = {0, 0, width, height};
        dst.w = static_cast<float>(width);
        dst.h = static_cast<float>(height);
      }
    }
    if (modulated(c.color) && blitTintedCopy(texture, src, dst, c.color, clip)) return;
  }
  SDL_RenderSetClipRect(sdl_, &clip);
  setMods(texture.texture, c.color, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (c.kind == DrawCommand::Kind::Copy) {
    SDL_RenderCopyF(sdl_, texture.texture, &src, &dst);
    return;
  }
  SDL_RenderCopyExF(sdl_, texture.texture, &src, &dst, c.angle, nullptr, static_cast<SDL_RendererFlip>(c.flip));
}

// The software output's pixels, once what SDL has queued is drawn (it lies below).
bool Renderer::outputPixels(PixelRows& rows) {
  SDL_Surface* target = surface_ ? surface_ : SDL_GetWindowSurface(window_);
  if (!target) return false;
  // The blits write straight into the target's memory, so queued draws have to land first;
  // otherwise earlier commands would be drawn over a later blit.
  SDL_RenderFlush(sdl_);
  // SDL's pitch is in bytes, while the rows are counted in 4-byte pixels: a pitch of 2560 is 640
  // pixels.
  rows = {static_cast<uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4};
  return true;
}

bool Renderer::blitTurnedCopy(const DrawCommand& c, const SDL_Rect& clip) {
  PixelRows screen;
  void* pixels = nullptr;
  int pitch = 0, width = 0, height = 0;
  // The texture is locked last, so every early return here leaves it unlocked and needs no
  // cleanup.
  if (!outputPixels(screen) || SDL_LockTexture(c.texture.texture, nullptr, &pixels, &pitch) != 0) return false;
  SDL_QueryTexture(c.texture.texture, nullptr, nullptr, &width, &height);
  const PixelRows source{static_cast<uint32_t*>(pixels), width, height, pitch / 4};
  const TurnedCopyPlace place{c.src.x, c.src.y, c.src.w, c.src.h, c.dst.x, c.dst.y, c.dst.w, c.dst.h, c.angle,
                              (c.flip & SDL_FLIP_HORIZONTAL) != 0, (c.flip & SDL_FLIP_VERTICAL) != 0,
                              c.color.r, c.color.g, c.color.b, c.color.a};
  blitTurned(source, place, screen, pixelRect(clip));
  SDL_UnlockTexture(c.texture.texture);
  return true;
}

bool Renderer::blitTintedCopy(const TextureHandle& texture, const SDL_Rect& src, const SDL_FRect& dst,
                              const SDL_Color& color, const SDL_Rect& clip) {
  PixelRows screen;
  void* pixels = nullptr;
  int pitch = 0, width = 0, height = 0;
  if (!outputPixels(screen) || SDL_LockTexture(texture.texture, nullptr, &pixels, &pitch) != 0) return false;
  SDL_QueryTexture(texture.texture, nullptr, nullptr, &width, &height);
  const PixelRows source{static_cast<uint32_t*>(pixels), width, height, pitch / 4};
  // Of dst only the position is passed, cut to whole pixels (12.7 becomes 12). Its size is not,
  // which is why copy() swaps in the stretched picture first.
  blitTinted(source, pixelRect(src), static_cast<int>(dst.x), static_cast<int>(dst.y), color.r, color.g, color.b,
             color.a, screen, pixelRect(clip));
  SDL_UnlockTexture(texture.texture);
  return true;
}

}  // namespace engine
