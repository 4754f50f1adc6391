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
    if (!made) return {};
    ages_.push_front(key);
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    it = entries_.emplace(key, Entry{made, bytes, frame, ages_.begin()}).first;
    bytes_ += bytes;
    evictOver(frame);
  } else {
    ages_.splice(ages_.begin(), ages_, it->second.age);
  }
  it->second.lastDrawn = frame;
  return it->second.texture;
}

// Copying with no blending and no tint into a fresh target stores the
// stretched texels as they are; the draw to the screen then blends and tints.
TextureHandle ScaledTextures::stretch(const TextureHandle& texture, const SDL_Rect& src, int width, int height) {
  SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    log::errorOnce("render-stretch", std::string("render: cannot make a stretched copy: ") + SDL_GetError());
    return {};
  }
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, target);
  SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.texture, 255);
  SDL_RenderCopy(sdl_, texture.texture, &src, nullptr);
  SDL_SetRenderTarget(sdl_, previous);
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  return {target, newTextureSerial()};
}

// Copies the current frame draws stay, even over the budget: it still needs them.
void ScaledTextures::evictOver(uint64_t frame) {
  while (bytes_ > budget_ && !ages_.empty()) {
    auto it = entries_.find(ages_.back());
    if (it->second.lastDrawn >= frame) return;
    erase(it);
  }
}

void ScaledTextures::releaseUndrawnSince(uint64_t frame) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (it->second.lastDrawn < frame) erase(it);
    it = next;
  }
}

void ScaledTextures::erase(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
  SDL_DestroyTexture(it->second.texture.texture);
  bytes_ -= it->second.bytes;
  ages_.erase(it->second.age);
  entries_.erase(it);
}

void ScaledTextures::clear() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture.texture);
  entries_.clear();
  ages_.clear();
  bytes_ = 0;
}

}  // namespace engine
