/*
 * Keeps the pixels drawn so far, forces a whole redraw with invalidate() and compares the two
 * images pixel by pixel.
 */
#include "support/damage_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render.h"

void expectDamageEqualsWholeRedraw(engine::App& app, const std::string& when) {
  engine::Renderer& renderer = app.renderer();
  const std::vector<uint32_t> drawn = renderer.readPixels();
  renderer.invalidate();
  renderer.drawFrame(app.root());
  const std::vector<uint32_t> whole = renderer.readPixels();
  ASSERT_EQ(drawn.size(), whole.size()) << when;
  const int width = static_cast<int>(renderer.outputSize().x);
  size_t differing = 0, first = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i] == whole[i]) continue;
    if (differing++ == 0) first = i;
  }
  // The index becomes a column and a row: at width 720, index 1450 is (10, 2).
  EXPECT_EQ(differing, 0u) << when << ": first at (" << first % static_cast<size_t>(width) << ", "
                           << first / static_cast<size_t>(width) << ")";
}
