#pragma once
// Labels through SDL_ttf: each styled run is rendered antialiased, in white,
// at the pixel size it covers on screen, kept in a bounded cache and tinted
// when drawn, so text stays crisp at every window size and a colour change
// costs nothing.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/math.h"

struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Renderer;
class Text;

class TextRenderer {
 public:
  static constexpr size_t CACHE_LIMIT = 512;  // rendered runs kept

  explicit TextRenderer(Renderer& renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  void draw(const Text& text, float alpha);
  size_t cachedRuns() const { return runs_.size(); }

 private:
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  struct Entry {
    Rendered rendered;
    std::list<std::string>::iterator age;
  };

  TTF_Font* font(bool bold, int pixels, int outline);
  const Rendered* render(const std::string& text, bool bold, int pixels, int outline);

  Renderer& renderer_;
  bool ttfReady_ = false;
  std::map<std::tuple<bool, int, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> runs_;
  std::list<std::string> ages_;  // most recently used first
};

}  // namespace engine
