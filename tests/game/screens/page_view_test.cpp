/*
 * Checks the five-page pager of the home screen: its tabs, its drags, the team badge and its fit
 * on a narrow screen. Page positions run from 0 to 1 in steps of 0.25, and tabs and drags both end
 * in a glide to one of them. The shared top bar moves out of view on the team page and returns on
 * others.
 */
#include "game/screens/page_view.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "game/frame/event_manager.h"
#include "home_fixture.h"

namespace {

using home_test::HomeFixture;

class PageViewTest : public HomeFixture {
 protected:
  void SetUp() override {
    writeMapList(0);
    player().curlevel = 5;
  }
  // Usable only after openHome(), which SetUp() leaves to each test; before that there is no pager
  // of this test to refer to.
  PageView& pager() { return *ConstValue::pageView; }
  engine::ScrollView& view() { return *app.find<engine::ScrollView>("Scene/Canvas/PageView"); }
};

TEST_F(PageViewTest, TheMapIsTheStartPageAndTheTabsLeadToTheOthers) {
  openHome();
  EXPECT_EQ(pager().currentPageIndex, PageView::MAP_PAGE);
  // Five pages give i / 4 for page i, so the map, page 2, stands at 0.5.
  EXPECT_EQ(pager().posList, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  EXPECT_FLOAT_EQ(view().normalizedPosition(), 0.5f);
  EXPECT_TRUE(app.find("Scene/Canvas/bottomBg/tab2/select")->active());
  EXPECT_TRUE(app.tap("Scene/Canvas/bottomBg/tab1"));
  // Slightly longer than the glide, so the position is final when it is read.
  app.advance(0.3f);
  EXPECT_FLOAT_EQ(view().normalizedPosition(), 0.25f) << "glided there in 0.25 s";
  EXPECT_EQ(pager().currentPageIndex, PageView::TEAM_PAGE);
  EXPECT_EQ(app.find("Scene/Canvas/topBg")->position().y, PageView::TOP_BAR_HIDDEN_Y) << "the team page has its own top";
  EXPECT_TRUE(app.tap("Scene/Canvas/bottomBg/tab4"));
  app.advance(0.3f);
  EXPECT_FLOAT_EQ(view().normalizedPosition(), 1.0f);
  EXPECT_EQ(app.find("Scene/Canvas/topBg")->position().y, PageView::TOP_BAR_Y);
}

TEST_F(PageViewTest, ADragSnapsAtMostOnePageOn) {
  openHome();
  // A page is 0.25 wide here. The nearest page to 0.74 is 3 and to 0.9 is 4, so the gain on a drag
  // may add one page from the start but never cuts back what the finger itself covered.
  const struct {
    float from, to;
    int page;
  } cases[] = {
      {0.5f, 0.52f, 2},   // a nudge stays
      {0.5f, 0.57f, 3},   // past the threshold: one page on
      {0.5f, 0.74f, 3},   // nearly two pages with a large gain: still one
      {0.5f, 0.9f, 4},    // the finger itself went two pages
      {0.5f, 0.43f, 1},   // the other way
      {0.0f, -0.2f, 0},   // clamped at the start
  };
  for (const auto& c : cases) EXPECT_EQ(pager().pageAfterDrag(c.from, c.to), c.page) << c.from << " -> " << c.to;
}

TEST_F(PageViewTest, ADragThroughTheInputMovesOnePage) {
  openHome();
  // Above the map strip, so the pager takes the drag.
  app.app().input().pointerDown(app.root(), {0, 560});
  // Ten steps to the left, 200 units in all. On pages 720 wide that is about 0.07 of the whole
  // range, just past the threshold, so the pager goes one page on.
  for (int i = 1; i <= 10; ++i) app.app().input().pointerMove(app.root(), {-20.0f * i, 560});
  app.app().input().pointerUp(app.root(), {-200, 560});
  app.advance(0.3f);
  EXPECT_EQ(pager().currentPageIndex, 3);
  EXPECT_FLOAT_EQ(view().normalizedPosition(), 0.75f);
}

TEST_F(PageViewTest, TheTeamBadgeFollowsRefreshTeam) {
  openHome();
  engine::Node* dot = app.find("Scene/Canvas/bottomBg/tab1/dot");
  // Values 1 and 2 pick the first and second badge picture; 5 has none and hides the dot.
  EventManager::Instance().TriggerEvent(EventManager::REFRESH_TEAM, int32_t{2});
  EXPECT_TRUE(dot->active());
  EXPECT_EQ(dynamic_cast<engine::Image*>(dot)->sprite(), pager().spr_team_dot[1]);
  EventManager::Instance().TriggerEvent(EventManager::REFRESH_TEAM, int32_t{1});
  EXPECT_EQ(dynamic_cast<engine::Image*>(dot)->sprite(), pager().spr_team_dot[0]);
  EventManager::Instance().TriggerEvent(EventManager::REFRESH_TEAM, int32_t{5});
  EXPECT_FALSE(dot->active());
}

// A 9:19.5 phone: the canvas is 1280 high and about 591 wide.
class NarrowHome : public HomeFixture {
 protected:
  NarrowHome() : HomeFixture(HeadlessOptions{.width = 540, .height = 1170}) {}
};

TEST_F(NarrowHome, ThePagesGrowTallerAndThePagerShrinksToTheWidth) {
  writeMapList(0);
  player().curlevel = 5;
  openHome();
  // The canvas width over the design width of 720: about 591 / 720 = 0.82.
  const float factor = 540.0f * 1280 / (1170.0f * 720);
  auto* view = app.find<engine::ScrollView>("Scene/Canvas/PageView");
  // 1280 / 0.82 is about 1560, which the pager's own scale brings back to 1280 on the screen.
  EXPECT_NEAR(view->size().y, 1280 / factor, 0.5f);
  EXPECT_NEAR(view->scale().x, factor, 1e-4f);
  EXPECT_NEAR(view->size().x * view->scale().x, app.app().canvasSize().x, 0.5f) << "the pager spans the screen";
  // The background undoes the pager's scale, 0.82 * 1.22 = 1, and keeps its full size.
  EXPECT_NEAR(app.find("Scene/Canvas/PageView/content/mapPage/bg")->scale().x, 1 / factor, 1e-4f);
  EXPECT_NEAR(app.find("Scene/Canvas/topBg")->scale().x, factor, 1e-4f);
}

}  // namespace
