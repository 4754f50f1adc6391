#pragma once
// Labels through SDL_ttf: each styled run is rendered antialiased, in white,
// at the pixel size it covers on screen, kept in a bounded cache and tinted
// when drawn, so text stays crisp at every window size and a colour change
// costs nothing. Characters the label font lacks (Chinese captions) are drawn
// with a fallback font, side by side on one baseline.
#include <compare>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/font_runs.h"
#include "engine/core/math.h"

struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Renderer;
class Text;
struct TextLine;

// The font files: the label font, its bold face, and the fallback for the
// characters those lack. A missing fallback is logged once; its characters
// then show as the label font's missing-glyph boxes.
struct FontFiles {
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::string fallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

class TextRenderer {
 public:
  static constexpr size_t CACHE_LIMIT = 512;  // rendered runs kept

  explicit TextRenderer(Renderer& renderer, FontFiles files = {});
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  void draw(const Text& text, float alpha);
  size_t cachedRuns() const { return runs_.size(); }

 private:
  bool whollyOffScreen(const Text& text) const;
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  struct Entry {
    Rendered rendered;
    std::list<std::string>::iterator age;
  };
  // One open font instance: which face, at which pixel size and outline.
  struct FontKey {
    bool fallback = false;
    bool bold = false;
    int pixels = 0;
    int outline = 0;
    auto operator<=>(const FontKey&) const = default;
  };
  struct PlacedRun;
  struct LaidLine;

  TTF_Font* font(const FontKey& key);
  const Rendered* render(const std::string& text, const FontKey& key);
  std::vector<FontRun> splitByFont(const std::string& text, bool bold, int pixels);
  bool layLine(const Text& text, const TextLine& line, bool last, LaidLine& out);

  Renderer& renderer_;
  FontFiles files_;
  bool ttfReady_ = false;
  std::map<FontKey, TTF_Font*> fonts_;
  std::set<std::string> unreadable_;  // font files that failed to open, not tried again
  std::unordered_map<std::string, Entry> runs_;
  std::list<std::string> ages_;  // most recently used first
};

}  // namespace engine
