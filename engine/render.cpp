/*
 * Turns a tree of nodes into pixels through SDL. drawFrame walks the tree, the widgets call back
 * into the draw methods, and these place their shapes in output pixels and hand them to record or
 * recordMesh. The finished list is compared with the one in shown_, and the differing areas land
 * in damage_, which both paint and present work from, so present belongs after drawFrame and
 * before the next one. The clip stack has meaning only while a tree is being recorded. Sprites,
 * text and stretched copies hold textures of the one SDL renderer, so they have to go before it
 * does.
 */
#include "engine/render.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/resources.h"
#include "engine/scaled_textures.h"
#include "engine/sprite_decode.h"
#include "engine/widgets.h"

namespace engine {

namespace {

// Returns a reference to the pointer itself, so the constructor and destructor can assign through
// it.
Renderer*& currentRenderer() {
  static Renderer* renderer = nullptr;
  return renderer;
}

// Stretched copies kept beyond the current frame's: two screens' worth.
size_t scaledBudget(Vec2 output) { return static_cast<size_t>(output.x * output.y) * 4 * 2; }

// The GL_RENDERER string of the accelerated renderer just made (its context is current).
std::string glRendererName() {
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int GL_RENDERER = 0x1F01;
  // Looked up at run time, so nothing here links against OpenGL. When the function is not found
  // the name comes out empty.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// The GL_RENDERER string of the accelerated renderer SDL would make, tried on
// a hidden window of its own so the game's window is never made an OpenGL
// one for nothing; "" when none can be made.
std::string acceleratedRendererName() {
  SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (!window) return "";
  std::string name;
  if (SDL_Renderer* probe = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
    name = glRendererName();
    SDL_RendererInfo info{};
    // An accelerated renderer that gives no OpenGL string is named after its SDL driver instead,
    // because createForWindow takes an empty name to mean that none could be made.
    if (name.empty() && SDL_GetRendererInfo(probe, &info) == 0 && info.name) name = info.name;
    // The name was copied into a std::string, so it outlives the context that owned the driver's
    // text. The renderer goes before the window it draws to.
    SDL_DestroyRenderer(probe);
  }
  SDL_DestroyWindow(window);
  return name;
}

// SDL's software renderer on the window's own framebuffer: the native one
// (shared memory under X11), not SDL's stand-in for it drawn through OpenGL.
SDL_Renderer* softwareRendererFor(SDL_Window* window) {
  // Set before the renderer is created, since the window's framebuffer is set up from this hint.
  // Hints are process-wide, so it stays in force afterwards.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

// Needs the SDL renderer that made the texture to be alive still, which is why ~Renderer releases
// the sprites first.
SpriteInfo::~SpriteInfo() {
  if (texture.texture) SDL_DestroyTexture(texture.texture);
}

// Once built, the Renderer owns both the surface and the SDL renderer. The surface is freed here
// only when the second step fails.
std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height, bool debug, FontFiles fonts) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    log::error(std::string("render: cannot make the offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  if (!sdl) {
    log::error(std::string("render: cannot make the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(
      new Renderer(sdl, surface, nullptr, RendererKind::Software, debug, std::move(fonts)));
}

std::unique_ptr<Renderer> Renderer::openForWindow(SDL_Window* window, RendererKind kind, bool debug) {
  SDL_Renderer* sdl = nullptr;
  if (kind == RendererKind::Gpu) {
    sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) log::warning(std::string("render: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
  }
  if (!sdl) {
    // The kind changes along with the fallback, because texture format, stretched copies and
    // presenting all follow kind_ rather than the kind first asked for.
    kind = RendererKind::Software;
    sdl = softwareRendererFor(window);
  }
  if (!sdl) {
    log::error(std::string("render: cannot make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(sdl, nullptr, window, kind, debug, {}));
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window, RendererMode mode, bool debug) {
  // Only a GPU's driver can say whether it is real; where no device could
  // hold one, OpenGL is never loaded to ask.
  const bool probe = mode == RendererMode::Auto && gpuDevicePresent();
  // In a mode other than Auto, or with no GPU device, chooseRenderer gets an empty name.
  const std::string glName = probe ? acceleratedRendererName() : "";
  auto renderer = openForWindow(window, chooseRenderer(mode, glName), debug);
  if (!renderer) return nullptr;
  std::string why = "as asked";
  if (mode == RendererMode::Auto && !probe) why = "no GPU device: OpenGL would be emulated";
  if (probe) why = glName.empty() ? "no accelerated renderer" : "OpenGL renderer \"" + glName + "\"";
  // Logs the kind of the renderer really made, which differs from the chosen one when
  // openForWindow fell back to software.
  log::info("render: drawing with the " + rendererKindName(renderer->kind()) + " renderer (--renderer " +
            rendererModeName(mode) + ", " + why + ")");
  return renderer;
}

// The order matters: scaled_ must exist before updateOutputSize so that it gets its budget, and
// the text renderer comes last because it is handed this object, whose output size and scale are
// then known.
Renderer::Renderer(SDL_Renderer* sdl, SDL_Surface* surface, SDL_Window* window, RendererKind kind, bool debug,
                   FontFiles fonts)
    : sdl_(sdl), surface_(surface), window_(window), kind_(kind), debug_(debug) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  currentRenderer() = this;
  if (kind_ == RendererKind::Software) scaled_ = std::make_unique<ScaledTextures>(sdl_);
  updateOutputSize();
  text_ = std::make_unique<TextRenderer>(*this, std::move(fonts));
}

// Text, stretched copies and sprites give up their textures while sdl_ is still alive. The surface
// goes last because the software renderer draws into it. The current pointer is cleared only if it
// still points here, as a renderer made later may have taken its place.
Renderer::~Renderer() {
  text_.reset();
  scaled_.reset();
  Resources::global().releaseTextures();
  if (currentRenderer() == this) currentRenderer() = nullptr;
  SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

Renderer* Renderer::current() { return currentRenderer(); }

bool Renderer::upright(float degrees) {
  // fmod keeps the sign and leaves a value between -360 and 360, so a turn just short of full must
  // be tested too: 359.995 is 0.005 from 360 and counts as upright, while 180 does not.
  float r = std::fmod(degrees, 360.0f);
  return std::fabs(r) < 0.01f || std::fabs(std::fabs(r) - 360.0f) < 0.01f;
}

std::unique_ptr<SpriteInfo> Renderer::loadSprite(const std::string& path, Vec2 fullPixels) {
  SDL_Surface* argb = readArgb(path);
  if (!argb) return nullptr;
  // Halving gives canvas units, and the scale turns them into texels: art 400 pixels wide at scale
  // 1.5 is wanted 300 wide. The minimum of 1 keeps tiny sprites from vanishing.
  const int width = std::max(1, static_cast<int>(std::lround(fullPixels.x / 2 * spriteScale_)));
  const int height = std::max(1, static_cast<int>(std::lround(fullPixels.y / 2 * spriteScale_)));
  // A file no larger than the wanted size either way is kept as it is, leaving any enlarging to
  // the draw.
  if (width < argb->w || height < argb->h) {
    SDL_Surface* shown = resampleArea(argb, width, height);
    SDL_FreeSurface(argb);
    argb = shown;
    if (!argb) return nullptr;
  }
  auto sprite = std::make_unique<SpriteInfo>();
  // The full art size is stored even when the texture is smaller. drawNineSlice divides the two
  // widths to convert its border into texels.
  sprite->width = static_cast<int>(fullPixels.x);
  sprite->height = static_cast<int>(fullPixels.y);
  sprite->owner = this;
  // Tested after resampling, on the very pixels that become the texture. An opaque picture has no
  // transparent pixels to recolour.
  sprite->opaque = isOpaque(argb);
  if (!sprite->opaque) bleedTransparentEdges(argb);
  sprite->textureWidth = argb->w;
  sprite->textureHeight = argb->h;
  sprite->texture = makeTexture(argb, path);
  SDL_FreeSurface(argb);
  if (!sprite->texture) return nullptr;
  return sprite;
}

// The software paths keep textures streaming: a turned copy reads their pixels.
TextureHandle Renderer::makeTexture(SDL_Surface* surface, const std::string& what) {
  // Stays null if either the conversion or the creation fails, so both end in the same logged
  // error. Only the converted copy is freed here, never the caller's surface.
  SDL_Texture* texture = nullptr;
  if (kind_ == RendererKind::Gpu) {
    texture = SDL_CreateTextureFromSurface(sdl_, surface);
  } else if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
    texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
    if (texture) SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch);
    SDL_FreeSurface(argb);
  }
  if (!texture) {
    log::error("render: cannot make a texture for " + what + ": " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {texture, newTextureSerial()};
}

void Renderer::updateOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  output_ = {static_cast<float>(w), static_cast<float>(h)};
  damage_.reset({0, 0, w, h});
  invalid_ = true;
  if (scaled_) scaled_->setBudget(scaledBudget(output_));
  // 720 pixels of height give 0.5625 and 1440 give 1.125, while 2880 would give 2.25 and is held
  // at 2. Since only the height counts, a change of width alone keeps the loaded sprites.
  const float scale = std::min(pixelsPerUnit(), 2.0f);
  // Another size on screen: sprites load again at the size they now show at.
  if (scale != spriteScale_) {
    Resources::global().releaseTextures();
    if (scaled_) scaled_->clear();
  }
  spriteScale_ = scale;
}

// The y axis is turned over, as pixels count downwards. On a 1280 x 720 output the scale is
// 0.5625, so canvas (100, 200) lands at (696.25, 247.5).
Vec2 Renderer::toPixels(Vec2 canvas) const {
  float ppu = pixelsPerUnit();
  return {output_.x / 2 + canvas.x * ppu, output_.y / 2 - canvas.y * ppu};
}

// Scale comes first, then the turn about the pivot, then the move to the node's world position.
Vec2 Renderer::toPixels(const Node::WorldPlacement& place, Vec2 local) const {
  return toPixels(place.position + rotated(scaled(local, place.scale), place.rotation));
}

bool Renderer::offScreen(Vec2 centrePx, Vec2 sizePx, float rotation) const {
  Vec2 reach{std::fabs(sizePx.x) / 2, std::fabs(sizePx.y) / 2};
  if (!upright(rotation)) {
    const float radius = std::hypot(reach.x, reach.y);  // covers any turn
    reach = {radius, radius};
  }
  // A rect that only touches an edge (the pages beside the one shown) covers no pixel.
  return centrePx.x + reach.x <= 0 || centrePx.y + reach.y <= 0 || centrePx.x - reach.x >= output_.x ||
         centrePx.y - reach.y >= output_.y;
}

bool Renderer::outOfView(const LocalRect& rect, const Node::WorldPlacement& place) const {
  const Vec2 size = scaled(rect.size(), place.scale) * pixelsPerUnit();
  return offScreen(toPixels(place, rect.centre()), size, place.rotation);
}

bool Renderer::drawFrame(const Node& root) {
  // Advanced before the walk, so whatever is drawn during it is stamped with this frame's number.
  ++frame_;
  recorded_.clear();
  clips_.clear();
  root.renderTree(*this, 1.0f, nullptr);
  damage_.clear();
  // Where the output loses its pixels at every present, any change redraws it whole.
  if (invalid_) {
    damage_.addWhole();
  } else {
    // Both lists must still be in place here: shown_ holds the last frame's commands until the
    // swap below.
    addDifferences(shown_, recorded_, damage_);
    addTouchedMeshes(recorded_, damage_);
    if (!damage_.empty() && !keepsPixels()) damage_.addWhole();
  }
  // Swapped before hidden commands are sought and areas painted, since both work on the new list.
  // The old list is cleared at the start of the next frame.
  shown_.swap(recorded_);
  if (damage_.empty()) return false;
  invalid_ = false;
  findHidden(shown_, hidden_);
  for (const SDL_Rect& area : damage_.rects()) paint(area);
  ++framesDrawn_;
  return true;
}

void Renderer::present() {
  if (kind_ == RendererKind::Gpu) {
    SDL_RenderPresent(sdl_);
    return;
  }
  // SDL may queue draw calls, so they are carried out now, before the framebuffer's pixels are
  // copied to the window.
  SDL_RenderFlush(sdl_);
  if (!window_ || damage_.empty()) return;
  if (damage_.whole()) {
    SDL_UpdateWindowSurface(window_);
    return;
  }
  const auto& rects = damage_.rects();
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void Renderer::invalidate() { invalid_ = true; }

std::vector<uint32_t> Renderer::readPixels() const {
  const int w = static_cast<int>(output_.x), h = static_cast<int>(output_.y);
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Rows are packed with no padding, four bytes a pixel. A failed read returns an empty vector
  // rather than a black picture.
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) pixels.clear();
  return pixels;
}

bool Renderer::savePng(const std::string& path) {
  int w = static_cast<int>(output_.x);
  int h = static_cast<int>(output_.y);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  // The file is written only if the pixels could be read.
  bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) log::error("render: cannot write screenshot " + path + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

// frame_ also counts frames that were recorded but changed nothing, and drawImage stamps its
// sprites while recording, so a picture standing still on screen counts as drawn.
void Renderer::releaseUndrawn() {
  Resources::global().releaseSpritesUndrawnSince(this, frame_);
  text_->releaseUndrawnSince(frame_);
  if (scaled_) scaled_->releaseUndrawnSince(frame_);
}

// Narrows its own copy of reach, first by the innermost clip and then by the output. With no clip
// on a 100 x 100 output, a reach of {-10, 0, 50, 20} gives bounds {0, 0, 40, 20}. The command
// keeps the clip rect itself, not the narrowed one.
bool Renderer::clipToOutput(DrawCommand& command, SDL_Rect reach) const {
  const SDL_Rect output{0, 0, static_cast<int>(output_.x), static_cast<int>(output_.y)};
  if (!clips_.empty()) {
    command.clipped = true;
    command.clip = clips_.back();
    if (!SDL_IntersectRect(&reach, &command.clip, &reach)) return false;
  }
  return SDL_IntersectRect(&reach, &output, &command.bounds) == SDL_TRUE;
}

void Renderer::record(DrawCommand command, SDL_Rect reach) {
  if (clipToOutput(command, reach)) recorded_.add(command);
}

void Renderer::recordMesh(DrawCommand command, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                          int indexCount) {
  // Must come before the first vertex is read. A nine-slice whose pieces all collapsed arrives
  // with no indices and is dropped here.
  if (vertexCount <= 0 || indexCount <= 0) return;
  float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
  for (int i = 1; i < vertexCount; ++i) {
    x0 = std::min(x0, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y);
    x1 = std::max(x1, vertices[i].position.x);
    y1 = std::max(y1, vertices[i].position.y);
  }
  // Rounds outwards and adds a pixel of margin at each side: x from 10.4 to 20.2 gives left 9 and
  // width 14, which is pixels 9 to 22.
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  SDL_Rect reach{left, top, static_cast<int>(std::ceil(x1)) + 2 - left, static_cast<int>(std::ceil(y1)) + 2 - top};
  if (clipToOutput(command, reach)) recorded_.addMesh(command, vertices, vertexCount, indices, indexCount);
}

void Renderer::drawTexture(const TextureHandle& texture, const int* srcRect, const LocalRect& rect,
                           const Node::WorldPlacement& place, Color color, bool opaque) {
  if (color.a <= 0) return;
  if (!texture) {
    fillRect(rect, place, color);
    return;
  }
  Vec2 centre = toPixels(place, rect.centre());
  Vec2 size = scaled(rect.size(), place.scale) * pixelsPerUnit();
  // A negative scale shows up as a negative size. It is kept as a flip, and the size is made
  // positive for the tests and the rect below.
  int flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  size = {std::fabs(size.x), std::fabs(size.y)};
  if (size.x < 0.01f || size.y < 0.01f || offScreen(centre, size, place.rotation)) return;
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(texture.texture, nullptr, nullptr, &textureWidth, &textureHeight);
  DrawCommand c;
  c.texture = texture;
  c.src = srcRect ? SDL_Rect{srcRect[0], srcRect[1], srcRect[2], srcRect[3]} : SDL_Rect{0, 0, textureWidth, textureHeight};
  c.color = toSdlColor(color);
  c.dst = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  if (upright(place.rotation) && flip == 0) {
    // Whole pixels keep unscaled text and sprites sharp under linear filtering;
    // rounding the edges (not the size) leaves no seams between nine-slice parts.
    // A picture within a pixel of its texture's size is drawn at that size:
    // the edges' rounding alone would stretch it.
    float x0 = std::round(c.dst.x), y0 = std::round(c.dst.y);
    // For x 10.4 and width 20.3 the edges round to 10 and 31, giving 21; a source 20 wide pulls
    // that back to 20. A one-pixel source likewise keeps its pixel when its edges round together,
    // while a wider one is dropped by the test below.
    float w = std::round(c.dst.x + c.dst.w) - x0, h = std::round(c.dst.y + c.dst.h) - y0;
    if (std::fabs(w - static_cast<float>(c.src.w)) <= 1) w = static_cast<float>(c.src.w);
    if (std::fabs(h - static_cast<float>(c.src.h)) <= 1) h = static_cast<float>(c.src.h);
    if (w < 1 || h < 1) return;
    c.dst = {x0, y0, w, h};
    c.kind = DrawCommand::Kind::Copy;
    // Blending an opaque picture changes nothing but costs a read per pixel.
    c.opaque = opaque && c.color.a == 255;
    record(c, {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(w), static_cast<int>(h)});
    return;
  }
  // Mirrored pictures come this way too, even without a turn, and their rect is not rounded to
  // whole pixels.
  c.kind = DrawCommand::Kind::TurnedCopy;
  c.flip = static_cast<uint8_t>(flip);
  c.angle = -place.rotation;
  // Half the diagonal covers the picture at any angle, plus two pixels of margin: 60 x 80 gives
  // 52, hence a square 105 pixels wide about the centre.
  const float radius = std::hypot(size.x, size.y) / 2 + 2;
  record(c, {static_cast<int>(std::floor(centre.x - radius)), static_cast<int>(std::floor(centre.y - radius)),
             static_cast<int>(std::ceil(2 * radius)) + 1, static_cast<int>(std::ceil(2 * radius)) + 1});
}

void Renderer::fillRect(const LocalRect& rect, const Node::WorldPlacement& place, Color color) {
  if (color.a <= 0) return;
  DrawCommand c;
  c.color = toSdlColor(color);
  if (upright(place.rotation)) {
    // Low and high can swap sides on screen, through the turned y axis or a negative scale, so the
    // edges are sorted by min and max below.
    Vec2 a = toPixels(place, rect.low);
    Vec2 b = toPixels(place, rect.high);
    c.kind = DrawCommand::Kind::Fill;
    // Each edge is rounded to a whole pixel on its own (as a copy's are), so
    // fills that share an edge meet there: truncating a corner and a size
    // left a line of a pixel between them, undimmed by a tip's dim pieces.
    const float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
    const float y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
    // A sliver whose edges round to the same pixel, such as 10.2 to 10.4, draws nothing.
    if (x1 <= x0 || y1 <= y0) return;
    c.dst = {x0, y0, x1 - x0, y1 - y0};
    c.opaque = c.color.a == 255;
    record(c, {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)});
    return;
  }
  // A turned rect becomes two triangles sharing the diagonal from low to high. It has no texture,
  // so its texture coordinates stay zero.
  Vec2 corners[4] = {rect.low, {rect.high.x, rect.low.y}, rect.high, {rect.low.x, rect.high.y}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = toPixels(place, corners[i]);
    vertices[i] = {{p.x, p.y}, c.color, {0, 0}};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  recordMesh(c, vertices, 4, indices, 6);
}

void Renderer::pushClip(const Node& node, const Node::WorldPlacement& place) {
  Vec2 low = Vec2{0, 0} - scaled(node.pivot(), node.size());
  Vec2 high = low + node.size();
  Vec2 corners[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
  // Starting from the far edges means the box can stretch to the output's border but never wrongly
  // into it: on an output 100 wide, a node from 150 to 200 gives 100 to 200, which still covers no
  // output pixel.
  float x0 = output_.x, y0 = output_.y, x1 = 0, y1 = 0;
  for (Vec2 c : corners) {
    Vec2 p = toPixels(place, c);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // Rounded outwards so that partly covered pixels stay inside: 10.3 to 20.6 becomes x 10 and
  // width 11.
  SDL_Rect clip{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
  clip.w = static_cast<int>(std::ceil(x1)) - clip.x;
  clip.h = static_cast<int>(std::ceil(y1)) - clip.y;
  SDL_Rect both = clip;
  // Each entry is already cut by the one beneath it, so clipToOutput needs only the top of the
  // stack. Something is pushed even when nothing is visible, to keep pushes and pops paired.
  bool visible = clip.w > 0 && clip.h > 0 && (clips_.empty() || SDL_IntersectRect(&clip, &clips_.back(), &both));
  // An empty clip still has to clip everything: one pixel outside the output.
  clips_.push_back(visible ? both : SDL_Rect{-2, -2, 1, 1});
}

void Renderer::popClip() {
  // A pop without a matching push is ignored.
  if (!clips_.empty()) clips_.pop_back();
}

void Renderer::drawText(const Text& text, float alpha, const Node::WorldPlacement& place) {
  text_->draw(text, alpha, place);
}

}  // namespace engine
