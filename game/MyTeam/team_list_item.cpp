/*
 * Builds and fills the card of one team. addTo makes a card from the template, has InitView fill
 * it and hands it to the list's content; InitView relies on the node references that awake looked
 * up. A tap on the view button opens the info popup for the team the card holds.
 */
#include "game/MyTeam/team_list_item.h"

#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_info.h"
#include "game/MyTeam/team_ui.h"
#include "game/frame/cue.h"

void TeamListItem::awake() {
  engine::Node* card = node();
  m_nameText = engine::NodeRef(card->find("nameText"));
  m_iconImage = engine::NodeRef(card->find("logo"));
  m_capacityText = engine::NodeRef(card->find("capacityText"));
  m_viewBtn = engine::NodeRef(card->find("viewBtn"));
  TeamUi::onClick(card, "viewBtn", [this] {
    playCue("button");
    // The id is read at the tap, not when the handler is set, so it is that of the team InitView
    // stored last.
    if (TeamInfo* info = TeamInfo::open()) info->InitOtherTeamInfo(m_teamData.id);
  });
}

void TeamListItem::InitView(const MyTeam::TeamData& data) {
  m_teamData = data;
  TeamUi::setServerText(m_nameText.as<engine::Text>(), data.teamName, TeamUi::TEAM_NAME_CAP);
  // A team of 12 members reads "12/50".
  if (auto* capacity = m_capacityText.as<engine::Text>())
    capacity->setText(std::to_string(data.capacity) + "/" + std::to_string(FULL_TEAM));
  TeamUi::showLogo(m_iconImage.as<engine::Image>(), data.image);
}

void TeamListItem::addTo(engine::ScrollView* list, const MyTeam::TeamData& team) {
  engine::Node* content = list ? list->content() : nullptr;
  std::unique_ptr<engine::Node> made = content ? engine::Resources::global().instantiate(TEMPLATE) : nullptr;
  if (!made) return;
  made->setName("team" + std::to_string(team.id));
  auto* card = made->getComponent<TeamListItem>();
  // The card is filled before it joins the list. The move that follows hands over ownership of the
  // node, so made must not be used after it.
  if (card) card->InitView(team);
  content->addChild(std::move(made));
}
