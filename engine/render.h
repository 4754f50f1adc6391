#pragma once
// Drawing through an SDL renderer: a window's accelerated one, or a software
// renderer on an offscreen ARGB surface when headless. Nodes are drawn at their
// world placement; canvas units (origin at the centre, y up) become pixels with
// one uniform scale, output height / 1280, so the canvas always fills the
// height and its width follows the window.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/node.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Image;
class Text;
class TextRenderer;

// A sprite's texture in the renderer that loaded it and its size in PNG pixels
// (the art is drawn at 2x, so its size in canvas units is half of that).
struct SpriteInfo {
  SpriteInfo() = default;
  ~SpriteInfo();
  SpriteInfo(const SpriteInfo&) = delete;
  SpriteInfo& operator=(const SpriteInfo&) = delete;

  SDL_Texture* texture = nullptr;
  int width = 0;   // PNG pixels
  int height = 0;
  // The texture may be stored at half the PNG's size: at one pixel per canvas
  // unit or less the 2x art is filtered down once at load, so most draws need
  // no scaling (the software renderer's is slow) and none shrinks it more than
  // bilinear filtering handles cleanly.
  int textureWidth = 0;
  int textureHeight = 0;
  bool opaque = false;  // no transparent pixel: drawn without blending when not faded
  const void* owner = nullptr;  // the Renderer whose texture this is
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
  static std::unique_ptr<Renderer> createHeadless(int width, int height, bool debug);
  static std::unique_ptr<Renderer> createForWindow(SDL_Window* window, bool debug);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer textures are made for (the running app's), or null.
  static Renderer* current();

  // Loads a PNG into a texture: fully transparent pixels take their
  // neighbours' colour so linear filtering leaves no dark fringe. Null when
  // the file cannot be read.
  std::unique_ptr<SpriteInfo> loadSprite(const std::string& path);
  // Loads the art drawn at half size (one pixel per canvas unit) as it is;
  // `fullPixels` is the size of the 2x drawing it stands for.
  std::unique_ptr<SpriteInfo> loadHalfSizeSprite(const std::string& path, Vec2 fullPixels);
  // At one pixel per canvas unit or less sprites are kept at half size.
  bool halvesSprites() const { return halveSprites_; }

  // Re-reads the output size (the window was resized).
  void updateOutputSize();
  Vec2 outputSize() const { return output_; }  // pixels
  float pixelsPerUnit() const { return output_.y / 1280.0f; }
  Vec2 toPixels(Vec2 canvas) const;

  // One frame: clear, draw the tree, show it (windowed).
  void beginFrame();
  void drawTree(const Node& root);
  void present();
  // Writes what was drawn last to a PNG; false (logged) on failure.
  bool savePng(const std::string& path);

  // ----- called by the widgets while the tree is drawn
  void drawImage(const Image& image, float alpha);
  void drawText(const Text& text, float alpha);
  // Clips everything drawn until popClip() to the node's rect (its bounding
  // box on screen, intersected with the clip already in force).
  void pushClip(const Node& node);
  void popClip();

  // Whether a rect in a node's own space lies wholly outside the output.
  bool outOfView(const LocalRect& rect, const Node::WorldPlacement& place) const;

  // ----- building blocks (text layout, nine-slice): a texture (or a solid
  // colour when null) over a rect in the node's own space.
  void drawTexture(SDL_Texture* texture, const int* srcRect, const LocalRect& rect,
                   const Node::WorldPlacement& place, Color color, bool opaque = false);
  void fillRect(const LocalRect& rect, const Node::WorldPlacement& place, Color color);

  SDL_Renderer* sdl() const { return sdl_; }
  const TextRenderer& textRenderer() const { return *text_; }
  bool debug() const { return debug_; }

 private:
  Renderer(SDL_Renderer* sdl, SDL_Surface* surface, bool debug);
  // Whether a rotation is a whole turn (drawn axis-aligned, on whole pixels).
  static bool upright(float degrees);
  Vec2 toPixels(const Node::WorldPlacement& place, Vec2 local) const;
  // Wholly outside the output: a rect of `sizePx` about `centrePx`, turned by `rotation`.
  bool offScreen(Vec2 centrePx, Vec2 sizePx, float rotation) const;
  // Takes `argb` (null: nothing to make) into a texture standing for `fullPixels` of 2x art.
  std::unique_ptr<SpriteInfo> makeSprite(SDL_Surface* argb, Vec2 fullPixels, const std::string& path);
  void drawSprite(const Image& image, const SpriteInfo& sprite, const LocalRect& rect,
                  const Node::WorldPlacement& place, Color color);
  void drawNineSlice(const Image& image, const SpriteInfo& sprite, const LocalRect& rect,
                     const Node::WorldPlacement& place, Color color);
  void drawRadial(SDL_Texture* texture, float amount, const LocalRect& rect,
                  const Node::WorldPlacement& place, Color color);

  SDL_Renderer* sdl_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target, owned
  bool halveSprites_ = false;
  Vec2 output_{};
  bool debug_ = false;
  std::vector<SDL_Rect> clips_;  // pushed clips, innermost last
  std::unique_ptr<TextRenderer> text_;
};

}  // namespace engine
