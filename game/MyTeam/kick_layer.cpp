/*
 * Asks the leader to confirm a kick and sends it to the server. InitKickUserId has to run before
 * yes is tapped, since it sets both the question and the user id that OnYes sends. While the
 * request runs a loading panel covers the dialog; success announces the kick and closes, failure
 * leaves the dialog open for another try.
 */
#include "game/MyTeam/kick_layer.h"

#include "engine/component_ref.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_loading.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/team_ui.h"
#include "game/frame/base_ui.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"

void KickLayer::awake() {
  engine::Node* root = node();
  m_teamNameText1 = engine::NodeRef(root->find("bg/question"));
  TeamUi::onClick(root, "bg/closeBtn", [this] { close(); });
  TeamUi::onClick(root, "bg/noBtn", [this] { close(); });
  TeamUi::onClick(root, "bg/yesBtn", [this] { OnYes(); });
}

void KickLayer::InitKickUserId(int32_t kickUserId, const std::string& userName) {
  userId = kickUserId;
  std::string question = TeamTexts::KICK_QUESTION;
  // The 3 is the length of "{0}", which the question text has to contain.
  question.replace(question.find("{0}"), 3, TeamUi::cut(userName, TeamUi::PLAYER_NAME_CAP));
  // The run of spaces is where the question breaks onto its second line.
  const size_t run = question.find("  ");
  question.replace(run, question.find_first_not_of(' ', run) - run, "\n");
  if (auto* text = m_teamNameText1.as<engine::Text>()) {
    // The name is a player's own text, so markup in it is to show as typed.
    text->setRichText(false);
    text->setText(question);
  }
}

void KickLayer::OnYes() {
  playCue("button");
  TeamManager* service = TeamManager::Instance();
  // Leaves before the loading panel is up, as no answer would come to hide it.
  if (!service) return;
  TeamLoading::show(m_loadPanel, node(), 1);
  engine::ComponentRef<KickLayer> self(this);
  service->KickOut(
      node(), userId,
      [self] {
        TeamLoading::hide(self->m_loadPanel);
        EventManager::Instance().TriggerEvent(EventManager::KICK_OUT_EVENT);
        // Closing comes last because it can destroy the node this callback works on.
        self->close();
      },
      [self] {
        TeamLoading::hide(self->m_loadPanel);
        Utils::showTxt(TeamTexts::NETWORK_FAILED);
      });
}

void KickLayer::close() {
  if (auto* ui = node()->getComponent<BaseUI>()) ui->OnCloseEvent();
  else node()->destroy();
}
