/*
 * Turns the create form into a request for a new team. OnCreate gathers the fields through
 * teamAsked(), checks name length and then balance, and sends the request only if both pass. The
 * answer first goes to TeamMembership, which does the bookkeeping, and then to the tab if it still
 * exists. Both outcomes hide the loading panel, but only success empties the inputs.
 */
#include "game/MyTeam/team_create_view.h"

#include "engine/component_ref.h"
#include "engine/core/random.h"
#include "engine/widgets.h"
#include "game/MyTeam/profile.h"
#include "game/MyTeam/team_control.h"
#include "game/MyTeam/team_loading.h"
#include "game/MyTeam/team_logos.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_membership.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/team_ui.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/home_screen.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/services/debug_mgr.h"
#include "game/state/data_manager.h"

namespace {

std::string textOf(const engine::NodeRef& input) {
  // A missing input field reads as empty text, so a form without its name field fails the length
  // check instead of crashing.
  const auto* field = input.as<engine::InputField>();
  return field ? field->text() : "";
}

}  // namespace

void TeamCreateView::awake() {
  engine::Node* root = node();
  m_nameInput = engine::NodeRef(root->find("nameInput"));
  m_descriptionInput = engine::NodeRef(root->find("descriptionInput"));
  m_createBtn = engine::NodeRef(root->find("createBtn"));
  if (auto* name = m_nameInput.as<engine::InputField>()) name->characterLimit = NAME_LIMIT;
  if (auto* description = m_descriptionInput.as<engine::InputField>()) description->characterLimit = DESCRIPTION_LIMIT;
  settings.bind(root);
  const auto& starters = TeamLogos::starters();
  // A random starter logo is preselected, so a team can be created without choosing one.
  settings.setLogo(starters[static_cast<size_t>(engine::Random::effects().range(0, static_cast<int>(starters.size())))]);
  TeamUi::onClick(root, "createBtn", [this] { OnCreate(); });
}

MyTeam::TeamData TeamCreateView::teamAsked() const {
  MyTeam::TeamData team;
  team.image = settings.logo;
  // Trimmed before the length check, so spaces around the name don't count: "  ab " has two
  // characters and is refused. The description is sent as typed.
  team.teamName = Profile::trimmed(textOf(m_nameInput));
  team.teamDescribe = textOf(m_descriptionInput);
  team.score = DataManager::GetGameData().curlevel;
  team.teamType = settings.typeText();
  team.requiredLevel = settings.requiredLevel();
  return team;
}

void TeamCreateView::OnCreate() {
  playCue("button");
  const MyTeam::TeamData team = teamAsked();
  if (team.teamName.size() < MIN_NAME) {
    if (TeamControl* page = TeamControl::Instance()) page->ShowTip(TeamTexts::SHORT_NAME, {0, 0});
    return;
  }
  const int32_t coins = Wallet::balance(Currency::Coin);
  // This only checks that the price can be met; a balance equal to it is enough. Nothing is
  // deducted before the server has made the team.
  if (coins < TeamMembership::CREATE_PRICE) {
    DebugMgr::Log("no enough coin " + std::to_string(coins));
    EventManager::Instance().TriggerEvent(EventManager::REFRESH_BTN, 0);
    return;
  }
  TeamManager* service = TeamManager::Instance();
  if (!service) return;
  TeamLoading::show(m_loadPanel, node());
  engine::ComponentRef<TeamCreateView> self(this);
  // The request is bound to the service instead of this tab, so the answer is handled even after
  // the tab is gone.
  service->CreateTeamRequest(
      service->service(), team,
      [self](const MyTeam::TeamData& made) {
        // Must come first and not depend on the tab: the team exists on the server by now, and the
        // balances refreshed next have to reflect its price.
        TeamMembership::created(made);
        if (HomeScreen* home = HomeScreen::current()) home->refreshBalances();
        if (self) self->CreateSuccess();
        else if (TeamControl* page = TeamControl::Instance()) page->ShowMyTeamView();
      },
      [self] {
        // With the tab gone, a failure passes silently, as there is no panel to hide and no form
        // to return to.
        if (self) self->CreateFail();
      });
}

void TeamCreateView::CreateSuccess() {
  for (engine::NodeRef* input : {&m_nameInput, &m_descriptionInput})
    if (auto* field = input->as<engine::InputField>()) field->setText("");
  if (TeamControl* page = TeamControl::Instance()) page->ShowMyTeamView();
  TeamLoading::hide(m_loadPanel);
}

void TeamCreateView::CreateFail() {
  TeamLoading::hide(m_loadPanel);
  Utils::showTxt(TeamTexts::NETWORK_FAILED);
}
