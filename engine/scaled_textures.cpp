/*
 * Makes resized copies of texture parts and caches them by texture serial, source rect and target
 * size. get() finds or stretches a copy, stamps it with the frame and puts it at the front of the
 * age list; when a new copy takes the total over the budget, others are freed from the back. The
 * map, the list and the byte total describe the same set of copies, so they must change together.
 */
#include "engine/scaled_textures.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

size_t ScaledTextures::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<uint64_t>{}(k.serial);
  for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ std::hash<int>{}(v);
  return h;
}

ScaledTextures::ScaledTextures(SDL_Renderer* sdl) : sdl_(sdl) {}

ScaledTextures::~ScaledTextures() { clear(); }

TextureHandle ScaledTextures::get(const TextureHandle& texture, const SDL_Rect& src, int width, int height,
                                  uint64_t frame) {
  const Key key{texture.serial, src.x, src.y, src.w, src.h, width, height};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    TextureHandle made = stretch(texture, src, width, height);
    // A failure is not cached, so the next draw tries the stretch again.
    if (!made) return {};
    ages_.push_front(key);
    // Four bytes per ARGB8888 pixel: a 200x100 copy counts as 80000.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    it = entries_.emplace(key, Entry{made, bytes, frame, ages_.begin()}).first;
    bytes_ += bytes;
    // The new entry already carries this frame, so eviction stops before it and the iterator stays
    // valid.
    evictOver(frame);
  } else {
    // Splicing moves the list node itself, so the iterator stored in the entry still points to it.
    ages_.splice(ages_.begin(), ages_, it->second.age);
  }
  it->second.lastDrawn = frame;
  return it->second.texture;
}

// Stretched straight from texels to texels (both textures are streaming, as
// all of the software renderer's are), so no render target is switched.
TextureHandle ScaledTextures::stretch(const TextureHandle& texture, const SDL_Rect& src, int width, int height) {
  SDL_Texture* copy = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  void* from = nullptr;
  void* to = nullptr;
  int fromPitch = 0, toPitch = 0, fromWidth = 0, fromHeight = 0;
  bool made = copy && SDL_LockTexture(texture.texture, nullptr, &from, &fromPitch) == 0;
  if (made) {
    SDL_QueryTexture(texture.texture, nullptr, nullptr, &fromWidth, &fromHeight);
    made = SDL_LockTexture(copy, nullptr, &to, &toPitch) == 0;
    SDL_Surface* in = made ? SDL_CreateRGBSurfaceWithFormatFrom(from, fromWidth, fromHeight, 32, fromPitch,
                                                                SDL_PIXELFORMAT_ARGB8888)
                           : nullptr;
    SDL_Surface* out = in ? SDL_CreateRGBSurfaceWithFormatFrom(to, width, height, 32, toPitch, SDL_PIXELFORMAT_ARGB8888)
                          : nullptr;
    made = out && SDL_SoftStretchLinear(in, &src, out, nullptr) == 0;
    // The surfaces only wrap the locked memory, so they are freed before the textures are
    // unlocked. Freeing a null one does nothing.
    SDL_FreeSurface(out);
    SDL_FreeSurface(in);
    if (to) SDL_UnlockTexture(copy);
    SDL_UnlockTexture(texture.texture);
  }
  if (!made) {
    log::errorOnce("render-stretch", std::string("render: cannot make a stretched copy: ") + SDL_GetError());
    if (copy) SDL_DestroyTexture(copy);
    return {};
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return {copy, newTextureSerial()};
}

// Copies the current frame draws stay, even over the budget: it still needs them.
void ScaledTextures::evictOver(uint64_t frame) {
  while (bytes_ > budget_ && !ages_.empty()) {
    auto it = entries_.find(ages_.back());
    // The least recently drawn copy is at the back, so if this frame drew that one, it drew the
    // others too.
    if (it->second.lastDrawn >= frame) return;
    erase(it);
  }
}

void ScaledTextures::releaseUndrawnSince(uint64_t frame) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The next position is taken first, because erase() invalidates the current iterator.
    auto next = std::next(it);
    if (it->second.lastDrawn < frame) erase(it);
    it = next;
  }
}

void ScaledTextures::erase(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
  SDL_DestroyTexture(it->second.texture.texture);
  bytes_ -= it->second.bytes;
  ages_.erase(it->second.age);
  // The map entry goes last, since the steps above read the texture, size and list position from
  // it.
  entries_.erase(it);
}

void ScaledTextures::clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture.texture);
  entries_.clear();
  ages_.clear();
  bytes_ = 0;
}

}  // namespace engine
