/*
 * Turns a requested mode and an OpenGL renderer string into the choice between GPU and software
 * drawing. An explicit request decides by itself; in auto mode an empty string, or one that
 * contains the name of a CPU emulation, means software. The device probe stands apart from that
 * choice and looks only at device files.
 */
#include "engine/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace engine {

namespace {

std::string lowerCase(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

std::optional<RendererMode> parseRendererMode(std::string_view text) {
  if (text == "auto") return RendererMode::Auto;
  if (text == "software") return RendererMode::Software;
  if (text == "gpu") return RendererMode::Gpu;
  return std::nullopt;
}

std::string rendererModeName(RendererMode mode) {
  switch (mode) {
    case RendererMode::Auto: return "auto";
    case RendererMode::Software: return "software";
    case RendererMode::Gpu: return "gpu";
  }
  return "auto";
}

std::string rendererKindName(RendererKind kind) { return kind == RendererKind::Gpu ? "gpu" : "software"; }

bool isEmulatedGl(std::string_view glRenderer) {
  const std::string name = lowerCase(glRenderer);
  for (const char* emulation : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (name.find(emulation) != std::string::npos) return true;
  return false;
}

RendererKind chooseRenderer(RendererMode mode, std::string_view glRenderer) {
  if (mode == RendererMode::Software) return RendererKind::Software;
  if (mode == RendererMode::Gpu) return RendererKind::Gpu;
  if (glRenderer.empty() || isEmulatedGl(glRenderer)) return RendererKind::Software;
  return RendererKind::Gpu;
}

bool gpuDevicePresent() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // With the error code, a missing /dev/dri gives an empty range instead of an exception, and the
  // NVIDIA files are still checked.
  for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return fs::exists("/dev/nvidia0", ec) || fs::exists("/dev/nvidiactl", ec);
}

}  // namespace engine
