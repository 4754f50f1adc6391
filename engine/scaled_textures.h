#pragma once
// Pictures the software renderer draws at another size than their texture's,
// stretched once (linearly filtered) into a texture of that size and kept
// while they are drawn. The textures must be streaming ARGB8888 ones: their
// texels are read and written directly. The copy to the screen is then unscaled: SDL's
// software renderer stretches a clipped copy from a clipped source rect,
// which samples other texels than the unclipped copy, and it stretches
// blended pictures through two temporary surfaces on every draw. A node that
// is tweened in size takes a few whole-pixel sizes, each stretched once.
#include <SDL_rect.h>

#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/draw_list.h"

struct SDL_Renderer;

namespace engine {

class ScaledTextures {
 public:
  explicit ScaledTextures(SDL_Renderer* sdl);
  ~ScaledTextures();
  ScaledTextures(const ScaledTextures&) = delete;
  ScaledTextures& operator=(const ScaledTextures&) = delete;

  // Keeps at most this many bytes of copies not drawn in the current frame.
  void setBudget(size_t bytes) { budget_ = bytes; }
  // `src` of the texture stretched to width x height (made now if needed),
  // marked as drawn in `frame`; empty when it cannot be made.
  TextureHandle get(const TextureHandle& texture, const SDL_Rect& src, int width, int height, uint64_t frame);
  // Frees the copies not drawn since `frame`.
  void releaseUndrawnSince(uint64_t frame);
  void clear();
  size_t bytes() const { return bytes_; }
  size_t count() const { return entries_.size(); }

 private:
  struct Key {
    uint64_t serial;
    int x, y, w, h, width, height;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    TextureHandle texture;
    size_t bytes = 0;
    uint64_t lastDrawn = 0;
    std::list<Key>::iterator age;
  };
  TextureHandle stretch(const TextureHandle& texture, const SDL_Rect& src, int width, int height);
  void evictOver(uint64_t frame);
  void erase(std::unordered_map<Key, Entry, KeyHash>::iterator it);

  SDL_Renderer* sdl_;
  size_t budget_ = 8u << 20;
  size_t bytes_ = 0;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::list<Key> ages_;  // most recently drawn first
};

}  // namespace engine
