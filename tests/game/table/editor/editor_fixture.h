#pragma once
// The level editor headless, in a landscape window, driven through its own
// input: taps on its buttons and cards, typing into its fields, its keys.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>

#include "engine/app.h"
#include "engine/widgets.h"
#include "game/state/const_value.h"
#include "game/table/editor/editor_control.h"
#include "game/table/editor/editor_scene.h"
#include "support/headless_app.h"

namespace editor_test {

class EditorFixture : public testing::Test {
 protected:
  EditorFixture() : app(HeadlessOptions{.width = 1920, .height = 1080}) { ConstValue::isDebug = true; }

  // Opens the editor on the kept board (after `prepare` set it up).
  EditorScene& open() {
    EXPECT_TRUE(app.loadScene(EditorScene::NAME));
    EXPECT_TRUE(EditorScene::Instance);
    return *EditorScene::Instance;
  }
  EditorScene& editor() { return *EditorScene::Instance; }
  EditorControl& board() { return EditorControl::kept(); }
  engine::Input& input() { return app.app().input(); }

  // Taps a part of the editor by its path under the Canvas ("panel/cardPanel/addBtn").
  bool press(const std::string& path) { return app.tap("Scene/Canvas/" + path); }
  // Types into a field key by key, replacing what it held, and ends the edit with Enter.
  void type(const std::string& path, const std::string& text) {
    auto* field = app.find<engine::InputField>("Scene/Canvas/" + path);
    ASSERT_TRUE(field) << path;
    ASSERT_TRUE(press(path)) << path;
    while (!field->text().empty()) input().keyDown(SDLK_BACKSPACE);
    for (char c : text) input().textInput(std::string(1, c));
    input().keyDown(SDLK_RETURN);
  }
  void key(int sym, int modifiers = 0) {
    input().setModifiers(modifiers);
    input().keyDown(sym);
    input().setModifiers(0);
  }
  // The board's point (board units) on the canvas.
  engine::Vec2 onBoard(float x, float y) { return editor().gameRoot->toWorld({x, y}); }
  void click(engine::Vec2 at, int modifiers = 0) {
    input().setModifiers(modifiers);
    app.tapAt(at);
    input().setModifiers(0);
  }
  void drag(engine::Vec2 from, engine::Vec2 by, int steps = 5) {
    engine::Node& root = app.root();
    input().pointerDown(root, from);
    for (int i = 1; i <= steps; ++i) input().pointerMove(root, from + by * (static_cast<float>(i) / steps));
    input().pointerUp(root, from + by);
    app.advanceFrames(1);
  }
  std::string text(const std::string& path) {
    auto* label = app.find<engine::Text>("Scene/Canvas/" + path);
    return label ? label->text() : "<missing>";
  }

  HeadlessApp app;
};

}  // namespace editor_test
