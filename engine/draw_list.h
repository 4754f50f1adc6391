#pragma once
// A frame as a list of drawing commands. The tree is walked once into the
// list; comparing it with the last frame's list says what changed on screen
// (nothing, on a still screen), and only the damaged rects are drawn again.
// A command names its texture by a serial that is never reused, so a new
// texture made at a freed one's address never passes for the old picture.
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/damage_region.h"

namespace engine {

// A texture with its serial (see newTextureSerial).
struct TextureHandle {
  SDL_Texture* texture = nullptr;
  uint64_t serial = 0;
  explicit operator bool() const { return texture != nullptr; }
};

// A number for a texture just made, never given out again in the process.
uint64_t newTextureSerial();

// A colour as SDL's bytes, each channel rounded.
SDL_Color toSdlColor(Color c);

struct DrawCommand {
  enum class Kind : uint8_t {
    Copy,        // a texture's part into an upright whole-pixel rect
    TurnedCopy,  // a texture's part, turned and / or flipped
    Fill,        // an upright rect of one colour
    Mesh,        // triangles, with or without a texture
  };
  Kind kind = Kind::Copy;
  // The command sets every pixel of `bounds` without letting any below show.
  bool opaque = false;
  uint8_t flip = 0;  // SDL_RendererFlip of a turned copy
  SDL_Color color{255, 255, 255, 255};  // colour and alpha modulation, or the fill colour
  TextureHandle texture;
  SDL_Rect src{};    // copies: the part of the texture
  SDL_FRect dst{};   // copies and fills, in pixels
  float angle = 0;   // turned copies: degrees clockwise on screen
  uint32_t firstVertex = 0, vertexCount = 0;  // meshes: their triangles in the list
  uint32_t firstIndex = 0, indexCount = 0;
  bool clipped = false;
  SDL_Rect clip{};
  SDL_Rect bounds{};  // every pixel it may touch, inside its clip and the output
};

class DrawList {
 public:
  void clear();
  void add(DrawCommand command) { commands_.push_back(command); }
  // Adds a mesh command's triangles; `command` gets their place in the list.
  void addMesh(DrawCommand command, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const SDL_Vertex* vertices(const DrawCommand& c) const { return vertices_.data() + c.firstVertex; }
  const int* indices(const DrawCommand& c) const { return indices_.data() + c.firstIndex; }
  void swap(DrawList& other) noexcept;

 private:
  std::vector<DrawCommand> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

// Whether two commands (each of its own list) put the same pixels on screen.
bool sameCommand(const DrawList& a, const DrawCommand& ca, const DrawList& b, const DrawCommand& cb);

// Adds to `damage` the pixels where frames drawn from `before` and `after`
// can differ. The lists are compared in order: their common start and end
// are the same on screen; in between, commands are compared one to one when
// both lists have as many, and all of them are damage otherwise.
void addDifferences(const DrawList& before, const DrawList& after, DamageRegion& damage);
// Grows the damage over every mesh of `list` it touches: SDL's triangle
// rasteriser steps from the clip's edge, so a mesh drawn into part of its
// rect comes out a shade off the same mesh drawn whole.
void addTouchedMeshes(const DrawList& list, DamageRegion& damage);

// Marks which commands a later opaque command hides wholly (they need not
// be drawn): `hidden[i]` for commands()[i].
void findHidden(const DrawList& list, std::vector<bool>& hidden);

}  // namespace engine
