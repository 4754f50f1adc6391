#include "engine/text_render.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render.h"
#include "engine/rich_text.h"
#include "engine/widgets.h"

namespace engine {

namespace {

// The caption outline: the panel ink, a little see-through so it reads as a soft edge.
constexpr Color OUTLINE_INK{0x22 / 255.0f, 0x31 / 255.0f, 0x3F / 255.0f, 0.85f};
constexpr size_t FONT_LIMIT = 64;  // open font instances (sizes change with the window)

// A slight edge: about 1/24 of the glyph height, 1 to 3 pixels.
int outlinePixels(int fontPixels) { return std::clamp(static_cast<int>(std::lround(fontPixels / 24.0)), 1, 3); }

// The label's rect in its own space (origin at the pivot).
LocalRect labelRect(const Text& text) {
  const Vec2 low = Vec2{0, 0} - Vec2{text.pivot().x * text.size().x, text.pivot().y * text.size().y};
  return {low, low + text.size()};
}

}  // namespace

TextRenderer::TextRenderer(Renderer& renderer, FontFiles files) : renderer_(renderer), files_(std::move(files)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) log::error(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : runs_) SDL_DestroyTexture(entry.rendered.texture.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextRenderer::font(const FontKey& key) {
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& path = key.fallback ? files_.fallback : key.bold ? files_.bold : files_.regular;
  if (!ttfReady_ || unreadable_.count(path)) return nullptr;
  TTF_Font* f = TTF_OpenFont(path.c_str(), key.pixels);
  if (!f) {
    unreadable_.insert(path);
    std::string consequence = key.fallback ? " (characters the label font lacks show as boxes)" : "";
    log::errorOnce("font:" + path, "text: cannot open font " + path + ": " + TTF_GetError() + consequence);
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // The fallback has a single weight: bold labels get it emboldened.
  if (key.fallback && key.bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  if (key.outline > 0) TTF_SetFontOutline(f, key.outline);
  fonts_[key] = f;
  return f;
}

TextRenderer::Entry* TextRenderer::render(const std::string& text, const FontKey& key) {
  std::string cacheKey = text;
  cacheKey += '\x1f';
  cacheKey += key.fallback ? 'f' : key.bold ? 'b' : 'r';
  cacheKey += std::to_string(key.pixels) + ':' + std::to_string(key.outline);
  if (auto it = runs_.find(cacheKey); it != runs_.end()) {
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return &it->second;
  }
  TTF_Font* f = font(key);
  if (!f) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    log::errorOnce("text-render:" + text, "text: cannot render \"" + text + "\": " + TTF_GetError());
    return nullptr;
  }
  Rendered rendered{renderer_.makeTexture(surface, "the text \"" + text + "\""), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!rendered.texture) return nullptr;
  // The frame being recorded may still draw the oldest run: then the cache
  // grows past its limit for a frame rather than free what it will draw.
  const uint64_t frame = renderer_.frame();
  if (runs_.size() >= CACHE_LIMIT) {
    auto oldest = runs_.find(ages_.back());
    if (oldest->second.lastDrawn < frame) forgetRun(oldest);
  }
  ages_.push_front(cacheKey);
  auto [it, inserted] = runs_.emplace(cacheKey, Entry{rendered, ages_.begin(), frame});
  return &it->second;
}

void TextRenderer::forgetRun(std::unordered_map<std::string, Entry>::iterator it) {
  layouts_.clear();
  SDL_DestroyTexture(it->second.rendered.texture.texture);
  ages_.erase(it->second.age);
  runs_.erase(it);
}

void TextRenderer::releaseUndrawnSince(uint64_t frame) {
  for (auto it = runs_.begin(); it != runs_.end();) {
    auto next = std::next(it);
    if (it->second.lastDrawn < frame) forgetRun(it);
    it = next;
  }
}

std::vector<FontRun> TextRenderer::splitByFont(const std::string& text, bool bold, int pixels) {
  TTF_Font* primary = font({false, bold, pixels, 0});
  if (!primary) return {};
  auto primaryHas = [primary](char32_t c) { return TTF_GlyphIsProvided32(primary, c) != 0; };
  // Asked only for characters the primary lacks, so plain text never opens the fallback.
  GlyphCheck fallbackHas;
  if (!unreadable_.count(files_.fallback)) {
    fallbackHas = [this, bold, pixels](char32_t c) {
      TTF_Font* fallback = font({true, bold, pixels, 0});
      return fallback && TTF_GlyphIsProvided32(fallback, c) != 0;
    };
  }
  return splitFontRuns(text, primaryHas, fallbackHas);
}

// Lays one line out in pixels: its runs side by side on the baseline of the
// tallest font in it, its width and its height.
bool TextRenderer::layLine(const Text& text, const TextLine& line, bool last, LaidLine& out) {
  struct Piece {
    std::string text;
    FontKey key;
    TTF_Font* font;
    Color color;
  };
  const float ppu = renderer_.pixelsPerUnit();
  auto toPixels = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * ppu))); };
  TTF_Font* baseFont = font({false, text.bold(), toPixels(text.fontSize()), 0});
  if (!baseFont) return false;
  std::vector<Piece> pieces;
  for (const auto& run : line.runs) {
    int px = toPixels(run.size);
    Color color = run.color ? run.color->withAlpha(run.color->a * text.color().a) : text.color();
    for (auto& part : splitByFont(run.text, text.bold(), px)) {
      FontKey key{part.fallback, text.bold(), px, 0};
      TTF_Font* f = font(key);
      if (!f) return false;
      pieces.push_back({std::move(part.text), key, f, color});
    }
  }
  int ascent = 0;
  int height = pieces.empty() ? TTF_FontLineSkip(baseFont) : 0;
  for (const auto& piece : pieces) {
    ascent = std::max(ascent, TTF_FontAscent(piece.font));
    height = std::max(height, last ? TTF_FontHeight(piece.font) : TTF_FontLineSkip(piece.font));
  }
  for (const auto& piece : pieces) {
    Entry* r = render(piece.text, piece.key);
    if (!r) continue;
    PlacedRun placed{r, nullptr, 0, out.width, static_cast<float>(ascent - TTF_FontAscent(piece.font)), piece.color};
    if (text.outline()) {
      placed.outlinePx = outlinePixels(piece.key.pixels);
      FontKey outlined = piece.key;
      outlined.outline = placed.outlinePx;
      placed.outline = render(piece.text, outlined);
    }
    out.width += static_cast<float>(r->rendered.width);
    out.runs.push_back(placed);
  }
  out.height = static_cast<float>(height);
  return true;
}

// No glyph of the label can reach the screen: its rect grown on every side by
// an em per byte of text (more than any line can run past it) and by the
// height of its lines. The map strip's labels far out of view are then never
// laid out or rendered. Size tags can make glyphs bigger than the label's
// font, so labels with them are always laid out.
bool TextRenderer::whollyOffScreen(const Text& text, const Node::WorldPlacement& place) const {
  const std::string& value = text.text();
  if (text.richText() && value.find("<size=") != std::string::npos) return false;
  const float em = text.fontSize();
  const float lines = 1 + static_cast<float>(std::count(value.begin(), value.end(), '\n'));
  const Vec2 reach{em * static_cast<float>(value.size()), 1.5f * em * lines};
  const LocalRect rect = labelRect(text);
  return renderer_.outOfView({rect.low - reach, rect.high + reach}, place);
}

const TextRenderer::Layout* TextRenderer::layout(const Text& text) {
  LayoutKey key{text.text(), text.fontSize(), renderer_.pixelsPerUnit(), text.color(),
                text.bold(), text.outline(), text.richText()};
  if (auto it = layouts_.find(&text); it != layouts_.end() && it->second.key == key) return &it->second;
  // Fonts are closed only between labels: a label's layout holds on to its fonts.
  if (fonts_.size() >= FONT_LIMIT) {
    for (auto& [fontKey, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  // Lay the lines out in pixels: each line's width, height and baseline.
  Layout laid;
  auto lines = parseRichText(text.text(), text.fontSize(), text.richText());
  for (size_t i = 0; i < lines.size(); ++i) {
    LaidLine line;
    if (!layLine(text, lines[i], i + 1 == lines.size(), line)) return nullptr;
    laid.blockHeight += line.height;
    laid.lines.push_back(std::move(line));
  }
  // Laying out may have forgotten runs (and with them every kept layout).
  if (layouts_.size() >= LAYOUT_LIMIT) layouts_.clear();
  laid.key = std::move(key);
  Layout& kept = layouts_[&text];
  kept = std::move(laid);
  return &kept;
}

void TextRenderer::draw(const Text& text, float alpha, const Node::WorldPlacement& place) {
  if (text.text().empty() || text.color().a * alpha <= 0 || whollyOffScreen(text, place)) return;
  const Layout* laid = layout(text);
  if (!laid) return;
  const float ppu = renderer_.pixelsPerUnit();
  const uint64_t frame = renderer_.frame();

  // Place the block in the node's rect: centred vertically, aligned per line.
  const LocalRect box = labelRect(text);
  for (int pass = text.outline() ? 0 : 1; pass < 2; ++pass) {
    float top = box.centre().y + laid->blockHeight / (2 * ppu);
    for (const auto& line : laid->lines) {
      float left = box.low.x;
      if (text.align() == TextAlign::Center) left = box.centre().x - line.width / (2 * ppu);
      if (text.align() == TextAlign::Right) left = box.high.x - line.width / ppu;
      for (const auto& run : line.runs) {
        const Rendered& r = run.run->rendered;
        Vec2 low{left + run.x / ppu, top - (run.y + static_cast<float>(r.height)) / ppu};
        LocalRect rect{low, low + Vec2{static_cast<float>(r.width), static_cast<float>(r.height)} / ppu};
        Color color = run.color.withAlpha(run.color.a * alpha);
        if (pass == 1) {
          run.run->lastDrawn = frame;
          renderer_.drawTexture(r.texture, nullptr, rect, place, color);
        } else if (run.outline) {
          run.outline->lastDrawn = frame;
          Vec2 grow = Vec2{1, 1} * (static_cast<float>(run.outlinePx) / ppu);
          renderer_.drawTexture(run.outline->rendered.texture, nullptr, {rect.low - grow, rect.high + grow}, place,
                                OUTLINE_INK.withAlpha(OUTLINE_INK.a * color.a));
        }
      }
      top -= line.height / ppu;
    }
  }
}

}  // namespace engine
