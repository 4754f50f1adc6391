// Pictures take the memory they show at: sprites are decoded at their size
// on screen, and a scene change frees what the new scene does not draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "support/headless_app.h"
#include "support/temp_assets.h"

namespace engine {
namespace {

uint32_t pixelAt(Renderer& renderer, Vec2 canvas) {
  const Vec2 p = renderer.toPixels(canvas);
  const int width = static_cast<int>(renderer.outputSize().x);
  return renderer.readPixels()[static_cast<size_t>(static_cast<int>(p.y) * width + static_cast<int>(p.x))];
}

TEST(RenderMemory, ASpriteIsDecodedAtTheSizeItShows) {
  struct Case {
    int windowHeight;
    int textureWidth;  // of a 100 x 60 unit sprite (200 x 120 PNG pixels)
  };
  const Case cases[] = {{720, 56}, {1280, 100}, {1920, 150}, {2560, 200}, {3840, 200}};
  for (const Case& c : cases) {
    TempAssets assets;
    HeadlessApp app({.width = 64, .height = c.windowHeight, .registerGameScenes = false});
    assets.writePng("sprites/ui/wide.png", 200, 120, Color(0, 1, 0));
    Resources::global().setRoots({assets.root()});
    auto* image = app.app().root().child(0)->add<Image>("wide", "ui/wide");
    image->setNativeSize();
    app.screenshot(assets.root() + "/shot.png");
    const SpriteInfo* sprite = Resources::global().sprite("ui/wide");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->textureWidth, c.textureWidth) << "window height " << c.windowHeight;
    EXPECT_EQ(sprite->width, 200) << "it still stands for the whole art";
    EXPECT_EQ(pixelAt(app.app().renderer(), {0, 0}), 0xFF00FF00u) << "window height " << c.windowHeight;
  }
}

// A picture freed can be drawn again only while its file is there: the files
// go once the first scene drew them, so what the second scene freed is gone.
TEST(RenderMemory, ASceneChangeFreesThePicturesTheNewSceneDoesNotDraw) {
  TempAssets assets;
  HeadlessApp app({.width = 405, .height = 720, .registerGameScenes = false});
  assets.writePng("sprites/ui/left.png", 100, 100, Color(1, 0, 0));
  assets.writePng("sprites/ui/both.png", 100, 100, Color(0, 0, 1));
  Resources::global().setRoots({assets.root()});
  auto scene = [](bool withLeft) {
    return [withLeft](Node& root) {
      if (withLeft) root.add<Image>("left", "ui/left")->setPosition({-200, 0});
      root.add<Image>("both", "ui/both")->setPosition({200, 0});
    };
  };
  app.app().scenes().registerScene({"First", scene(true), {}});
  app.app().scenes().registerScene({"Second", scene(false), {}});
  ASSERT_TRUE(app.loadScene("First"));
  app.screenshot(assets.root() + "/first.png");
  std::filesystem::remove(assets.root() + "/sprites/ui/left.png");
  std::filesystem::remove(assets.root() + "/sprites/ui/both.png");
  log::ScopedQuiet quiet;
  ASSERT_TRUE(app.loadScene("Second"));
  app.screenshot(assets.root() + "/second.png");
  ASSERT_TRUE(app.loadScene("First"));
  app.screenshot(assets.root() + "/again.png");
  Renderer& renderer = app.app().renderer();
  EXPECT_EQ(pixelAt(renderer, {-200, 0}), 0xFF000000u) << "freed with the first scene: nothing to draw it from";
  EXPECT_EQ(pixelAt(renderer, {200, 0}), 0xFF0000FFu) << "the second scene drew it: kept";
}

}  // namespace
}  // namespace engine
