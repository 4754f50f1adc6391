#pragma once
// Labels through SDL_ttf: each styled run is rendered antialiased, in white,
// at the pixel size it covers on screen, kept in a bounded cache and tinted
// when drawn, so text stays crisp at every window size and a colour change
// costs nothing. Characters the label font lacks (Chinese captions) are drawn
// with a fallback font, side by side on one baseline. A label's layout is
// kept until its text or style changes, so a still label costs no markup
// parsing or font lookups per frame.
#include <compare>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw_list.h"
#include "engine/font_runs.h"
#include "engine/node.h"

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
  static constexpr size_t CACHE_LIMIT = 512;   // rendered runs kept
  static constexpr size_t LAYOUT_LIMIT = 2048; // label layouts kept

  explicit TextRenderer(Renderer& renderer, FontFiles files = {});
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  void draw(const Text& text, float alpha, const Node::WorldPlacement& place);
  size_t cachedRuns() const { return runs_.size(); }
  // Frees the runs no frame since `frame` drew.
  void releaseUndrawnSince(uint64_t frame);

 private:
  bool whollyOffScreen(const Text& text, const Node::WorldPlacement& place) const;
  struct Rendered {
    TextureHandle texture;
    int width = 0;
    int height = 0;
  };
  struct Entry {
    Rendered rendered;
    std::list<std::string>::iterator age;
    uint64_t lastDrawn = 0;
  };
  // One open font instance: which face, at which pixel size and outline.
  struct FontKey {
    bool fallback = false;
    bool bold = false;
    int pixels = 0;
    int outline = 0;
    auto operator<=>(const FontKey&) const = default;
  };
  // One run placed in its line, in pixels from the line's left edge and top.
  struct PlacedRun {
    Entry* run = nullptr;
    Entry* outline = nullptr;
    int outlinePx = 0;
    float x = 0, y = 0;
    Color color;
  };
  struct LaidLine {
    std::vector<PlacedRun> runs;
    float width = 0;
    float height = 0;
  };
  // What a label's layout depends on.
  struct LayoutKey {
    std::string text;
    float fontSize = 0;
    float pixelsPerUnit = 0;
    Color color;
    bool bold = false, outline = false, rich = false;
    bool operator==(const LayoutKey&) const = default;
  };
  struct Layout {
    LayoutKey key;
    std::vector<LaidLine> lines;
    float blockHeight = 0;
  };

  TTF_Font* font(const FontKey& key);
  Entry* render(const std::string& text, const FontKey& key);
  std::vector<FontRun> splitByFont(const std::string& text, bool bold, int pixels);
  bool layLine(const Text& text, const TextLine& line, bool last, LaidLine& out);
  // The label's layout, laid out now unless kept; null when a font is missing.
  const Layout* layout(const Text& text);
  void forgetRun(std::unordered_map<std::string, Entry>::iterator it);

  Renderer& renderer_;
  FontFiles files_;
  bool ttfReady_ = false;
  std::map<FontKey, TTF_Font*> fonts_;
  std::set<std::string> unreadable_;  // font files that failed to open, not tried again
  std::unordered_map<std::string, Entry> runs_;
  std::list<std::string> ages_;  // most recently used first
  // By label; a layout points into runs_, so forgetting a run forgets them all.
  std::unordered_map<const Text*, Layout> layouts_;
};

}  // namespace engine
