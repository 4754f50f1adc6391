#include "engine/text_render.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/rich_text.h"
#include "engine/widgets.h"

namespace engine {

namespace {

constexpr const char* REGULAR_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// The caption outline: the panel ink, a little see-through so it reads as a soft edge.
constexpr Color OUTLINE_INK{0x22 / 255.0f, 0x31 / 255.0f, 0x3F / 255.0f, 0.85f};
constexpr size_t FONT_LIMIT = 64;  // open font instances (sizes change with the window)

// A slight edge: about 1/24 of the glyph height, 1 to 3 pixels.
int outlinePixels(int fontPixels) { return std::clamp(static_cast<int>(std::lround(fontPixels / 24.0)), 1, 3); }

// One run placed in its line, in pixels from the line's left edge and top.
struct PlacedRun {
  SDL_Texture* texture;
  int width, height;
  SDL_Texture* outline;
  int outlinePx;
  float x, y;
  Color color;
};

}  // namespace

TextRenderer::TextRenderer(Renderer& renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) log::error(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : runs_) SDL_DestroyTexture(entry.rendered.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextRenderer::font(bool bold, int pixels, int outline) {
  auto key = std::make_tuple(bold, pixels, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (!ttfReady_) return nullptr;
  if (fonts_.size() >= FONT_LIMIT) {
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  const char* path = bold ? BOLD_FONT : REGULAR_FONT;
  TTF_Font* f = TTF_OpenFont(path, pixels);
  if (!f) {
    log::errorOnce(std::string("font:") + path, std::string("text: cannot open font ") + path + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  fonts_[key] = f;
  return f;
}

const TextRenderer::Rendered* TextRenderer::render(const std::string& text, bool bold, int pixels, int outline) {
  std::string key = text;
  key += '\x1f';
  key += bold ? 'b' : 'r';
  key += std::to_string(pixels) + ':' + std::to_string(outline);
  if (auto it = runs_.find(key); it != runs_.end()) {
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return &it->second.rendered;
  }
  TTF_Font* f = font(bold, pixels, outline);
  if (!f) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    log::errorOnce("text-render:" + text, "text: cannot render \"" + text + "\": " + TTF_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.sdl(), surface);
  Rendered rendered{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (runs_.size() >= CACHE_LIMIT) {
    auto oldest = runs_.find(ages_.back());
    SDL_DestroyTexture(oldest->second.rendered.texture);
    runs_.erase(oldest);
    ages_.pop_back();
  }
  ages_.push_front(key);
  auto [it, inserted] = runs_.emplace(key, Entry{rendered, ages_.begin()});
  return &it->second.rendered;
}

void TextRenderer::draw(const Text& text, float alpha) {
  Color base = text.color();
  if (text.text().empty() || base.a * alpha <= 0) return;
  const float ppu = renderer_.pixelsPerUnit();
  auto toPixels = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * ppu))); };

  // Lay the lines out in pixels first: each line's width, height and baseline.
  struct LaidLine {
    std::vector<PlacedRun> runs;
    float width = 0;
    float height = 0;
  };
  std::vector<LaidLine> laid;
  float blockHeight = 0;
  auto lines = parseRichText(text.text(), text.fontSize(), text.richText());
  for (size_t i = 0; i < lines.size(); ++i) {
    LaidLine line;
    int ascent = 0;
    int height = 0;
    TTF_Font* baseFont = font(text.bold(), toPixels(text.fontSize()), 0);
    if (!baseFont) return;
    if (lines[i].runs.empty()) height = TTF_FontLineSkip(baseFont);
    for (const auto& run : lines[i].runs) {
      int px = toPixels(run.size);
      TTF_Font* f = font(text.bold(), px, 0);
      if (!f) return;
      ascent = std::max(ascent, TTF_FontAscent(f));
      height = std::max(height, i + 1 < lines.size() ? TTF_FontLineSkip(f) : TTF_FontHeight(f));
    }
    for (const auto& run : lines[i].runs) {
      int px = toPixels(run.size);
      const Rendered* r = render(run.text, text.bold(), px, 0);
      if (!r) continue;
      PlacedRun placed{r->texture, r->width, r->height, nullptr, 0, line.width,
                       static_cast<float>(ascent - TTF_FontAscent(font(text.bold(), px, 0))), Color{}};
      Color c = run.color ? run.color->withAlpha(run.color->a * base.a) : base;
      placed.color = c.withAlpha(c.a * alpha);
      if (text.outline()) {
        placed.outlinePx = outlinePixels(px);
        const Rendered* o = render(run.text, text.bold(), px, placed.outlinePx);
        if (o) placed.outline = o->texture;
      }
      line.width += static_cast<float>(r->width);
      line.runs.push_back(placed);
    }
    line.height = static_cast<float>(height);
    blockHeight += line.height;
    laid.push_back(std::move(line));
  }

  // Then place the block in the node's rect: centred vertically, aligned per line.
  LocalRect box{Vec2{0, 0} - Vec2{text.pivot().x * text.size().x, text.pivot().y * text.size().y}, {}};
  box.high = box.low + text.size();
  const Node::WorldPlacement place = text.worldPlacement();
  for (int pass = text.outline() ? 0 : 1; pass < 2; ++pass) {
    float top = box.centre().y + blockHeight / (2 * ppu);
    for (const auto& line : laid) {
      float left = box.low.x;
      if (text.align() == TextAlign::Center) left = box.centre().x - line.width / (2 * ppu);
      if (text.align() == TextAlign::Right) left = box.high.x - line.width / ppu;
      for (const auto& run : line.runs) {
        Vec2 low{left + run.x / ppu, top - (run.y + static_cast<float>(run.height)) / ppu};
        LocalRect rect{low, low + Vec2{static_cast<float>(run.width), static_cast<float>(run.height)} / ppu};
        if (pass == 1) {
          renderer_.drawTexture(run.texture, nullptr, rect, place, run.color);
        } else if (run.outline) {
          Vec2 grow = Vec2{1, 1} * (static_cast<float>(run.outlinePx) / ppu);
          renderer_.drawTexture(run.outline, nullptr, {rect.low - grow, rect.high + grow}, place,
                                OUTLINE_INK.withAlpha(OUTLINE_INK.a * run.color.a));
        }
      }
      top -= line.height / ppu;
    }
  }
}

}  // namespace engine
