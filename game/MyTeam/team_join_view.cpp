/*
 * Fills the join tab with cards for teams that still have room. Both start and a later onEnable
 * lead to refresh, which empties the list, puts up the loading overlay and asks TeamManager for
 * teams. The answer goes to RequestCall, which builds and stacks the cards; a failure takes the
 * overlay down and shows a message.
 */
#include "game/MyTeam/team_join_view.h"

#include "engine/widgets.h"
#include "game/MyTeam/team_list_item.h"
#include "game/MyTeam/team_loading.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/team_ui.h"
#include "game/frame/utils.h"

void TeamJoinView::awake() { m_scrollRect = engine::NodeRef(node()->find("list")); }

void TeamJoinView::start() {
  // Until this is set onEnable does nothing, so the first showing asks for the list once, not
  // twice.
  started_ = true;
  refresh();
}

// Shown again: the list is asked for again.
void TeamJoinView::onEnable() {
  if (started_) refresh();
}

void TeamJoinView::refresh() {
  TeamUi::clearList(m_scrollRect.as<engine::ScrollView>());
  TeamLoading::show(m_loadPanel, node());
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  // The callbacks are bound to this view's node and die with it, which is what lets them capture a
  // bare this.
  team->GetLessFiftyRequest(
      node(), [this](const std::vector<MyTeam::TeamData>& teams) { RequestCall(teams); },
      [this] {
        TeamLoading::hide(m_loadPanel);
        Utils::showTxt(TeamTexts::NETWORK_FAILED);
      });
}

void TeamJoinView::RequestCall(const std::vector<MyTeam::TeamData>& teams) {
  auto* list = m_scrollRect.as<engine::ScrollView>();
  // A team with 49 of 50 members gets a card; one with 50 is left out.
  for (const MyTeam::TeamData& team : teams)
    if (team.capacity < TeamListItem::FULL_TEAM) TeamListItem::addTo(list, team);
  TeamUi::stackList(list, {0, TeamListItem::HEIGHT});
  TeamLoading::hide(m_loadPanel);
}
