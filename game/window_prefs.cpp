/*
 * Settles the window size from the first source that applies, and stores it under the same two
 * keys it is read from.
 */
#include "game/window_prefs.h"

#include "engine/app.h"
#include "engine/core/prefs.h"
#include "game/table/editor/editor_scene.h"

WindowSize WindowPrefs::choose(const CommandLine& options) {
  if (options.windowWidth && options.windowHeight) return {*options.windowWidth, *options.windowHeight};
  // The level editor is a desktop tool: the board beside its panels, landscape.
  if (options.scene == EditorScene::NAME) return options.headless ? WindowSize{1920, 1080} : WindowSize{1600, 900};
  if (options.headless) return {720, 1280};
  const engine::Prefs& prefs = engine::Prefs::global();
  const int width = prefs.getInt(WIDTH_KEY);
  const int height = prefs.getInt(HEIGHT_KEY);
  auto sane = [](int side) { return side >= MIN_SIDE && side <= MAX_SIDE; };
  // One side out of range discards both: a kept 150 x 700 opens as 405 x 720.
  if (sane(width) && sane(height)) return {width, height};
  return {405, 720};
}

void WindowPrefs::remember(const engine::App& app) {
  const engine::Vec2 size = app.windowSize();
  engine::Prefs::global().setInt(WIDTH_KEY, static_cast<int>(size.x));
  engine::Prefs::global().setInt(HEIGHT_KEY, static_cast<int>(size.y));
}
