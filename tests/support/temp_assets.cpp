/*
 * Gives each instance its own directory under the system temp folder and deletes it, with
 * everything in it, on destruction. The writers join a relative path onto that root, create
 * missing parent folders and return the full path for the test to use. Plain content goes out byte
 * for byte, while images are painted on an SDL surface and saved through SDL_image.
 */
#include "support/temp_assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

TempAssets::TempAssets() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running side by side, the counter separates instances
  // within one program.
  fs::path dir = fs::temp_directory_path() /
                 ("patience-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  root_ = dir.string();
}

TempAssets::~TempAssets() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(root_, ec);
}

std::string TempAssets::write(const std::string& relativePath, const std::string& bytes) {
  fs::path full = fs::path(root_) / relativePath;
  fs::create_directories(full.parent_path());
  std::ofstream(full, std::ios::binary) << bytes;
  return full.string();
}

std::string TempAssets::writePng(const std::string& relativePath, int width, int height, engine::Color color) {
  return writeFramedPng(relativePath, width, height, 0, color, color);
}

std::string TempAssets::writeFramedPng(const std::string& relativePath, int width, int height, int border,
                                       engine::Color frame, engine::Color fill) {
  fs::path full = fs::path(root_) / relativePath;
  fs::create_directories(full.parent_path());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  auto map = [&](engine::Color c) {
    // Scales 0..1 to 0..255, rounding to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    auto channel = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    return SDL_MapRGBA(surface->format, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
  };
  SDL_FillRect(surface, nullptr, map(frame));
  // With border 0 the inner rectangle covers the whole surface, which is how writePng gets one
  // plain colour.
  SDL_Rect inner{border, border, width - 2 * border, height - 2 * border};
  SDL_FillRect(surface, &inner, map(fill));
  IMG_SavePNG(surface, full.string().c_str());
  SDL_FreeSurface(surface);
  return full.string();
}
