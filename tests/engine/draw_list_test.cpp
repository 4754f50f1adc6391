/*
 * Checks how two frames' lists of draw commands are turned into the area to redraw, and which
 * commands need no drawing. addDifferences() compares an old list with a new one and adds the
 * bounds of what changed to a DamageRegion, addTouchedMeshes() then widens that region over meshes
 * it cuts, and findHidden() marks commands covered by a later opaque one. Since DamageRegion
 * merges rects that are close, the tests place their commands far apart wherever they count rects.
 */
#include "engine/draw_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

const SDL_Rect OUTPUT{0, 0, 400, 800};

// A copy of texture `serial` at (x, y), 10 x 10 pixels.
DrawCommand copyAt(uint64_t serial, int x, int y, bool opaque = false) {
  DrawCommand c;
  c.texture.serial = serial;
  c.src = {0, 0, 10, 10};
  c.dst = {static_cast<float>(x), static_cast<float>(y), 10, 10};
  c.bounds = {x, y, 10, 10};
  c.opaque = opaque;
  return c;
}

// Order matters: commands are drawn in the order they are added, so later ones lie on top.
DrawList listOf(const std::vector<DrawCommand>& commands) {
  DrawList list;
  for (const DrawCommand& c : commands) list.add(c);
  return list;
}

std::vector<SDL_Rect> differences(const DrawList& before, const DrawList& after) {
  DamageRegion damage(OUTPUT);
  addDifferences(before, after, damage);
  return damage.rects();
}

// A mesh (a nine-slice's triangles) that the damage cuts into is drawn whole,
// and so is one a grown rect then reaches; a mesh the damage misses stays out.
TEST(DrawList, DamageThatTouchesAMeshGrowsOverAllOfIt) {
  // No triangles are given, because growing the damage goes by the bounds.
  auto meshAt = [](int x, int y, int w, int h) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Mesh;
    c.bounds = {x, y, w, h};
    return c;
  };
  const DrawList list = listOf({meshAt(50, 200, 300, 250), meshAt(40, 440, 100, 100), meshAt(0, 700, 50, 50)});
  DamageRegion damage(OUTPUT);
  // Spans y 380 to 400, inside the first mesh but short of the second, which starts at 440. Only
  // after growing over the first, down to 450, does the region reach the second, so one pass
  // against the original rect would not do. The result must cover x 40 to 350 and y 200 to 540.
  damage.add({100, 380, 40, 20});
  addTouchedMeshes(list, damage);
  ASSERT_EQ(damage.rects().size(), 1u);
  const SDL_Rect& rect = damage.rects()[0];
  EXPECT_TRUE(contains(rect, {50, 200, 300, 250})) << "the panel the damage cut into";
  EXPECT_TRUE(contains(rect, {40, 440, 100, 100})) << "the mesh the grown rect reached";
  EXPECT_FALSE(SDL_HasIntersection(&rect, &list.commands()[2].bounds)) << "a mesh far away";
}

TEST(DrawList, TheSameListDamagesNothing) {
  const DrawList a = listOf({copyAt(1, 0, 0), copyAt(2, 100, 100), copyAt(3, 300, 600)});
  const DrawList b = listOf({copyAt(1, 0, 0), copyAt(2, 100, 100), copyAt(3, 300, 600)});
  EXPECT_TRUE(differences(a, b).empty());
}

TEST(DrawList, AMovedCommandDamagesWhereItWasAndWhereItIs) {
  const DrawList a = listOf({copyAt(1, 0, 0), copyAt(2, 100, 100), copyAt(3, 300, 600)});
  const DrawList b = listOf({copyAt(1, 0, 0), copyAt(2, 104, 100), copyAt(3, 300, 600)});
  auto rects = differences(a, b);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].x, 100);
  // The old place spans 100 to 110 and the new one 104 to 114; merged they run from 100 to 114.
  EXPECT_EQ(rects[0].w, 14);
}

TEST(DrawList, ChangesAtBothEndsLeaveTheUnchangedMiddleAlone) {
  const DrawList a = listOf({copyAt(1, 0, 0), copyAt(2, 200, 400), copyAt(3, 380, 780)});
  // The first and last commands change texture in opposite corners, so one rect around both would
  // also cover the middle command.
  const DrawList b = listOf({copyAt(9, 0, 0), copyAt(2, 200, 400), copyAt(8, 380, 780)});
  auto rects = differences(a, b);
  ASSERT_EQ(rects.size(), 2u);
  for (const SDL_Rect& r : rects) EXPECT_FALSE(SDL_HasIntersection(&r, &a.commands()[1].bounds)) << r.x;
}

TEST(DrawList, AnAddedCommandDamagesItsRect) {
  const DrawList a = listOf({copyAt(1, 0, 0), copyAt(3, 300, 600)});
  const DrawList b = listOf({copyAt(1, 0, 0), copyAt(2, 100, 100), copyAt(3, 300, 600)});
  // The last command moves from index 1 to 2 but is itself unchanged. Comparing index by index
  // would damage its rect too and give two rects.
  auto rects = differences(a, b);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].x, 100);
  EXPECT_EQ(differences(b, a).size(), 1u) << "and a removed one too";
}

TEST(DrawList, ANewTextureAtTheSamePlaceIsAChange) {
  DrawCommand old = copyAt(1, 50, 50), fresh = copyAt(2, 50, 50);
  // A new texture can get the address of a freed one, so equal pointers prove nothing. Here only
  // the serials, 1 and 2, tell the commands apart.
  fresh.texture.texture = old.texture.texture;  // the same address, reused
  EXPECT_EQ(differences(listOf({old}), listOf({fresh})).size(), 1u);
}

TEST(DrawList, MeshesCompareTheirTriangles) {
  const SDL_Vertex vertices[3] = {{{0, 0}, {255, 0, 0, 255}, {0, 0}},
                                  {{20, 0}, {255, 0, 0, 255}, {1, 0}},
                                  {{0, 20}, {255, 0, 0, 255}, {0, 1}}};
  SDL_Vertex moved[3] = {vertices[0], vertices[1], vertices[2]};
  // The bounds and indices stay the same in all three lists, so only a comparison of the vertices
  // can find this one-pixel change.
  moved[2].position.y = 21;
  const int indices[3] = {0, 1, 2};
  DrawCommand mesh;
  mesh.bounds = {0, 0, 22, 23};
  DrawList a, b, c;
  a.addMesh(mesh, vertices, 3, indices, 3);
  b.addMesh(mesh, vertices, 3, indices, 3);
  c.addMesh(mesh, moved, 3, indices, 3);
  EXPECT_TRUE(differences(a, b).empty());
  EXPECT_EQ(differences(a, c).size(), 1u);
}

TEST(DrawList, ACommandAnOpaqueOneCoversIsHidden) {
  const DrawList list = listOf({copyAt(1, 5, 5), copyAt(2, 100, 100), copyAt(3, 0, 0, true)});
  std::vector<bool> hidden;
  findHidden(list, hidden);
  EXPECT_FALSE(hidden[0]) << "only partly covered: the opaque rect is 10 x 10 at (0, 0)";
  EXPECT_FALSE(hidden[1]);
  EXPECT_FALSE(hidden[2]);

  DrawCommand panel = copyAt(4, 0, 0, true);
  // Covering is judged by the bounds: `dst` is still 10 x 10, yet the command at (100, 100) counts
  // as covered.
  panel.bounds = {0, 0, 200, 200};
  const DrawList covered = listOf({copyAt(1, 5, 5), copyAt(2, 100, 100), panel, copyAt(3, 50, 50)});
  // The vector still holds three flags from the first call; it must come back with one fresh flag
  // for each of the four commands.
  findHidden(covered, hidden);
  EXPECT_TRUE(hidden[0]);
  EXPECT_TRUE(hidden[1]);
  EXPECT_FALSE(hidden[2]);
  EXPECT_FALSE(hidden[3]) << "drawn after the panel";
}

}  // namespace
}  // namespace engine
