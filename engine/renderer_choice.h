#pragma once
// Which renderer draws the window. A GPU's renderer where the machine has a
// real one; SDL's software renderer on the window's framebuffer where the
// only OpenGL is Mesa's emulation of it on the CPU (llvmpipe, softpipe,
// swrast): that path starts a dozen threads, delays the window and holds
// several times the memory, to draw slower than the software renderer that
// redraws only what changed.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the player asked for (--renderer).
enum class RendererMode { Auto, Software, Gpu };
// What draws.
enum class RendererKind { Software, Gpu };

// "auto", "software", "gpu"; empty for anything else.
std::optional<RendererMode> parseRendererMode(std::string_view text);
std::string rendererModeName(RendererMode mode);
std::string rendererKindName(RendererKind kind);

// Whether an OpenGL renderer string (GL_RENDERER) names a software emulation.
bool isEmulatedGl(std::string_view glRenderer);
// The renderer for a request, given the GL_RENDERER string of the
// accelerated renderer that was tried ("" when none was, or none could be
// made: then `auto` draws in software).
RendererKind chooseRenderer(RendererMode mode, std::string_view glRenderer);
// Whether the machine has a device a GPU driver could use (a DRI render node
// or an NVIDIA device). Without one, OpenGL can only be emulated, so `auto`
// need not load it to find out.
bool gpuDevicePresent();

}  // namespace engine
