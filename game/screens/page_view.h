#pragma once
// The home screen's five-page pager: harvest, team, the level map (the start
// page), the sticker album and the shop. The map page is the home screen's
// own; the others are the features' (FeatureHost::page), or a placeholder
// titled like its tab until a feature fills it. A drag moves it by at most
// one page and it glides to the nearest page in 0.25 s; the tab buttons below
// jump to a page. The team tab carries the "RefreshTeam" badge.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {
class ScrollView;
}

class PageView : public engine::Component {
 public:
  static constexpr int PAGES = 5;
  static constexpr int MAP_PAGE = 2;
  static constexpr int TEAM_PAGE = 1;
  static constexpr float TOP_BAR_Y = 640;       // the home top bar on every page but the team page
  static constexpr float TOP_BAR_HIDDEN_Y = 800;

  engine::NodeRef rect;  // the pager's scroll view (this node)
  float targethorizontal = 0;
  bool isDrag = false;
  std::vector<float> posList;
  int currentPageIndex = -1;
  std::function<void(int)> OnPageChanged;
  bool stopMove = true;
  float smooting = 4;
  float sensitivity = 2;
  float startTime = 0;
  float startDragHorizontal = 0;
  std::vector<engine::NodeRef> normalBtns;
  std::vector<engine::NodeRef> selectBtns;
  std::vector<std::string> spr_team_dot = {"ui/dot_red", "ui/dot_gift"};

  static constexpr const char* PLACEHOLDER = "Pages/soonPage";
  // The pages' node names, by index.
  static constexpr const char* PAGE_NAMES[PAGES] = {"harvestPage", "teamPage", "mapPage", "albumPage", "shopPage"};

  // "When created": the pages, the layout, the tabs and the drag handlers. The
  // home screen calls it once the pager and its tab bar are in the tree.
  void initPager();
  // The pager's and the pages' sizes and the page positions for the canvas.
  void layout();
  // A page's background "bg" covers the page on this canvas: it grows with a
  // wider canvas, and on a narrower one undoes the pager's shrinking.
  static void fitBackground(engine::Node& page);
  void start() override;
  void update(float dt) override;
  void onDestroy() override;

  void gotoPageView(int index);
  void srollTo(int index);
  void pageTo(int index);
  void SetPageIndex(int index);
  void refreshBtn(int index);
  void RefreshTeam(int32_t value);
  // Where a drag released at `position` (begun at `from`) comes to rest.
  int pageAfterDrag(float from, float position) const;

 private:
  // The pages around the map page, in their order.
  void buildPages();
  engine::ScrollView* view() const;
  engine::Node* tab(int index) const;
  void onDragEnd();
};
