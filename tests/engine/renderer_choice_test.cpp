/*
 * Checks which renderer is chosen from a mode and the GL renderer string, and that mode names
 * survive a round trip. The functions under test take plain values, so no window or GL context is
 * needed here.
 */
#include "engine/renderer_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(RendererChoice, AutoTakesTheSoftwareFramebufferUnderAnEmulatedGl) {
  struct Case {
    RendererMode mode;
    const char* glRenderer;
    RendererKind chosen;
  };
  // The Radeon row contains "LLVM 15.0.6" yet must stay on the GPU, so matching on "LLVM" alone
  // would break it, while "LLVMPIPE" shows that case is ignored. The last two rows show that an
  // explicit mode wins over the string.
  const Case cases[] = {
      {RendererMode::Auto, "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Software},
      {RendererMode::Auto, "softpipe", RendererKind::Software},
      {RendererMode::Auto, "Mesa X11 swrast", RendererKind::Software},
      {RendererMode::Auto, "Software Rasterizer", RendererKind::Software},
      {RendererMode::Auto, "LLVMPIPE", RendererKind::Software},
      {RendererMode::Auto, "", RendererKind::Software},  // no accelerated renderer at all
      {RendererMode::Auto, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", RendererKind::Gpu},
      {RendererMode::Auto, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RendererKind::Gpu},
      {RendererMode::Auto, "NVIDIA GeForce GTX 1650/PCIe/SSE2", RendererKind::Gpu},
      {RendererMode::Auto, "virgl (Intel(R) Iris(R) Xe Graphics)", RendererKind::Gpu},
      {RendererMode::Software, "NVIDIA GeForce GTX 1650/PCIe/SSE2", RendererKind::Software},
      {RendererMode::Gpu, "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Gpu},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chooseRenderer(c.mode, c.glRenderer), c.chosen) << rendererModeName(c.mode) << " \"" << c.glRenderer << "\"";
}

TEST(RendererChoice, ModesParseByTheirNames) {
  for (RendererMode mode : {RendererMode::Auto, RendererMode::Software, RendererMode::Gpu})
    EXPECT_EQ(parseRendererMode(rendererModeName(mode)), mode);
  // An unknown name gives an empty optional rather than falling back to a mode; a near miss such
  // as "soft" counts as unknown.
  for (const char* bad : {"", "GPU", "opengl", "soft"}) EXPECT_FALSE(parseRendererMode(bad).has_value()) << bad;
}

}  // namespace
}  // namespace engine
