#include "engine/render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/resources.h"
#include "engine/text_render.h"
#include "engine/widgets.h"
#include "support/headless_app.h"
#include "support/temp_assets.h"

namespace engine {
namespace {

// A screenshot read back, sampled at canvas points.
class Shot {
 public:
  Shot(HeadlessApp& app, const std::string& path) : app_(app) {
    EXPECT_TRUE(app.screenshot(path));
    surface_ = IMG_Load(path.c_str());
    EXPECT_NE(surface_, nullptr);
  }
  ~Shot() { SDL_FreeSurface(surface_); }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  SDL_Color at(Vec2 canvas) const {
    float ppu = static_cast<float>(surface_->h) / 1280;
    int x = static_cast<int>(static_cast<float>(surface_->w) / 2 + canvas.x * ppu);
    int y = static_cast<int>(static_cast<float>(surface_->h) / 2 - canvas.y * ppu);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * surface_->format->BytesPerPixel, surface_->format->BytesPerPixel);
    SDL_Color c{};
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

 private:
  HeadlessApp& app_;
  SDL_Surface* surface_ = nullptr;
};

class RenderTest : public ::testing::Test {
 protected:
  std::string shotPath() const { return assets.root() + "/shot.png"; }
  Node& canvas() { return *app.app().root().child(0); }
  Image* rect(Vec2 pos, Vec2 size, Color color) {
    auto* image = canvas().add<Image>("rect");
    image->setPosition(pos);
    image->setSize(size);
    image->setColor(color);
    return image;
  }
  TempAssets assets;
  HeadlessApp app;
};

TEST(Render, AScreenshotIsWrittenAtTheWindowSize) {
  TempAssets assets;
  HeadlessApp app({.width = 405, .height = 720});
  app.app().root().child(0)->add<Text>("label", "Hello")->setSize({300, 60});
  Shot shot(app, assets.root() + "/shot.png");
  EXPECT_EQ(shot.width(), 405);
  EXPECT_EQ(shot.height(), 720);
}

TEST_F(RenderTest, HalfTransparentWhiteOverBlackIsMidGrey) {
  rect({}, {2000, 2000}, Color(1, 1, 1, 0.5f));
  SDL_Color c = Shot(app, shotPath()).at({0, 0});
  EXPECT_NEAR(c.r, 128, 2);
  EXPECT_NEAR(c.g, 128, 2);
  EXPECT_EQ(c.a, 255);
}

TEST_F(RenderTest, ASolidRectIsDrawnAtItsCanvasPlace) {
  rect({100, 200}, {50, 50}, Color(1, 0, 0));
  Shot shot(app, shotPath());
  EXPECT_EQ(shot.at({100, 200}).r, 255);
  EXPECT_EQ(shot.at({100, 200}).g, 0);
  EXPECT_EQ(shot.at({100, 240}).r, 0);   // above it: y is up
  EXPECT_EQ(shot.at({-100, 200}).r, 0);
}

TEST_F(RenderTest, GroupAlphaFadesTheWholeSubtree) {
  Node* group = canvas().add<Node>("group");
  group->setGroupAlpha(0.5f);
  auto* child = group->add<Image>("child");
  child->setSize({200, 200});
  SDL_Color c = Shot(app, shotPath()).at({0, 0});
  EXPECT_NEAR(c.r, 128, 2);
}

TEST_F(RenderTest, AMaskClipsItsChildren) {
  auto* mask = canvas().add<Mask>("mask");
  mask->setSize({100, 100});
  auto* inside = mask->add<Image>("big");
  inside->setSize({600, 600});
  Shot shot(app, shotPath());
  EXPECT_EQ(shot.at({0, 0}).r, 255);
  EXPECT_EQ(shot.at({40, -40}).r, 255);
  EXPECT_EQ(shot.at({150, 0}).r, 0);
  EXPECT_EQ(shot.at({0, 150}).r, 0);
}

TEST_F(RenderTest, ARotatedRectIsDrawnTurned) {
  Image* bar = rect({}, {400, 20}, Color(0, 1, 0));
  bar->setRotation(90);
  Shot shot(app, shotPath());
  EXPECT_EQ(shot.at({0, 150}).g, 255);
  EXPECT_EQ(shot.at({150, 0}).g, 0);
}

TEST_F(RenderTest, AHorizontalFillShowsTheLeftPart) {
  Image* bar = rect({}, {200, 40}, Color(1, 1, 1));
  bar->setFillAmount(0.5f);
  Shot shot(app, shotPath());
  EXPECT_EQ(shot.at({-50, 0}).r, 255);
  EXPECT_EQ(shot.at({50, 0}).r, 0);
}

TEST_F(RenderTest, ARadialFillSweepsClockwiseFromTheBottom) {
  Image* dial = rect({}, {200, 200}, Color(1, 1, 1));
  dial->setFillMethod(FillMethod::Radial360);
  dial->setFillAmount(0.5f);
  Shot shot(app, shotPath());
  EXPECT_EQ(shot.at({-50, 20}).r, 255);
  EXPECT_EQ(shot.at({50, 20}).r, 0);
}

TEST_F(RenderTest, ASpriteIsDrawnTintedAtHalfItsPixelSize) {
  assets.writePng("sprites/ui/block.png", 100, 100, Color(1, 1, 1));
  Resources::global().setRoots({assets.root()});
  auto* image = canvas().add<Image>("block", "ui/block");
  image->setNativeSize();
  image->setColor(Color(0, 0, 1));
  EXPECT_EQ(image->size(), Vec2(50, 50));
  Shot shot(app, shotPath());
  EXPECT_EQ(shot.at({0, 0}).b, 255);
  EXPECT_EQ(shot.at({0, 0}).r, 0);
  EXPECT_EQ(shot.at({40, 0}).b, 0);
}

// A dim backdrop is a white picture tinted black at part alpha over the screen.
TEST_F(RenderTest, ASpriteTintedPureBlackDimsWhatLiesBelow) {
  rect({}, {2000, 2000}, Color(1, 1, 1));
  assets.writePng("sprites/ui/block.png", 100, 100, Color(1, 1, 1));
  Resources::global().setRoots({assets.root()});
  auto* dim = canvas().add<Image>("dim", "ui/block");
  dim->setSize({200, 200});
  dim->setColor(Color(0, 0, 0, 0.6f));
  SDL_Color c = Shot(app, shotPath()).at({0, 0});
  EXPECT_NEAR(c.r, 102, 3);
  EXPECT_NEAR(c.g, 102, 3);
  EXPECT_NEAR(c.b, 102, 3);
}

TEST_F(RenderTest, ANineSliceTintedPureBlackDimsWhatLiesBelow) {
  rect({}, {2000, 2000}, Color(1, 1, 1));
  assets.writePng("sprites/ui/block.png", 100, 100, Color(1, 1, 1));
  Resources::global().setRoots({assets.root()});
  auto* dim = canvas().add<Image>("dim", "ui/block");
  dim->setSize({300, 300});
  dim->setSliceBorder(10);
  dim->setColor(Color(0, 0, 0, 0.6f));
  SDL_Color c = Shot(app, shotPath()).at({0, 0});
  EXPECT_NEAR(c.r, 102, 3);
}

TEST_F(RenderTest, APlainRectOfBlackAtPartAlphaDimsWhatLiesBelow) {
  rect({}, {2000, 2000}, Color(1, 1, 1));
  rect({}, {200, 200}, Color(0, 0, 0, 0.6f));
  SDL_Color c = Shot(app, shotPath()).at({0, 0});
  EXPECT_NEAR(c.r, 102, 3);
}

// Two dim pieces that meet at an edge between pixels (a tip's window frame)
// dim every row up to it: no lighter line of a pixel where they meet.
TEST_F(RenderTest, FillsThatShareAnEdgeLeaveNoSeam) {
  rect({}, {2000, 2000}, Color(1, 1, 1));
  rect({0, 200.4f}, {200, 199.8f}, Color(0, 0, 0, 0.6f));  // 100.5 up to 300.3
  rect({0, 0.5f}, {200, 200}, Color(0, 0, 0, 0.6f));       // -99.5 up to 100.5
  Shot shot(app, shotPath());
  for (float y = -99.0f; y < 300.0f; y += 1.0f) EXPECT_NEAR(shot.at({0, y}).r, 102, 3) << "row at " << y;
}

TEST_F(RenderTest, ANineSliceKeepsItsBorderWhenStretched) {
  // 40 x 40 PNG pixels with a 10-pixel red frame: a 5-unit border at 2x.
  assets.writeFramedPng("sprites/ui/frame.png", 40, 40, 10, Color(1, 0, 0), Color(1, 1, 1));
  Resources::global().setRoots({assets.root()});
  auto* panel = canvas().add<Image>("panel", "ui/frame");
  panel->setSize({200, 100});
  panel->setSliceBorder(5);
  Shot sliced(app, shotPath());
  EXPECT_EQ(sliced.at({-98, 0}).g, 0);      // inside the 5-unit frame: red
  EXPECT_EQ(sliced.at({-80, 0}).g, 255);    // past it: the white middle
  EXPECT_EQ(sliced.at({0, 47}).g, 0);
  panel->setSliceBorder(0);
  Shot stretched(app, shotPath());
  EXPECT_EQ(stretched.at({-80, 0}).g, 0);   // a stretched frame is 50 units wide
}

// A nine-slice at half alpha over the black clear colour: a gap between two
// pieces shows black, an overlap shows brighter. Scaled and placed off the
// pixel grid (as a pulsing button is) the piece borders fall between pixels.
TEST_F(RenderTest, AScaledNineSliceHasNoSeams) {
  assets.writePng("sprites/ui/plain.png", 100, 100, Color(1, 1, 1));
  Resources::global().setRoots({assets.root()});
  auto* panel = canvas().add<Image>("panel", "ui/plain");
  panel->setSize({301, 103});
  panel->setSliceBorder(20);  // borders at x = +-130.5 and y = +-31.5 before scaling
  panel->setColor(Color(1, 1, 1, 0.5f));
  struct Case {
    Vec2 scale;
    float shift;
  };
  const Case cases[] = {{{1, 1}, 0},           {{1.013f, 1.013f}, 0.23f}, {{1.037f, 1.037f}, 0.5f},
                        {{1.08f, 1.08f}, 0.71f}, {{1.061f, 1.061f}, 0.37f}, {{-1.037f, 1.037f}, 0.61f}};
  for (const auto& c : cases) {
    panel->setScale(c.scale);
    panel->setPosition({c.shift, c.shift});
    Shot shot(app, shotPath());
    for (float x = -148; x <= 148; x += 0.5f)
      ASSERT_NEAR(shot.at({x, 0}).r, 128, 2) << "x " << x << " scale " << c.scale.x << " shift " << c.shift;
    for (float y = -49; y <= 49; y += 0.5f)
      ASSERT_NEAR(shot.at({0, y}).r, 128, 2) << "y " << y << " scale " << c.scale.x << " shift " << c.shift;
  }
}

TEST_F(RenderTest, ARotatedNineSliceKeepsItsBorder) {
  assets.writeFramedPng("sprites/ui/frame.png", 40, 40, 10, Color(1, 0, 0), Color(1, 1, 1));
  Resources::global().setRoots({assets.root()});
  auto* panel = canvas().add<Image>("panel", "ui/frame");
  panel->setSize({200, 100});
  panel->setSliceBorder(5);
  panel->setRotation(90);  // now 100 wide and 200 tall on screen
  Shot shot(app, shotPath());
  EXPECT_EQ(shot.at({0, 98}).g, 0);    // the 5-unit frame at the far end: red
  EXPECT_EQ(shot.at({0, 80}).g, 255);  // past it: white, not a stretched frame
  EXPECT_EQ(shot.at({47, 0}).g, 0);
  EXPECT_EQ(shot.at({30, 0}).g, 255);
}

TEST_F(RenderTest, TextLinesAlignInTheirRect) {
  struct Case {
    TextAlign align;
    float inkX;    // a point that has ink
    float emptyX;  // a point that has none
  };
  const Case cases[] = {{TextAlign::Left, -190, 190}, {TextAlign::Right, 190, -190}, {TextAlign::Center, 0, -190}};
  for (const auto& c : cases) {
    auto* label = canvas().add<Text>("label", "\xE2\x96\x88\xE2\x96\x88");  // two full blocks: solid ink
    label->setSize({400, 60});
    label->setFontSize(40);
    label->setAlign(c.align);
    Shot shot(app, shotPath());
    EXPECT_GT(shot.at({c.inkX, 0}).r, 200) << static_cast<int>(c.align);
    EXPECT_EQ(shot.at({c.emptyX, 0}).r, 0) << static_cast<int>(c.align);
    label->destroy();
  }
}

TEST_F(RenderTest, AMissingSpriteDrawsNothingAndIsLoggedOnce) {
  log::setQuiet(true);
  uint64_t before = log::lineCount();
  canvas().add<Image>("ghost", "ui/no_such_sprite_either")->setSize({200, 200});
  Shot first(app, shotPath());
  Shot second(app, shotPath());
  log::setQuiet(false);
  EXPECT_EQ(first.at({0, 0}).r, 0);
  EXPECT_EQ(log::lineCount(), before + 1) << log::lastLine();
}

TEST(Render, DebugModeShowsAMissingSpriteAsAMagentaBox) {
  TempAssets assets;
  HeadlessApp app({.debug = true});
  log::setQuiet(true);
  app.app().root().child(0)->add<Image>("ghost", "ui/no_such_sprite")->setSize({200, 200});
  Shot shot(app, assets.root() + "/shot.png");
  log::setQuiet(false);
  SDL_Color c = shot.at({0, 0});
  EXPECT_GT(c.r, 100);
  EXPECT_EQ(c.g, 0);
  EXPECT_GT(c.b, 100);
}

TEST_F(RenderTest, TextIsDrawnInItsColourInsideItsRect) {
  auto* label = canvas().add<Text>("label", "<color=red>WWWW</color>");
  label->setSize({400, 100});
  label->setFontSize(60);
  label->setBold(true);
  Shot shot(app, shotPath());
  int red = 0;
  for (float x = -200; x < 200; x += 2) {
    SDL_Color c = shot.at({x, 0});
    if (c.r > 200 && c.g < 60) ++red;
  }
  EXPECT_GT(red, 20);
  EXPECT_EQ(shot.at({0, 100}).r, 0);
}

// A picture is read only once some pixel of it is on the screen: one whose
// edge only touches the screen's (a page beside the one shown) waits. Whether
// it was read shows after its file is gone: only a picture read before can
// still be drawn when it moves into view.
TEST(Render, APictureBesideTheScreenIsReadOnlyWhenSomeOfItShows) {
  struct Case {
    float x;
    float rotation;
    bool read;
  };
  const Case cases[] = {
      {-410, 0, false},  // its right edge on the screen's left edge
      {-405, 0, true},   // five units in
      {-420, 45, true},  // turned, a corner reaches in
      {-440, 45, false},
  };
  for (const Case& c : cases) {
    TempAssets assets;
    HeadlessApp app;
    assets.writePng("sprites/ui/page.png", 200, 200, Color(1, 1, 1));
    Resources::global().setRoots({assets.root()});
    auto* page = app.app().root().child(0)->add<Image>("page", "ui/page");
    page->setSize({100, 100});
    page->setPosition({c.x, 0});
    page->setRotation(c.rotation);
    Shot beside(app, assets.root() + "/beside.png");
    std::filesystem::remove(assets.root() + "/sprites/ui/page.png");
    page->setPosition({0, 0});
    log::setQuiet(true);
    Shot inView(app, assets.root() + "/in_view.png");
    log::setQuiet(false);
    EXPECT_EQ(inView.at({0, 0}).r, c.read ? 255 : 0) << "x " << c.x << ", turned " << c.rotation;
  }
}

// At one pixel per canvas unit or less the build's half-size drawing is read
// instead of the 2x art, but only from the folder the 2x art comes from; a
// sharper screen reads the 2x art. The two are told apart by colour.
TEST(Render, TheHalfSizeDrawingStandsInForTheArtOnScreensThatNeedNoMore) {
  struct Case {
    int windowHeight;
    bool besideTheArt;  // else in another root, after the art's
    bool halfSizeRead;  // the art is white, the half-size drawing red
  };
  const Case cases[] = {{1280, true, true}, {640, true, true}, {1280, false, false}, {2560, true, false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    TempAssets art, other;
    HeadlessApp app({.width = c.windowHeight * 9 / 16, .height = c.windowHeight});
    art.writePng("sprites/ui/block.png", 100, 100, Color(1, 1, 1));
    (c.besideTheArt ? art : other).writePng("sprites1x/ui/block.png", 50, 50, Color(1, 0, 0));
    Resources::global().setRoots({art.root(), other.root()});
    auto* image = app.app().root().child(0)->add<Image>("block", "ui/block");
    image->setNativeSize();
    EXPECT_EQ(image->size(), Vec2(50, 50)) << "case " << i;
    Shot shot(app, art.root() + "/shot.png");
    EXPECT_EQ(shot.at({0, 0}).r, 255) << "case " << i;
    EXPECT_EQ(shot.at({0, 0}).g, c.halfSizeRead ? 0 : 255) << "case " << i;
    EXPECT_EQ(shot.at({40, 0}).r, 0) << "case " << i << ": drawn at the art's size";
  }
}

// A label far out of view is never rendered (the map strip's numbers), while
// one whose rect lies beside the screen still shows the text that runs past it.
TEST(Render, OnlyLabelsThatCanReachTheScreenAreRendered) {
  TempAssets assets;
  HeadlessApp app;
  auto* far = app.app().root().child(0)->add<Text>("far", "1250");
  far->setSize({60, 40});
  far->setPosition({3000, 0});
  Shot alone(app, assets.root() + "/alone.png");
  EXPECT_EQ(app.app().renderer().textRenderer().cachedRuns(), 0u);

  auto* overflowing = app.app().root().child(0)->add<Text>("overflowing", "<color=red>WWWWWWWW</color>");
  overflowing->setSize({10, 100});
  overflowing->setFontSize(60);
  overflowing->setAlign(TextAlign::Left);
  overflowing->setPosition({-370, 0});  // the rect ends 5 units left of the screen
  Shot shot(app, assets.root() + "/shot.png");
  int red = 0;
  for (float x = -360; x < 0; x += 2) {
    SDL_Color c = shot.at({x, 0});
    if (c.r > 200 && c.g < 60) ++red;
  }
  EXPECT_GT(red, 20);
}

}  // namespace
}  // namespace engine
