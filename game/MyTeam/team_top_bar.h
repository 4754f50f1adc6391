#pragma once
// The team page's three tabs (join, create, search) over their panels, each
// panel made the first time its tab opens, as a sibling of the bar, and kept
// while the page lives.
#include <array>
#include <string>

#include "engine/node.h"

class TeamTopBar : public engine::Component {
 public:
  static constexpr const char* JOIN_PANEL = "team/JoinPanel";
  static constexpr const char* CREATE_PANEL = "team/CreatePanel";
  static constexpr const char* SEARCH_PANEL = "team/SearchPanel";
  // Each tab's two faces: [0] selected, [1] not selected.
  static constexpr std::array<const char*, 2> TAB_FACES = {"team/tab_on", "team/tab_off"};

  enum class Tab { Join, Create, Search };

  engine::NodeRef m_joinBtn, m_createBtn, m_searchBtn;
  engine::NodeRef joinPanel, createPanel, searchPanel;

  void awake() override;
  void Hide();
  // The bar on its join tab.
  void Show();
  // The bar on its create tab.
  void ShowCreate();
  // The bar shown on `tab`: its face, its panel shown, the others hidden.
  void select(Tab tab);
  engine::Node* panel(Tab tab) const;
};
