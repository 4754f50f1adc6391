#pragma once
// The window's size: --window, else the size it had when the game last
// closed (kept in the preferences), else a 9:16 window. Headless runs draw
// at the full reference size for screenshots. The level editor opens
// landscape (1600 x 900, headless 1920 x 1080) and leaves the game's size kept.
#include "game/command_line.h"

namespace engine {
class App;
}

struct WindowSize {
  int width;
  int height;
};

class WindowPrefs {
 public:
  static constexpr const char* WIDTH_KEY = "window_width";
  static constexpr const char* HEIGHT_KEY = "window_height";
  static constexpr int MIN_SIDE = 200;
  static constexpr int MAX_SIDE = 16384;

  static WindowSize choose(const CommandLine& options);
  // Keeps the window's size for the next start.
  static void remember(const engine::App& app);
};
