#pragma once
// Drawing through an SDL renderer: a window's accelerated one, SDL's software
// renderer on the window's own framebuffer, or a software renderer on an
// offscreen ARGB surface when headless. Nodes are drawn at their world
// placement; canvas units (origin at the centre, y up) become pixels with one
// uniform scale, output height / 1280, so the canvas always fills the height
// and its width follows the window.
//
// A frame is first recorded as a list of commands and compared with the last
// frame's: an unchanged list draws nothing, and where the output keeps its
// pixels between frames (the software paths) only the damaged rects are drawn
// again and shown. Every copy the software paths draw is unscaled (a picture
// drawn at another size is stretched once into a texture of that size), so a
// command clipped to a damaged rect sets exactly the pixels it sets unclipped
// and a partly redrawn frame equals a whole one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/damage_region.h"
#include "engine/draw_list.h"
#include "engine/node.h"
#include "engine/renderer_choice.h"
#include "engine/text_render.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Image;
class Text;
class ScaledTextures;
struct PixelRows;

// A sprite's texture in the renderer that loaded it and its size in PNG pixels
// (the art is drawn at 2x, so its size in canvas units is half of that).
struct SpriteInfo {
  SpriteInfo() = default;
  ~SpriteInfo();
  SpriteInfo(const SpriteInfo&) = delete;
  SpriteInfo& operator=(const SpriteInfo&) = delete;

  TextureHandle texture;
  int width = 0;   // PNG pixels of the 2x art
  int height = 0;
  // The texture is decoded at the size the sprite shows on this screen (its
  // canvas size times the pixels per unit, never above the 2x art), so most
  // draws copy it unscaled and no picture is kept bigger than it is seen.
  int textureWidth = 0;
  int textureHeight = 0;
  bool opaque = false;  // no transparent pixel: drawn without blending when not faded
  const void* owner = nullptr;  // the Renderer whose texture this is
  mutable uint64_t lastDrawn = 0;  // the owner's frame that last drew it
  Vec2 size() const { return {static_cast<float>(width) / 2, static_cast<float>(height) / 2}; }
};

// A rect in a node's own space (origin at the pivot, unrotated, unscaled).
struct LocalRect {
  Vec2 low;
  Vec2 high;
  Vec2 centre() const { return (low + high) * 0.5f; }
  Vec2 size() const { return high - low; }
};

class Renderer {
 public:
  // Null (logged) when SDL cannot make the renderer.
  static std::unique_ptr<Renderer> createHeadless(int width, int height, bool debug, FontFiles fonts = {});
  // The renderer `mode` asks for (see chooseRenderer); says which in the log.
  static std::unique_ptr<Renderer> createForWindow(SDL_Window* window, RendererMode mode, bool debug);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer textures are made for (the running app's), or null.
  static Renderer* current();
  RendererKind kind() const { return kind_; }

  // Loads a sprite's PNG into a texture of the size it shows at (see
  // SpriteInfo); `fullPixels` is the size of the 2x art it stands for (the
  // file may be a smaller drawing of it). Fully transparent pixels take their
  // neighbours' colour so linear filtering leaves no dark fringe. Null when
  // the file cannot be read.
  std::unique_ptr<SpriteInfo> loadSprite(const std::string& path, Vec2 fullPixels);
  // Texels per canvas unit the sprites are decoded at: the pixels per unit, at most 2.
  float spriteScale() const { return spriteScale_; }

  // Re-reads the output size (the window was resized); the next frame is drawn whole.
  void updateOutputSize();
  Vec2 outputSize() const { return output_; }  // pixels
  float pixelsPerUnit() const { return output_.y / 1280.0f; }
  Vec2 toPixels(Vec2 canvas) const;

  // Records the tree and draws what changed since the last drawn frame;
  // false when nothing did (nothing is drawn then).
  bool drawFrame(const Node& root);
  // Shows what drawFrame drew: the damaged rects where the output keeps its pixels.
  void present();
  // The next frame is drawn whole (the window was exposed or its pixels lost).
  void invalidate();
  // The output keeps its pixels between frames, so a frame may draw only its damage.
  bool keepsPixels() const { return kind_ != RendererKind::Gpu; }
  // Frames that drew something, and what the last of them drew.
  uint64_t framesDrawn() const { return framesDrawn_; }
  const DamageRegion& lastDamage() const { return damage_; }
  // The output's pixels, ARGB8888, row after row (tests).
  std::vector<uint32_t> readPixels() const;
  // Writes what was drawn last to a PNG; false (logged) on failure.
  bool savePng(const std::string& path);
  // Frees what no frame since the last scene change drew: its sprites, text
  // runs and stretched copies load again when something shows them.
  void releaseUndrawn();

  // ----- called by the widgets while the tree is recorded, with the node's
  // world placement
  void drawImage(const Image& image, float alpha, const Node::WorldPlacement& place);
  void drawText(const Text& text, float alpha, const Node::WorldPlacement& place);
  // Clips everything drawn until popClip() to the node's rect (its bounding
  // box on screen, intersected with the clip already in force).
  void pushClip(const Node& node, const Node::WorldPlacement& place);
  void popClip();

  // Whether a rect in a node's own space lies wholly outside the output.
  bool outOfView(const LocalRect& rect, const Node::WorldPlacement& place) const;

  // ----- building blocks (text layout, nine-slice): a texture (or a solid
  // colour when empty) over a rect in the node's own space.
  void drawTexture(const TextureHandle& texture, const int* srcRect, const LocalRect& rect,
                   const Node::WorldPlacement& place, Color color, bool opaque = false);
  void fillRect(const LocalRect& rect, const Node::WorldPlacement& place, Color color);

  // A texture from a surface (which the caller still owns), blended and
  // linearly filtered; empty (logged) on failure.
  TextureHandle makeTexture(SDL_Surface* surface, const std::string& what);

  SDL_Renderer* sdl() const { return sdl_; }
  TextRenderer& textRenderer() { return *text_; }
  const TextRenderer& textRenderer() const { return *text_; }
  bool debug() const { return debug_; }
  // The frame being recorded (or last recorded), counted from 1.
  uint64_t frame() const { return frame_; }

 private:
  Renderer(SDL_Renderer* sdl, SDL_Surface* surface, SDL_Window* window, RendererKind kind, bool debug,
           FontFiles fonts);
  // The window's renderer of that kind, or the software one when no GPU renderer can be made.
  static std::unique_ptr<Renderer> openForWindow(SDL_Window* window, RendererKind kind, bool debug);
  // Whether a rotation is a whole turn (drawn axis-aligned, on whole pixels).
  static bool upright(float degrees);
  Vec2 toPixels(const Node::WorldPlacement& place, Vec2 local) const;
  // Wholly outside the output: a rect of `sizePx` about `centrePx`, turned by `rotation`.
  bool offScreen(Vec2 centrePx, Vec2 sizePx, float rotation) const;
  void drawSprite(const Image& image, const SpriteInfo& sprite, const LocalRect& rect,
                  const Node::WorldPlacement& place, Color color);
  void drawNineSlice(const Image& image, const SpriteInfo& sprite, const LocalRect& rect,
                     const Node::WorldPlacement& place, Color color);
  void drawRadial(const TextureHandle& texture, float amount, const LocalRect& rect,
                  const Node::WorldPlacement& place, Color color);
  // Gives a command whose pixels lie in `reach` the clip in force and its
  // bounds; false when it reaches no pixel of the output (it is left out).
  bool clipToOutput(DrawCommand& command, SDL_Rect reach) const;
  void record(DrawCommand command, SDL_Rect reach);
  void recordMesh(DrawCommand command, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

  // ----- replay (render_replay.cpp); `clip` lies inside the output
  void paint(const SDL_Rect& area);
  void execute(const DrawCommand& command, const SDL_Rect& clip);
  void copy(const DrawCommand& command, const SDL_Rect& clip);
  bool outputPixels(PixelRows& rows);
  // Draw into the software output themselves (see software_blit.h); false when they cannot.
  bool blitTurnedCopy(const DrawCommand& command, const SDL_Rect& clip);
  bool blitTintedCopy(const TextureHandle& texture, const SDL_Rect& src, const SDL_FRect& dst, const SDL_Color& color,
                      const SDL_Rect& clip);

  SDL_Renderer* sdl_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target, owned
  SDL_Window* window_ = nullptr;    // the window shown, if any
  RendererKind kind_ = RendererKind::Software;
  float spriteScale_ = 1;
  Vec2 output_{};
  bool debug_ = false;
  std::vector<SDL_Rect> clips_;  // pushed clips, innermost last
  DrawList recorded_;            // the frame being recorded
  DrawList shown_;               // the frame last drawn
  std::vector<bool> hidden_;     // commands of shown_ that a later opaque one covers
  DamageRegion damage_;
  bool invalid_ = true;          // the next frame is drawn whole
  uint64_t frame_ = 0;
  uint64_t framesDrawn_ = 0;
  std::unique_ptr<ScaledTextures> scaled_;  // software paths only
  std::unique_ptr<TextRenderer> text_;
};

}  // namespace engine
