/*
 * Switches the team page between its three tabs. Button clicks, Show() and ShowCreate() all go
 * through select(), which turns the bar on, sets each button's face, creates the chosen panel if
 * it isn't there yet and leaves only that panel active. Hide() turns off the bar and the panels
 * made so far but keeps them for the next select().
 */
#include "game/MyTeam/team_top_bar.h"

#include <utility>

#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_ui.h"
#include "game/frame/cue.h"

namespace {

// The tabs Hide() goes through. A new tab has to be added here as well as to the lists in awake()
// and select() and to panel().
constexpr TeamTopBar::Tab TABS[] = {TeamTopBar::Tab::Join, TeamTopBar::Tab::Create, TeamTopBar::Tab::Search};

}  // namespace

void TeamTopBar::awake() {
  engine::Node* bar = node();
  m_joinBtn = engine::NodeRef(bar->find("joinBtn"));
  m_createBtn = engine::NodeRef(bar->find("createBtn"));
  m_searchBtn = engine::NodeRef(bar->find("searchBtn"));
  for (auto [path, tab] : {std::pair{"joinBtn", Tab::Join}, std::pair{"createBtn", Tab::Create},
                           std::pair{"searchBtn", Tab::Search}})
    TeamUi::onClick(bar, path, [this, tab] {
      playCue("button");
      select(tab);
    });
}

// Gives null for a tab that has not been opened yet, so callers must check.
engine::Node* TeamTopBar::panel(Tab tab) const {
  switch (tab) {
    case Tab::Join:
      return joinPanel.get();
    case Tab::Create:
      return createPanel.get();
    case Tab::Search:
      // Search leaves the switch for the return below it, which gives the function a value on
      // every path.
      break;
  }
  return searchPanel.get();
}

void TeamTopBar::select(Tab tab) {
  node()->setActive(true);
  // Pairs each tab with pointers to the members, not copies, so that a panel made in the loop is
  // stored in the object.
  const struct {
    Tab tab;
    engine::NodeRef* button;
    engine::NodeRef* panel;
    const char* templateName;
  } tabs[] = {{Tab::Join, &m_joinBtn, &joinPanel, JOIN_PANEL},
              {Tab::Create, &m_createBtn, &createPanel, CREATE_PANEL},
              {Tab::Search, &m_searchBtn, &searchPanel, SEARCH_PANEL}};
  for (const auto& t : tabs) {
    const bool chosen = t.tab == tab;
    if (auto* face = t.button->as<engine::Image>()) face->setSprite(TAB_FACES[chosen ? 0 : 1]);
    // A panel is made only for the chosen tab, only while its reference is empty, and only if the
    // bar has a parent to hold it.
    if (chosen && !*t.panel && node()->parent()) {
      std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(t.templateName);
      // The reference stays empty when the template can't be made, so the next select() of this
      // tab tries again.
      if (!made) continue;
      engine::Node* added = node()->parent()->addChild(std::move(made));
      added->setSiblingIndex(node()->siblingIndex());  // under the bar's shadow
      *t.panel = engine::NodeRef(added);
    }
    if (engine::Node* shown = t.panel->get()) shown->setActive(chosen);
  }
}

void TeamTopBar::Hide() {
  node()->setActive(false);
  for (Tab tab : TABS)
    if (engine::Node* shown = panel(tab)) shown->setActive(false);
}

void TeamTopBar::Show() { select(Tab::Join); }

void TeamTopBar::ShowCreate() { select(Tab::Create); }
