// Frames that draw only what changed: a still screen draws nothing, a small
// animation redraws its own pixels, and a frame drawn from its damage alone
// equals the same frame drawn whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "support/damage_check.h"
#include "support/headless_app.h"
#include "support/temp_assets.h"

namespace engine {
namespace {

class RenderDamageTest : public ::testing::Test {
 protected:
  RenderDamageTest() {
    assets.writePng("sprites/ui/card.png", 94, 142, Color(0.9f, 0.8f, 0.7f));
    assets.writeFramedPng("sprites/ui/panel.png", 60, 60, 10, Color(0.2f, 0.4f, 0.9f), Color(1, 1, 1, 0.5f));
    Resources::global().setRoots({assets.root()});
  }
  Node& canvas() { return *app.app().root().child(0); }
  Renderer& renderer() { return app.app().renderer(); }
  Image* background() {
    auto* bg = canvas().add<Image>("bg");
    bg->setSize({720, 1280});
    bg->setColor(Color(0.1f, 0.5f, 0.2f));
    return bg;
  }

  // Declared before the app, so the folder is created first and outlives it.
  TempAssets assets;
  HeadlessApp app{{.width = 405, .height = 720, .renderEveryFrame = true, .registerGameScenes = false}};
};

TEST_F(RenderDamageTest, AStillScreenDrawsNoFrameOnceItsAnimationsEnd) {
  background();
  auto* card = canvas().add<Image>("card", "ui/card");
  card->setSize({94, 142});
  tween::moveTo(card, {100, 200}, 0.5f);
  tween::rotateBy(card, 45, 0.3f);
  app.advance(0.25f);
  const uint64_t moving = renderer().framesDrawn();
  // A quarter of a second is 15 frames, and the move lasts until 0.5 s; asking for more than 10
  // leaves room at the edges.
  app.advance(0.25f);
  EXPECT_GT(renderer().framesDrawn(), moving + 10) << "every frame of the flight is drawn";

  app.advance(0.1f);
  // Clears the requests of the animated frames, which would otherwise count as busy in the reading
  // at the end.
  app.app().takePacing();  // what the frames so far asked for
  const uint64_t still = renderer().framesDrawn();
  const uint64_t frames = app.app().frameCount();
  app.advance(5);
  EXPECT_EQ(renderer().framesDrawn(), still);
  EXPECT_EQ(app.app().frameCount(), frames + 300) << "the headless app keeps its fixed steps";
  const FramePacer::After after = app.app().takePacing();
  EXPECT_FALSE(after.busy) << "a window would sleep";
  EXPECT_FALSE(after.untilDue.has_value()) << "until an event: no timer is due";
}

TEST_F(RenderDamageTest, ALoopingAnimationRedrawsOnlyItsRect) {
  background();
  auto* chest = canvas().add<Image>("chest", "ui/card");
  chest->setSize({94, 142});
  chest->setPosition({-200, 400});
  tween::scaleTo(chest, 1.3f, 0.6f).loops(-1, LoopType::Yoyo);
  // Lets the first full drawing pass, since the loop below accepts no whole redraw.
  app.advanceFrames(2);
  // Its rect at the largest scale, in pixels (0.5625 per unit), and a pixel around.
  const float ppu = renderer().pixelsPerUnit();
  const Vec2 centre = renderer().toPixels({-200, 400});
  const Vec2 half = Vec2{94, 142} * (1.3f / 2 * ppu);
  // The card at scale 1.3 measures about 68.7 x 103.8 pixels. Cut to whole pixels and widened by
  // 4, the rect is 72 x 107, starting 2 pixels before the card's corner.
  const SDL_Rect reach{static_cast<int>(centre.x - half.x) - 2, static_cast<int>(centre.y - half.y) - 2,
                       static_cast<int>(2 * half.x) + 4, static_cast<int>(2 * half.y) + 4};
  int redrawn = 0;
  for (int frame = 0; frame < 80; ++frame) {
    const uint64_t before = renderer().framesDrawn();
    app.advanceFrames(1);
    // A frame that drew nothing leaves no damage of its own to check.
    if (renderer().framesDrawn() == before) continue;
    ++redrawn;
    const DamageRegion& damage = renderer().lastDamage();
    ASSERT_FALSE(damage.whole()) << "frame " << frame;
    for (const SDL_Rect& r : damage.rects())
      EXPECT_TRUE(contains(reach, r)) << "frame " << frame << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
  }
  // Keeps the test from passing because hardly any frame was drawn and checked.
  EXPECT_GT(redrawn, 20);
}

// Turned, stretched, faded, tinted, clipped and sliced pictures, labels and
// fills, moving over and under each other.
TEST_F(RenderDamageTest, FramesDrawnFromTheirDamageEqualWholeRedraws) {
  background();
  auto* mask = canvas().add<Mask>("mask");
  mask->setSize({500, 300});
  mask->setPosition({0, -300});
  // The remainders mix the effects: cards 0, 3, 6 and 9 are clipped by the mask, and card 10
  // turns, scales and fades at once. Move times from 0.4 to 0.8 s keep the cards from moving in
  // step.
  for (int i = 0; i < 12; ++i) {
    Node& parent = i % 3 == 0 ? static_cast<Node&>(*mask) : canvas();
    auto* card = parent.add<Image>("card" + std::to_string(i), "ui/card");
    card->setSize({94, 142});
    // Neighbours are 50 units apart across and mostly 120 up, less than a card's 94 x 142, so they
    // overlap and a change to one also touches the pixels of another.
    card->setPosition({static_cast<float>(i * 50 - 300), static_cast<float>((i % 4) * 120 - 200)});
    tween::moveBy(card, {37, 23}, 0.4f + 0.1f * static_cast<float>(i % 5)).loops(-1, LoopType::Yoyo);
    if (i % 2 == 0) tween::rotateBy(card, 70, 0.9f).loops(-1, LoopType::Yoyo);
    if (i % 3 == 1) tween::scaleTo(card, 0.55f, 0.7f).loops(-1, LoopType::Yoyo);
    if (i % 4 == 2) tween::fadeTo(card, 0.3f, 0.5f).loops(-1, LoopType::Yoyo);
    if (i % 5 == 3) card->setColor(Color(1, 0.5f, 0.5f));
  }
  auto* panel = canvas().add<Image>("panel", "ui/panel");
  panel->setSize({260, 180});
  panel->setSliceBorder(10);
  tween::moveBy(panel, {0, -333}, 1.3f).loops(-1, LoopType::Yoyo);
  auto* bar = canvas().add<Image>("bar");
  bar->setSize({300, 30});
  bar->setPosition({0, 500});
  bar->setFillMethod(FillMethod::Radial360);
  // The one animation here that does not loop: it ends after 2 s of the 2.5 s run, so the bar also
  // gets frames in which it stands still.
  tween::fillTo(bar, 1.0f, 2.0f);
  auto* label = canvas().add<Text>("label", "<color=yellow>1234</color> pts");
  label->setSize({300, 60});
  label->setOutline(true);
  tween::rotateBy(label, 20, 0.8f).loops(-1, LoopType::Yoyo);
  // Added last and opaque, it hides what it passes over and must uncover it again correctly.
  auto* cover = canvas().add<Image>("cover");
  cover->setSize({200, 200});
  cover->setColor(Color(0.3f, 0.3f, 0.3f));
  tween::moveBy(cover, {250, 0}, 1.1f).loops(-1, LoopType::Yoyo);

  int partial = 0;
  for (int frame = 0; frame < 150; ++frame) {
    app.advanceFrames(1);
    partial += !renderer().lastDamage().whole();
    // Compares 15 of the 150 frames. The frames between build on the picture before them, so a
    // spot missed earlier can still show up here.
    if (frame % 10 == 9) expectDamageEqualsWholeRedraw(app.app(), "frame " + std::to_string(frame));
  }
  // If the frames were all drawn whole, the comparisons above would prove nothing.
  EXPECT_GT(partial, 50) << "most frames were drawn from their damage, not whole";
}

}  // namespace
}  // namespace engine
