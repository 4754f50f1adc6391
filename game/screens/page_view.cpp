/*
 * Builds a strip of five pages inside a scroll view and moves it between them. initPager fills the
 * strip, lays it out and wires tabs and drags; it has to run before start, whose jump to the map
 * page needs posList. A tab press or a finished drag only sets targethorizontal and restarts the
 * clock, and update then glides there frame by frame, while pageTo jumps at once. All three set
 * the page index and refresh the tab buttons.
 */
#include "game/screens/page_view.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/feature_host.h"
#include "game/frame/game_events.h"
#include "game/screens/main_scene.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"

namespace {

// The 720 x 1280 design shape, 0.5625; a canvas with a larger ratio counts as wide.
constexpr float PORTRAIT_RATIO = 720.0f / 1280.0f;

// A placeholder page takes its tab's label and icon.
void titleLikeItsTab(engine::Node& page, engine::Node* tab) {
  if (!tab) return;
  auto* title = page.find<engine::Text>("card/ribbon/Text");
  auto* label = tab->find<engine::Text>("Text");
  if (title && label) title->setText(label->text());
  auto* icon = page.find<engine::Image>("card/icon");
  auto* tabIcon = tab->find<engine::Image>("icon");
  if (icon && tabIcon) icon->setSprite(tabIcon->sprite());
}

}  // namespace

engine::ScrollView* PageView::view() const { return dynamic_cast<engine::ScrollView*>(node()); }

// The tab bar is a sibling of the pager, not a child, hence the way through the parent. Null when
// the bar or the tab is missing.
engine::Node* PageView::tab(int index) const {
  engine::Node* bar = node()->parent() ? node()->parent()->find("bottomBg") : nullptr;
  return bar ? bar->find("tab" + std::to_string(index)) : nullptr;
}

void PageView::buildPages() {
  engine::ScrollView* pager = view();
  engine::Node* content = pager ? pager->content() : nullptr;
  if (!content) return;
  for (int i = 0; i < PAGES; ++i) {
    // The map page is expected in the content already. Inserting the others in ascending order
    // pushes it along to index 2: pages 0 and 1 go in before it, 3 and 4 after it.
    if (i == MAP_PAGE) continue;
    const PagerPage* page = FeatureHost::Instance().pageAt(i);
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(page ? page->templateName : PLACEHOLDER);
    // A page that cannot be built still holds its place in the strip.
    if (!made) made = std::make_unique<engine::Node>(PAGE_NAMES[i]);
    made->setName(PAGE_NAMES[i]);
    if (!page) titleLikeItsTab(*made, tab(i));
    engine::Node* added = content->addChild(std::move(made));
    added->setSiblingIndex(i);
  }
}

void PageView::initPager() {
  ConstValue::pageView = this;
  rect = node();
  buildPages();
  // Needs the pages in place, since it sizes and positions the content's children by index.
  layout();
  for (int i = 0; i < PAGES; ++i) {
    engine::Node* button = tab(i);
    // A missing tab still adds an empty reference, so that an index into these lists stays the
    // page number.
    normalBtns.emplace_back(button ? button->find("normal") : nullptr);
    selectBtns.emplace_back(button ? button->find("select") : nullptr);
    if (auto* press = dynamic_cast<engine::Button*>(button))
      press->addClickListener([this, i, self = engine::NodeRef(node())] {
        if (self) gotoPageView(i);
      });
  }
  if (engine::ScrollView* pager = view()) {
    pager->onDragBegin = [this] {
      // update stands still while isDrag is set, so the glide does not pull against the finger.
      isDrag = true;
      startDragHorizontal = view()->normalizedPosition();
    };
    pager->onDragEnd = [this] { onDragEnd(); };
  }
}

void PageView::layout() {
  engine::ScrollView* pager = view();
  engine::Node* content = pager ? pager->content() : nullptr;
  if (!content) return;
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  engine::Vec2 page{720, 1280};
  // Gives the page the canvas's width when wide, and its proportions when narrow: 960 x 1280 gives
  // a page of 960 x 1280, and 640 x 1280 gives 720 x 1440.
  if (canvas.x / canvas.y > PORTRAIT_RATIO) {
    const float a = canvas.x / 720.0f;
    page = {a * 720, 1280};
  } else {
    page = {720, canvas.y * 720 / canvas.x};
  }
  pager->setSize(page);
  content->setSize({page.x * PAGES, page.y});
  for (int i = 0; i < PAGES && i < static_cast<int>(content->childCount()); ++i) {
    engine::Node* child = content->child(static_cast<size_t>(i));
    child->setSize(page);
    // Positions count from the content's middle: with 720 wide pages the content is 3600 wide,
    // page 0 stands at -1440 and page 2 at 0.
    child->setPosition(-content->size().x / 2 + page.x * (static_cast<float>(i) + 0.5f), 0);
    fitBackground(*child);
  }
  // The scroll range is one page shorter than the content. With 720 wide pages it is 2880, so the
  // stops are 0, 0.25, 0.5, 0.75 and 1; both ends are set exactly, free of rounding.
  const float travel = content->size().x - page.x;
  posList.clear();
  for (int i = 0; i < PAGES; ++i)
    posList.push_back(i == 0 ? 0.0f : i == PAGES - 1 ? 1.0f : static_cast<float>(i) * page.x / travel);
  // Keeps the current page in view after a new layout; before the first page is chosen the index
  // is -1 and nothing moves.
  if (currentPageIndex >= 0) pager->setNormalizedPosition(posList[static_cast<size_t>(currentPageIndex)]);
}

void PageView::fitBackground(engine::Node& page) {
  engine::Node* bg = page.find("bg");
  if (!bg) return;
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  const bool wide = canvas.x / canvas.y > PORTRAIT_RATIO;
  bg->setScale(wide ? canvas.x / 720.0f : canvas.y * 720 / (canvas.x * 1280));
}

void PageView::start() {
  pageTo(MAP_PAGE);
  EventManager::Instance().AddEventListener(EventManager::REFRESH_TEAM, {node(), "RefreshTeam"},
                                            [this](const EventPayload& payload) {
                                              // A payload that is not an int32_t counts as 0,
                                              // which hides the badge.
                                              const auto* value = std::get_if<int32_t>(&payload);
                                              RefreshTeam(value ? *value : 0);
                                            });
}

void PageView::onDestroy() {
  // Cleared only if it still points here, so a pager that has since taken its place stays
  // registered.
  if (ConstValue::pageView == this) ConstValue::pageView = nullptr;
  EventManager::Instance().RemoveEventListener(EventManager::REFRESH_TEAM, {node(), "RefreshTeam"});
}

void PageView::update(float dt) {
  engine::ScrollView* pager = view();
  if (!pager || isDrag || stopMove) return;
  startTime += dt;
  // With smooting 4 this reaches 1 after 0.25 s. Each frame covers the share s of the distance
  // still left, not of the whole way, and the frame with s = 1 lands exactly on the target.
  const float s = std::clamp(startTime * smooting, 0.0f, 1.0f);
  const float now = pager->normalizedPosition();
  pager->setNormalizedPosition(now + s * (targethorizontal - now));
  if (s >= 1) stopMove = true;
}

void PageView::gotoPageView(int index) {
  playCue("button");
  srollTo(index);
}

void PageView::srollTo(int index) {
  if (index < 0 || index >= static_cast<int>(posList.size())) return;
  targethorizontal = posList[static_cast<size_t>(index)];
  startTime = 0;
  stopMove = false;
  SetPageIndex(index);
  refreshBtn(index);
  // The harvest page shows its hint when page 0 comes up.
  GameEvents::publish(events::PageShown{index});
}

void PageView::pageTo(int index) {
  if (index < 0 || index >= static_cast<int>(posList.size())) {
    DebugMgr::LogWarning("页码不存在");  // the page does not exist
    return;
  }
  targethorizontal = posList[static_cast<size_t>(index)];
  if (engine::ScrollView* pager = view()) pager->setNormalizedPosition(targethorizontal);
  SetPageIndex(index);
  refreshBtn(index);
}

void PageView::SetPageIndex(int index) {
  // Selecting the current page again does not call OnPageChanged.
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index);
}

void PageView::refreshBtn(int index) {
  for (int i = 0; i < PAGES; ++i) {
    if (engine::Node* normal = i < static_cast<int>(normalBtns.size()) ? normalBtns[static_cast<size_t>(i)].get() : nullptr)
      normal->setActive(i != index);
    if (engine::Node* select = i < static_cast<int>(selectBtns.size()) ? selectBtns[static_cast<size_t>(i)].get() : nullptr)
      select->setActive(i == index);
  }
  MainScene* home = ConstValue::main;
  if (!home || !home->topBg) return;
  // The team page pushes the home top bar up out of its usual place, every other page brings it
  // back; opening the team page also clears its badge.
  home->topBg->setPosition(home->topBg->position().x, index == TEAM_PAGE ? TOP_BAR_HIDDEN_Y : TOP_BAR_Y);
  if (index == TEAM_PAGE)
    if (engine::Node* dot = tab(TEAM_PAGE) ? tab(TEAM_PAGE)->find("dot") : nullptr) dot->setActive(false);
}

void PageView::RefreshTeam(int32_t value) {
  engine::Node* button = tab(TEAM_PAGE);
  auto* dot = button ? button->find<engine::Image>("dot") : nullptr;
  if (!dot) return;
  // 1 picks the first sprite and 2 the second; other values hide the badge.
  if (value == 1 || value == 2) {
    dot->setActive(true);
    dot->setSprite(spr_team_dot[static_cast<size_t>(value - 1)]);
  } else {
    dot->setActive(false);
  }
}

// Adds a push in the drag's direction, at most half a page step (0.125), then takes the nearest
// stop. From 0.5 to 0.57, b is 0.14, so the push is capped: 0.695 is nearest to 0.75, page 3. From
// 0.5 to 0.54 the push is 0.08 and 0.62 falls back to page 2. On a tie the lower page stays.
int PageView::pageAfterDrag(float from, float position) const {
  const float b = (position - from) * sensitivity;
  const float c = 0.5f / (PAGES - 1);
  float rest = std::abs(b) > c ? position + (position > from ? c : -c) : position + b;
  rest = std::clamp(rest, 0.0f, 1.0f);
  int best = 0;
  for (int i = 1; i < static_cast<int>(posList.size()); ++i)
    if (std::abs(posList[static_cast<size_t>(i)] - rest) < std::abs(posList[static_cast<size_t>(best)] - rest)) best = i;
  return best;
}

void PageView::onDragEnd() {
  isDrag = false;
  engine::ScrollView* pager = view();
  if (!pager) return;
  const int page = pageAfterDrag(startDragHorizontal, pager->normalizedPosition());
  SetPageIndex(page);
  targethorizontal = posList[static_cast<size_t>(page)];
  // Restarts the glide even if the page is unchanged, since the strip still has to return to its
  // stop.
  startTime = 0;
  stopMove = false;
  refreshBtn(page);
}
