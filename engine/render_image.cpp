// The Image part of the renderer: solid rects, sprites, fills and nine-slices.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render.h"
#include "engine/resources.h"
#include "engine/widgets.h"

namespace engine {

namespace {

constexpr Color MISSING_SPRITE{1, 0, 1, 0.6f};  // debug mode's stand-in

LocalRect ownRect(const Node& node) {
  Vec2 low{-node.pivot().x * node.size().x, -node.pivot().y * node.size().y};
  return {low, low + node.size()};
}

// The part of the rect (and of the texture, in pixels) a linear fill shows:
// horizontal fills grow from the left, vertical ones from the bottom.
LocalRect cropRect(const LocalRect& rect, FillMethod method, float amount) {
  LocalRect out = rect;
  if (method == FillMethod::Horizontal) out.high.x = rect.low.x + rect.size().x * amount;
  if (method == FillMethod::Vertical) out.high.y = rect.low.y + rect.size().y * amount;
  return out;
}

void cropSource(int width, int height, FillMethod method, float amount, int* src) {
  src[0] = 0;
  src[1] = 0;
  src[2] = width;
  src[3] = height;
  if (method == FillMethod::Horizontal) src[2] = std::max(1, static_cast<int>(std::lround(width * amount)));
  if (method == FillMethod::Vertical) {
    src[3] = std::max(1, static_cast<int>(std::lround(height * amount)));
    src[1] = height - src[3];
  }
}

}  // namespace

void Renderer::drawImage(const Image& image, float alpha, const Node::WorldPlacement& place) {
  Color color = image.color();
  color.a *= alpha;
  float amount = image.fillAmount();
  if (color.a <= 0 || amount <= 0) return;
  const LocalRect rect = ownRect(image);
  if (image.sprite().empty()) {
    if (image.fillMethod() == FillMethod::Radial360 && amount < 1)
      drawRadial({}, amount, rect, place, color);
    else
      fillRect(cropRect(rect, image.fillMethod(), amount), place, color);
    return;
  }
  // A picture wholly off the screen (a page of the pager beside the one shown)
  // is not loaded until it comes into view: its pixels would only take memory.
  if (outOfView(rect, place)) return;
  const SpriteInfo* sprite = Resources::global().sprite(image.sprite());
  if (!sprite || !sprite->texture) {
    if (debug_) fillRect(rect, place, MISSING_SPRITE.withAlpha(MISSING_SPRITE.a * alpha));
    return;
  }
  sprite->lastDrawn = frame_;
  drawSprite(image, *sprite, rect, place, color);
}

void Renderer::drawSprite(const Image& image, const SpriteInfo& sprite, const LocalRect& rect,
                          const Node::WorldPlacement& place, Color color) {
  float amount = image.fillAmount();
  if (amount < 1 && image.fillMethod() == FillMethod::Radial360) {
    drawRadial(sprite.texture, amount, rect, place, color);
    return;
  }
  if (image.sliceBorder() > 0 && amount >= 1) {
    drawNineSlice(image, sprite, rect, place, color);
    return;
  }
  int src[4];
  cropSource(sprite.textureWidth, sprite.textureHeight, image.fillMethod(), amount, src);
  drawTexture(sprite.texture, src, cropRect(rect, image.fillMethod(), amount), place, color, sprite.opaque);
}

// Corners keep their size, edges stretch one way, the middle both ways. The
// border is in canvas units; the art is 2x, so twice that in PNG pixels.
// The nine pieces are one mesh over a 4 x 4 grid of shared vertices, so each
// piece ends exactly where the next begins (no gap, no double-blended line)
// and the texture coordinates run on across a border: filtering there blends
// texels that are neighbours in the art, as inside a piece. Upright, each grid
// line is rounded to a whole pixel once and shared by the pieces on both sides.
void Renderer::drawNineSlice(const Image& image, const SpriteInfo& sprite, const LocalRect& rect,
                             const Node::WorldPlacement& place, Color color) {
  Vec2 size = rect.size();
  float border = image.sliceBorder();
  float bx = std::min(border, std::fabs(size.x) / 2);
  float by = std::min(border, std::fabs(size.y) / 2);
  const float texels = static_cast<float>(sprite.textureWidth) / static_cast<float>(sprite.width);
  const int tw = sprite.textureWidth;
  const int th = sprite.textureHeight;
  int sx = std::min(static_cast<int>(std::lround(border * 2 * texels)), tw / 2);
  int sy = std::min(static_cast<int>(std::lround(border * 2 * texels)), th / 2);
  const int srcX[4] = {0, sx, tw - sx, tw};
  const int srcY[4] = {0, sy, th - sy, th};  // top down
  const float localX[4] = {rect.low.x, rect.low.x + bx, rect.high.x - bx, rect.high.x};
  const float localY[4] = {rect.high.y, rect.high.y - by, rect.low.y + by, rect.low.y};  // top down

  const bool snap = upright(place.rotation);
  float edgeX[4], edgeY[4];
  for (int i = 0; i < 4; ++i) {
    edgeX[i] = std::round(toPixels(place, {localX[i], localY[0]}).x);
    edgeY[i] = std::round(toPixels(place, {localX[0], localY[i]}).y);
  }
  DrawCommand command;
  command.texture = sprite.texture;
  const SDL_Color c = toSdlColor(color);
  SDL_Vertex vertices[16];
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      Vec2 p = snap ? Vec2{edgeX[col], edgeY[row]} : toPixels(place, {localX[col], localY[row]});
      SDL_FPoint uv{static_cast<float>(srcX[col]) / static_cast<float>(tw),
                    static_cast<float>(srcY[row]) / static_cast<float>(th)};
      vertices[row * 4 + col] = {{p.x, p.y}, c, uv};
    }
  }
  int indices[9 * 6];
  int count = 0;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (srcX[col + 1] <= srcX[col] || srcY[row + 1] <= srcY[row]) continue;
      if (localX[col + 1] <= localX[col] || localY[row + 1] >= localY[row]) continue;
      if (snap && (edgeX[col + 1] == edgeX[col] || edgeY[row + 1] == edgeY[row])) continue;
      const int a = row * 4 + col;
      for (int i : {a, a + 1, a + 5, a, a + 5, a + 4}) indices[count++] = i;
    }
  }
  recordMesh(command, vertices, 16, indices, count);
}

// A clockwise sweep from the bottom centre, drawn as a triangle fan over the
// rect's outline (its corners included so the fan covers the rect exactly).
void Renderer::drawRadial(const TextureHandle& texture, float amount, const LocalRect& rect,
                          const Node::WorldPlacement& place, Color color) {
  constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
  const Vec2 centre = rect.centre();
  const Vec2 half = rect.size() * 0.5f;
  if (half.x <= 0 || half.y <= 0) return;
  const float sweep = amount * 360.0f;
  auto direction = [&](float degrees) { return Vec2{-std::sin(degrees * DEG), -std::cos(degrees * DEG)}; };
  auto onOutline = [&](float degrees) {
    Vec2 d = direction(degrees);
    float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
    float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
  };
  std::vector<float> angles{0};
  for (Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
    float a = std::atan2(-corner.x * half.x, -corner.y * half.y) / DEG;
    if (a < 0) a += 360;
    if (a > 0 && a < sweep) angles.push_back(a);
  }
  std::sort(angles.begin(), angles.end());
  angles.push_back(sweep);

  SDL_Color c = toSdlColor(color);
  auto vertex = [&](Vec2 local) {
    Vec2 p = toPixels(place, local);
    float u = (local.x - rect.low.x) / rect.size().x;
    float v = (rect.high.y - local.y) / rect.size().y;
    return SDL_Vertex{{p.x, p.y}, c, {u, v}};
  };
  std::vector<SDL_Vertex> vertices{vertex(centre)};
  for (float a : angles) vertices.push_back(vertex(onOutline(a)));
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  DrawCommand command;
  command.texture = texture;
  recordMesh(command, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
             static_cast<int>(indices.size()));
}

}  // namespace engine
