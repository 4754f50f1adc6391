/*
 * Holds a frame's drawing commands and works out which pixels need drawing again. Mesh commands
 * store offsets into vertex and index arrays shared by the whole list, so a mesh can be read only
 * through the list it was added to. addDifferences() turns two lists into damage,
 * addTouchedMeshes() widens that damage to whole meshes, and findHidden() walks one list backwards
 * to find commands covered by later opaque ones.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {

namespace {

// Opaque rects kept while looking for hidden commands: the biggest few do the work.
constexpr size_t OPAQUE_COVERS = 4;

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameFRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && sameColor(a.color, b.color) &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

}  // namespace

uint64_t newTextureSerial() {
  // Counting starts at 1, so no texture shares the 0 of a default TextureHandle.
  static std::atomic<uint64_t> next{1};
  return next++;
}

SDL_Color toSdlColor(Color c) {
  // Clamping first keeps the cast in range, and the added half rounds: 0.5 gives 127.5 + 0.5 =
  // 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void DrawList::clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::addMesh(DrawCommand command, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) {
  command.kind = DrawCommand::Kind::Mesh;
  // Offsets rather than pointers, since growing the arrays may move them. The indices are copied
  // unshifted, so equal meshes compare equal wherever they sit in their lists.
  command.firstVertex = static_cast<uint32_t>(vertices_.size());
  command.vertexCount = static_cast<uint32_t>(vertexCount);
  command.firstIndex = static_cast<uint32_t>(indices_.size());
  command.indexCount = static_cast<uint32_t>(indexCount);
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  indices_.insert(indices_.end(), indices, indices + indexCount);
  commands_.push_back(command);
}

void DrawList::swap(DrawList& other) noexcept {
  commands_.swap(other.commands_);
  vertices_.swap(other.vertices_);
  indices_.swap(other.indices_);
}

bool sameCommand(const DrawList& a, const DrawCommand& ca, const DrawList& b, const DrawCommand& cb) {
  // firstVertex and firstIndex are left out on purpose: a mesh may move within the arrays without
  // changing on screen. The clip counts only when it is in use.
  if (ca.kind != cb.kind || ca.opaque != cb.opaque || ca.flip != cb.flip || !sameColor(ca.color, cb.color) ||
      ca.texture.serial != cb.texture.serial || !sameRect(ca.src, cb.src) || !sameFRect(ca.dst, cb.dst) ||
      ca.angle != cb.angle || ca.clipped != cb.clipped || !sameRect(ca.bounds, cb.bounds) ||
      (ca.clipped && !sameRect(ca.clip, cb.clip)) || ca.vertexCount != cb.vertexCount ||
      ca.indexCount != cb.indexCount)
    return false;
  if (ca.kind != DrawCommand::Kind::Mesh) return true;
  const SDL_Vertex* va = a.vertices(ca);
  const SDL_Vertex* vb = b.vertices(cb);
  for (uint32_t i = 0; i < ca.vertexCount; ++i)
    if (!sameVertex(va[i], vb[i])) return false;
  // The counts were found equal above, so both ranges have this size.
  return std::memcmp(a.indices(ca), b.indices(cb), ca.indexCount * sizeof(int)) == 0;
}

void addDifferences(const DrawList& before, const DrawList& after, DamageRegion& damage) {
  const auto& old = before.commands();
  const auto& now = after.commands();
  size_t start = 0;
  while (start < old.size() && start < now.size() && sameCommand(before, old[start], after, now[start])) ++start;
  size_t oldEnd = old.size(), nowEnd = now.size();
  // Stopping at start keeps a command from being matched twice: for old A A and new A, start is 1
  // and the second old A stays as damage.
  while (oldEnd > start && nowEnd > start && sameCommand(before, old[oldEnd - 1], after, now[nowEnd - 1])) {
    --oldEnd;
    --nowEnd;
  }
  // With A B C D becoming A X C Y, the middle is three commands on both sides; C matches its
  // partner and adds nothing.
  if (oldEnd - start == nowEnd - start) {
    for (size_t i = start; i < oldEnd; ++i) {
      if (sameCommand(before, old[i], after, now[i])) continue;
      // The old bounds need what lay there erased, the new ones need the command drawn.
      damage.add(old[i].bounds);
      damage.add(now[i].bounds);
    }
    return;
  }
  // An insertion stays cheap: A B C becoming A X B C leaves no old commands and only X as new.
  for (size_t i = start; i < oldEnd; ++i) damage.add(old[i].bounds);
  for (size_t i = start; i < nowEnd; ++i) damage.add(now[i].bounds);
}

void addTouchedMeshes(const DrawList& list, DamageRegion& damage) {
  // Each pass can only merge rects, so a few passes reach every mesh the damage touches.
  constexpr int PASSES = 4;
  for (int pass = 0; pass < PASSES && !damage.whole(); ++pass) {
    bool grew = false;
    for (const DrawCommand& c : list.commands()) {
      if (c.kind != DrawCommand::Kind::Mesh) continue;
      bool touched = false, inside = false;
      for (const SDL_Rect& rect : damage.rects()) {
        touched = touched || SDL_HasIntersection(&rect, &c.bounds) == SDL_TRUE;
        inside = inside || contains(rect, c.bounds);
      }
      // A mesh wholly inside one rect is already drawn in full; two rects that only cover it
      // together do not count.
      if (!touched || inside) continue;
      // Must stay outside the loop over rects(), because add() can change the vector being walked.
      damage.add(c.bounds);
      grew = true;
    }
    if (!grew) return;
  }
}

void findHidden(const DrawList& list, std::vector<bool>& hidden) {
  const auto& commands = list.commands();
  hidden.assign(commands.size(), false);
  std::vector<SDL_Rect> covers;
  // Going from the last command to the first means covers holds only rects drawn after this one.
  for (size_t i = commands.size(); i-- > 0;) {
    const DrawCommand& c = commands[i];
    for (const SDL_Rect& cover : covers) {
      if (contains(cover, c.bounds)) {
        hidden[i] = true;
        break;
      }
    }
    // A hidden opaque command adds no cover, since the one hiding it reaches at least as far.
    if (hidden[i] || !c.opaque) continue;
    if (covers.size() < OPAQUE_COVERS) {
      covers.push_back(c.bounds);
      continue;
    }
    auto smallest = std::min_element(covers.begin(), covers.end(),
                                     [](const SDL_Rect& a, const SDL_Rect& b) { return areaOf(a) < areaOf(b); });
    // Dropping a smaller cover can only miss a hidden command, not mark a wrong one.
    if (areaOf(*smallest) < areaOf(c.bounds)) *smallest = c.bounds;
  }
}

}  // namespace engine
