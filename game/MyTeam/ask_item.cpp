/*
 * Fills a lives-request card from a server record and sends the player's help for it. InitData
 * sets names and bar, then splits: the player's own request fetches helps or ends, a teammate's
 * hides when full or lights the team tab's dot. OnHelpClick greys the button until the server
 * answers; a counted answer adds one help with a coin and a growing bar, a failed one turns the
 * button green again. awake must run first, as it stores the part references.
 */
#include "game/MyTeam/ask_item.h"

#include <algorithm>

#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_helps.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/team_ui.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"

namespace {

constexpr float BAR_TIME = 0.5f;
constexpr const char* HELP_FACE = "ui/btn_green";
constexpr const char* WAIT_FACE = "ui/btn_grey";
// The home screen's team tab: a teammate's request can be helped.
constexpr int32_t DOT_HELP = 2;

}  // namespace

void AskItem::awake() {
  engine::Node* root = node();
  auto part = [root](const char* path) { return engine::NodeRef(root->find(path)); };
  m_helpBtn = part("helpBtn");
  m_nameText = part("nameText");
  m_nameText2 = part("nameText2");
  m_helpText = part("barBg/helpText");
  m_barImage = part("barBg/bar");
  TeamUi::onClick(root, "helpBtn", [this] { OnHelpClick(); });
}

// The bar is clamped but the label is not: 2 helps give "2/3" and 339 * 2/3 = 226 units, 4 would
// give "4/3" on a full bar.
void AskItem::showHelps(int32_t helps) {
  TeamUi::setText(node(), "barBg/helpText", std::to_string(helps) + "/" + std::to_string(MAX_count));
  if (engine::Node* bar = m_barImage.get())
    bar->setSize({barSize * std::clamp(static_cast<float>(helps) / MAX_count, 0.0f, 1.0f), BAR_HEIGHT});
}

void AskItem::showHelpButton(bool usable) {
  auto* button = m_helpBtn.as<engine::Button>();
  if (!button) return;
  button->setInteractable(usable);
  button->setSprite(usable ? HELP_FACE : WAIT_FACE);
  // The caption follows the recorded help, not `usable`, so a help still on its way is grey but
  // keeps "Help" and its coin.
  const bool given = UserManager::Instance().IsHelpUser(liveId);
  TeamUi::setText(button, "Text", given ? "Helped" : "Help");
  TeamUi::setActive(button, "coin", !given);
  TeamUi::setActive(button, "reward", !given);
}

void AskItem::hide() {
  // Deactivated before onHidden, so the feed's new layout already finds this card hidden.
  node()->setActive(false);
  if (onHidden) onHidden();
}

void AskItem::InitData(const MyTeam::LivesInfo& info) {
  liveId = info.id;
  count = info.helpCount;
  TeamUi::setServerText(m_nameText.as<engine::Text>(), info.userName, TeamUi::PLAYER_NAME_CAP);
  TeamUi::setServerText(m_nameText2.as<engine::Text>(), info.userName, TeamUi::PLAYER_NAME_CAP);
  const bool golden = info.isGoldenPass == 1;
  if (m_nameText) m_nameText->setActive(!golden);
  if (m_nameText2) m_nameText2->setActive(golden);
  showHelps(info.helpCount);

  UserManager& users = UserManager::Instance();
  UserConfig& config = users.GetUserConfig();
  if (!config.helpList) config.helpList.emplace();
  const bool helped = users.IsHelpUser(liveId);
  if (helped) showHelpButton(false);

  if (info.userId == config.userInfo->id) {
    // Fetch only when the server counts more helps than are known here; a full request is deleted
    // only after its helps have been taken in.
    if (users.GetLivesIdHelpCount(liveId) < info.helpCount) fetchHelps();
    else if (info.helpCount >= MAX_count && node()->active()) {
      hide();
      deleteRequest(liveId);
    }
    return;
  }
  if (info.helpCount >= MAX_count) return hide();
  if (TeamHelps::dailyHelpsUsed() || helped || ConstValue::isShowDot) return;
  EventManager::Instance().TriggerEvent(EventManager::REFRESH_TEAM, DOT_HELP);
  ConstValue::isShowDot = true;
}

void AskItem::OnHelpClick() {
  playCue("button");
  if (TeamHelps::dailyHelpsUsed()) {
    Utils::showTxt(TeamTexts::HELPED_ENOUGH);
    return;
  }
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  showHelpButton(false);
  // The id is copied because the answer may come after the card is gone; TeamHelps::helped still
  // runs then, and only the card's own update is skipped.
  const int32_t id = liveId;
  engine::ComponentRef<AskItem> self(this);
  team->SetLivesHelp(
      team->service(), id,
      [id, self](const bool& counted) {
        TeamHelps::helped(id, counted);
        if (self) self->LivesHelpSuccess(counted);
      },
      [self] {
        if (self) self->LiveHelpFail();
      });
}

void AskItem::LivesHelpSuccess(bool counted) {
  showHelpButton(false);
  if (!counted) return;
  flyCoin();
  // Read before showHelps, which jumps the bar to its final width. The bar is then put back and
  // grown, for example from 113 to 226 when the count goes from 1 to 2.
  const float from = m_barImage ? m_barImage->size().x : 0;
  count += 1;
  showHelps(count);
  engine::Node* bar = m_barImage.get();
  if (!bar) return;
  const float to = bar->size().x;
  bar->setSize({from, BAR_HEIGHT});
  engine::tween::value(bar, from, to, BAR_TIME, [bar](float width) { bar->setSize({width, BAR_HEIGHT}); });
}

void AskItem::LiveHelpFail() {
  showHelpButton(true);
  Utils::showTxt(TeamTexts::NETWORK_FAILED);
}
