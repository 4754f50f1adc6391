// Any window shape: a resize lays the game and the home screen out exactly
// as a start at that size does, and every control stays on screen on shapes
// from 9:21 to 3:4.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/screens/main_scene.h"
#include "game/screens/start_scene.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/table_fixture.h"
#include "support/headless_app.h"
#include "support/screen_rects.h"

namespace {

using table_test::card;
using table_test::fixedDraw;
using table_test::level;
using table_test::TableFixture;

struct Shape {
  int width;
  int height;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

constexpr Shape PORTRAIT{720, 1280};
const Shape SHAPES[] = {{360, 780}, {1080, 1280}, {405, 720}};
// 9:21, the narrow phone, 9:16 and 3:4.
const Shape EXTREMES[] = {{540, 1260}, {360, 780}, {720, 1280}, {960, 1280}};

constexpr int C = CardColor::Club, H = CardColor::Heart, S = CardColor::Spade;

// Six open cards over a 4: the 5, 6 and 7 play one after the other.
MapData sixOpen() {
  return level({card(0, 5, C, -250, 100), card(1, 6, H, -150, 100), card(2, 7, S, -50, 100), card(3, 12, C, 50, 100),
                card(4, 2, H, 150, 100), card(5, 10, S, 250, 100)},
               6, {fixedDraw(5, H, 4)});
}

// The game screen on level 7 (the wild button shows), two cards played (the
// undo button shows); resized to `end` after the deal when it differs from `start`.
std::vector<screen_rects::Placed> gameAfter(Shape start, Shape end) {
  TableFixture t(HeadlessOptions{.width = start.width, .height = start.height, .seed = 5});
  GameControl& gc = t.start(sixOpen(), 7);
  EXPECT_TRUE(t.untilIdle());
  for (size_t key : {0, 1}) {
    EXPECT_TRUE(t.tap(gc.gameCards()[key]));
    EXPECT_TRUE(t.untilIdle());
  }
  t.advanceTo(6);
  if (end.width != start.width || end.height != start.height) t.app.resize(end.width, end.height);
  t.advanceTo(7);
  return screen_rects::layoutOf(*t.app.find("Scene"));
}

// The home screen of a level-25 player, resized like the game screen.
std::vector<screen_rects::Placed> homeAfter(Shape start, Shape end) {
  engine::log::ScopedQuiet quiet;
  HeadlessApp app(HeadlessOptions{.width = start.width, .height = start.height, .seed = 5});
  DataManager::GetGameData().curlevel = 25;
  StartScene::ReSetMapIndex();
  ConstValue::firstEnterMain = false;
  EXPECT_TRUE(app.loadScene(MainScene::NAME));
  app.advance(3);
  if (end.width != start.width || end.height != start.height) app.resize(end.width, end.height);
  app.advance(1);
  return screen_rects::layoutOf(*app.find("Scene"));
}

void expectSameLayout(const std::vector<screen_rects::Placed>& resized, const std::vector<screen_rects::Placed>& started,
                      const std::string& what) {
  ASSERT_EQ(resized.size(), started.size()) << what;
  for (size_t i = 0; i < resized.size(); ++i)
    EXPECT_TRUE(resized[i].same(started[i])) << what << "\n resized: " << resized[i].text() << "\n started: " << started[i].text();
}

TEST(ScreenShapes, AResizedTableIsLaidOutAsOneStartedAtThatSize) {
  for (const Shape& shape : SHAPES)
    expectSameLayout(gameAfter(PORTRAIT, shape), gameAfter(shape, shape), "game at " + shape.name());
}

TEST(ScreenShapes, AResizedHomeScreenIsLaidOutAsOneStartedAtThatSize) {
  for (const Shape& shape : SHAPES)
    expectSameLayout(homeAfter(PORTRAIT, shape), homeAfter(shape, shape), "home at " + shape.name());
}

TEST(ScreenShapes, EveryTableControlStaysOnScreen) {
  for (const Shape& shape : EXTREMES) {
    TableFixture t(HeadlessOptions{.width = shape.width, .height = shape.height, .seed = 5});
    GameControl& gc = t.start(sixOpen(), 7);
    ASSERT_TRUE(t.untilIdle()) << shape.name();
    for (size_t key : {0, 1}) {
      ASSERT_TRUE(t.tap(gc.gameCards()[key])) << shape.name();
      ASSERT_TRUE(t.untilIdle()) << shape.name();
    }
    gc.boosterBar().add5Btn->setActive(true);  // it shows once the pile is empty, at its place
    const std::vector<std::string> parts = {"dotBg", "hitRewardBg", "coinBg", "levelText", "scoreBg"};
    EXPECT_EQ(screen_rects::controlsOutside(*t.app.find("Scene"), parts), std::vector<std::string>{})
        << shape.name();
    // The settings menu, open.
    ASSERT_TRUE(t.press(t.app.find("Scene/Canvas/bottomBg/setBtn"))) << shape.name();
    t.app.advance(1);
    EXPECT_TRUE(t.app.find("Scene/Canvas/setMenu/quitBtn")->activeInHierarchy()) << shape.name();
    EXPECT_EQ(screen_rects::controlsOutside(*t.app.find("Scene/Canvas/setMenu"), {"menuBg"}),
              std::vector<std::string>{})
        << shape.name();
  }
}

TEST(ScreenShapes, EveryHomeControlStaysOnScreen) {
  engine::log::ScopedQuiet quiet;
  for (const Shape& shape : EXTREMES) {
    HeadlessApp app(HeadlessOptions{.width = shape.width, .height = shape.height, .seed = 5});
    DataManager::GetGameData().curlevel = 25;
    StartScene::ReSetMapIndex();
    ConstValue::firstEnterMain = false;
    ASSERT_TRUE(app.loadScene(MainScene::NAME)) << shape.name();
    app.advance(3);
    const std::vector<std::string> parts = {"coinBg", "nameText", "lvText"};
    EXPECT_EQ(screen_rects::controlsOutside(*app.find("Scene"), parts, {"levelScroll"}), std::vector<std::string>{})
        << shape.name();
    EXPECT_TRUE(app.tap("Scene/Canvas/topBg/setBtn")) << shape.name();
    app.advance(1);
    EXPECT_EQ(screen_rects::controlsOutside(*app.find("Scene/Canvas/setMenu"), {"menuBg"}),
              std::vector<std::string>{})
        << shape.name();
  }
}

}  // namespace
