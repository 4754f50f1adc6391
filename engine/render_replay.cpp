// The replay part of the renderer: the recorded commands drawn into one
// damaged rect at a time, each clipped to the rect.
#include <SDL.h>

#include <cmath>

#include "engine/render.h"
#include "engine/scaled_textures.h"
#include "engine/turned_blit.h"

namespace engine {

namespace {

void setMods(SDL_Texture* texture, const SDL_Color& c, SDL_BlendMode blend) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_SetTextureBlendMode(texture, blend);
}

bool intersects(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

}  // namespace

// The area starts black unless an opaque command covers all of it; commands
// a later opaque one hides are skipped.
void Renderer::paint(const SDL_Rect& area) {
  const auto& commands = shown_.commands();
  bool covered = false;
  for (const DrawCommand& c : commands) covered = covered || (c.opaque && contains(c.bounds, area));
  SDL_RenderSetClipRect(sdl_, &area);
  if (!covered) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderFillRect(sdl_, &area);
  }
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    if (hidden_[i] || !intersects(c.bounds, area)) continue;
    SDL_Rect clip = area;
    if (c.clipped && !SDL_IntersectRect(&c.clip, &area, &clip)) continue;
    // The software paths turn copies themselves (see turned_blit.h).
    if (c.kind == DrawCommand::Kind::TurnedCopy && scaled_ && blitTurnedCopy(c, clip)) continue;
    SDL_RenderSetClipRect(sdl_, &clip);
    execute(c);
  }
}

void Renderer::execute(const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::Kind::Copy:
    case DrawCommand::Kind::TurnedCopy:
      copy(c);
      return;
    case DrawCommand::Kind::Fill:
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(sdl_, &c.dst);
      return;
    case DrawCommand::Kind::Mesh:
      if (c.texture) setMods(c.texture.texture, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(sdl_, c.texture.texture, shown_.vertices(c), static_cast<int>(c.vertexCount),
                         shown_.indices(c), static_cast<int>(c.indexCount));
      return;
  }
}

// The software renderer copies a picture drawn at another size from its
// stretched copy, so the copy to the screen is never scaled.
void Renderer::copy(const DrawCommand& c) {
  const SDL_BlendMode blend = c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  TextureHandle texture = c.texture;
  SDL_Rect src = c.src;
  SDL_FRect dst = c.dst;
  const int width = static_cast<int>(std::lround(dst.w)), height = static_cast<int>(std::lround(dst.h));
  if (scaled_ && (width != src.w || height != src.h) && width > 0 && height > 0) {
    if (TextureHandle stretched = scaled_->get(texture, src, width, height, frame_)) {
      texture = stretched;
      src = {0, 0, width, height};
      dst.w = static_cast<float>(width);
      dst.h = static_cast<float>(height);
    }
  }
  setMods(texture.texture, c.color, blend);
  if (c.kind == DrawCommand::Kind::Copy) {
    SDL_RenderCopyF(sdl_, texture.texture, &src, &dst);
    return;
  }
  SDL_RenderCopyExF(sdl_, texture.texture, &src, &dst, c.angle, nullptr, static_cast<SDL_RendererFlip>(c.flip));
}

bool Renderer::blitTurnedCopy(const DrawCommand& c, const SDL_Rect& clip) {
  SDL_Surface* target = surface_ ? surface_ : SDL_GetWindowSurface(window_);
  void* pixels = nullptr;
  int pitch = 0;
  if (!target || SDL_LockTexture(c.texture.texture, nullptr, &pixels, &pitch) != 0) return false;
  int width = 0, height = 0;
  SDL_QueryTexture(c.texture.texture, nullptr, nullptr, &width, &height);
  SDL_RenderFlush(sdl_);  // what is queued lies below
  const PixelRows source{static_cast<uint32_t*>(pixels), width, height, pitch / 4};
  PixelRows screen{static_cast<uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4};
  const TurnedCopyPlace place{c.src.x, c.src.y, c.src.w, c.src.h, c.dst.x, c.dst.y, c.dst.w, c.dst.h, c.angle,
                              (c.flip & SDL_FLIP_HORIZONTAL) != 0, (c.flip & SDL_FLIP_VERTICAL) != 0,
                              c.color.r, c.color.g, c.color.b, c.color.a};
  blitTurned(source, place, screen, clip.x, clip.y, clip.w, clip.h);
  SDL_UnlockTexture(c.texture.texture);
  return true;
}

}  // namespace engine
