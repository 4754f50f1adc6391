/*
 * Shows one team in a popup, with its members and the actions open to the player. After open(),
 * the caller picks InitMyTeamInfo or InitOtherTeamInfo, which sets m_teamId and the first buttons
 * and then sends two independent requests. The team answer fills the texts and logo; the member
 * answer builds the cards, hides the loading panel and may reveal leader actions. Since either can
 * arrive first, neither handler relies on the other, and actions_ carries the button state between
 * them.
 */
#include "game/MyTeam/team_info.h"

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/MyTeam/kick_out_view.h"
#include "game/MyTeam/level_team.h"
#include "game/MyTeam/team_edit.h"
#include "game/MyTeam/team_loading.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/team_ui.h"
#include "game/MyTeam/user_item.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/base_ui.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"

namespace {

constexpr float PORTRAIT = 0.5625f;
constexpr float BUTTON_GAP = 260;  // between two buttons side by side
constexpr size_t DESCRIPTION_WIDTH = 34;  // characters on one line of the description

}  // namespace

TeamInfo* TeamInfo::open() {
  engine::Node* popup = Utils::instantiateOnCanvas(TEMPLATE);
  // Null also when the template lacks the component, so callers have to check before initialising.
  return popup ? popup->getComponent<TeamInfo>() : nullptr;
}

void TeamInfo::awake() {
  engine::Node* root = node();
  auto part = [root](const char* path) { return engine::NodeRef(root->find(path)); };
  m_levelBtn = part("bg/leaveBtn");
  m_JoinBtn = part("bg/joinBtn");
  m_EditBtn = part("bg/editBtn");
  m_closeBtn = part("bg/closeBtn");
  m_logoImage = part("bg/titlebg/logo");
  m_scrollRect = part("bg/list");
  TeamUi::onClick(root, "bg/closeBtn", [this] { close(); });
  TeamUi::onClick(root, "bg/leaveBtn", [this] { OnLeave(); });
  TeamUi::onClick(root, "bg/joinBtn", [this] { OnJoinTeamEvent(); });
  TeamUi::onClick(root, "bg/editBtn", [this] { OnEdit(); });
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  // On canvases narrower than 9:16 the content shrinks to fit the width. At 720x1560, s is 1280 /
  // 1560, about 0.82, and the list's y grows by about 0.18 * 386 = 69 to make up for its lost
  // height.
  if (canvas.x / canvas.y < PORTRAIT) {
    const float s = (canvas.x * 1280) / (canvas.y * 720);
    for (const char* group : {"bg/titlebg", "bg/infoBg"})
      if (engine::Node* g = root->find(group))
        for (const auto& child : g->children()) child->setScale(s);
    if (engine::Node* list = m_scrollRect.get()) {
      list->setScale(s);
      list->setPosition(list->position().x, list->position().y + (1 - s) * 386);
    }
  }
  // Both blocks stay hidden for the first 0.2 seconds after the popup is created.
  TeamUi::setActive(root, "bg/infoBg", false);
  TeamUi::setActive(root, "bg/list", false);
  engine::tween::sequence(root).appendInterval(0.2f).appendCallback([root] {
    TeamUi::setActive(root, "bg/infoBg", true);
    TeamUi::setActive(root, "bg/list", true);
  });
  TeamLoading::show(m_loadPanel, root, 1);
  EventManager& events = EventManager::Instance();
  // The team is fetched again instead of just swapping the logo, because the edit that raises this
  // event can also change the description, type and level.
  events.AddEventListener(EventManager::CHANGE_TEAM_LOGO, {root, "TeamInfo"}, [this](const EventPayload&) {
    requestTeam();
  });
  events.AddEventListener(EventManager::KICK_OUT_EVENT, {root, "TeamInfo"}, [this](const EventPayload&) { close(); });
}

void TeamInfo::start() {
  if (auto* ui = node()->getComponent<BaseUI>()) ui->isPointer = false;  // the close button closes it
}

void TeamInfo::onDestroy() {
  EventManager& events = EventManager::Instance();
  // Removal uses the same node and name as registration; the listeners capture `this` and must not
  // outlast the component.
  events.RemoveEventListener(EventManager::CHANGE_TEAM_LOGO, {node(), "TeamInfo"});
  events.RemoveEventListener(EventManager::KICK_OUT_EVENT, {node(), "TeamInfo"});
}

void TeamInfo::InitMyTeamInfo() {
  const MyTeam::UserInfo& me = UserManager::Instance().GetUserInfo();
  m_teamId = me.teamId;
  showActions(false, true, me.isLeader == 1);
  requestTeam();
  requestMembers();
}

void TeamInfo::InitOtherTeamInfo(int32_t teamId) {
  m_teamId = teamId;
  const MyTeam::UserInfo& me = UserManager::Instance().GetUserInfo();
  // The zero check keeps a player without a team from matching a team id of 0.
  const bool mine = me.teamId != 0 && me.teamId == teamId;
  // Edit starts hidden even for the player's own team; the member list turns it on if it marks the
  // player as leader.
  showActions(!mine, mine, false);
  requestTeam();
  requestMembers();
}

void TeamInfo::requestTeam() {
  if (TeamManager* team = TeamManager::Instance())
    team->GetTeamInfo(
        node(), m_teamId, [this](const std::optional<MyTeam::TeamData>& t) { GetTeamInfoCall(t); },
        [this] { GetTeamFailCall(); });
}

void TeamInfo::requestMembers() {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  team->GetTeamUserList(
      node(), m_teamId, [this](const std::vector<MyTeam::UserInfo>& members) { GetTeamUserListCall(members); },
      [this] {
        // A failed member list leaves the buttons and team details as they are, unlike a failed
        // team request, which hides the buttons.
        TeamLoading::hide(m_loadPanel);
        Utils::showTxt(TeamTexts::NETWORK_FAILED);
      });
}

// The visible buttons share the bottom row, centred.
void TeamInfo::showActions(bool join, bool leave, bool edit) {
  // Remembered so that the member list's answer can add the edit button without disturbing the
  // other two.
  actions_ = {join, leave, edit};
  std::vector<engine::Node*> shown;
  for (auto [button, on] : {std::pair{&m_JoinBtn, join}, std::pair{&m_levelBtn, leave}, std::pair{&m_EditBtn, edit}}) {
    engine::Node* b = button->get();
    if (!b) continue;
    b->setActive(on);
    if (on) shown.push_back(b);
  }
  // Spreads the buttons around x = 0: one sits at 0, two at -130 and 130, three at -260, 0 and
  // 260. Hidden buttons take no slot, and each keeps its own height.
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->setPosition((static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * BUTTON_GAP,
                          shown[i]->position().y);
}

void TeamInfo::GetTeamFailCall() {
  // Also resets actions_, so a member list arriving later cannot bring back join or leave.
  showActions(false, false, false);
  TeamLoading::hide(m_loadPanel);
  Utils::showTxt(TeamTexts::NETWORK_FAILED);
}

void TeamInfo::GetTeamInfoCall(const std::optional<MyTeam::TeamData>& team) {
  if (!team) {
    // The team is gone (or is the one the player just left): nothing to do with it.
    DebugMgr::Log("team " + std::to_string(m_teamId) + ": no such team");
    // The loading panel is left alone here, as the member request hides it on either outcome.
    showActions(false, false, false);
    return;
  }
  // Kept for OnEdit, which fills the edit popup from it.
  m_teamData = team;
  engine::Node* root = node();
  TeamUi::setServerText(root, "bg/titlebg/nameText", team->teamName, TeamUi::TEAM_NAME_CAP);
  if (auto* describe = root->find<engine::Text>("bg/infoBg/describeText")) {
    // The description is text written by players, so any markup in it is shown literally instead
    // of styling the label.
    describe->setRichText(false);
    describe->setText(TeamUi::wrapped(team->teamDescribe, TeamUi::DESCRIPTION_CAP, DESCRIPTION_WIDTH));
  }
  TeamUi::setText(root, "bg/infoBg/members/Text", std::to_string(team->capacity) + "/50");
  TeamUi::setText(root, "bg/infoBg/required/Text", std::to_string(team->requiredLevel));
  TeamUi::setText(root, "bg/infoBg/score/Text", std::to_string(team->score));
  TeamUi::setServerText(root, "bg/titlebg/typeText", team->teamType, TeamUi::PLAYER_NAME_CAP);
  TeamUi::setText(root, "bg/infoBg/helps/Text", std::to_string(team->totalUserHelps));
  TeamUi::showLogo(m_logoImage.as<engine::Image>(), team->image);
}

void TeamInfo::GetTeamUserListCall(const std::vector<MyTeam::UserInfo>& members) {
  TeamLoading::hide(m_loadPanel);
  auto* list = m_scrollRect.as<engine::ScrollView>();
  engine::Node* content = list ? list->content() : nullptr;
  if (!content) return;
  UserManager& users = UserManager::Instance();
  MyTeam::UserInfo& me = users.GetUserInfo();
  bool leading = false;
  // A separate pass is needed because the player's own entry may come after others, and each card
  // has to know whether the player leads.
  for (const MyTeam::UserInfo& member : members)
    if (member.id == me.id && member.isLeader == 1) leading = true;
  if (leading) {
    showActions(actions_.join, actions_.leave, true);
    // The server's list overrides the stored mark, so leadership gained since the last fetch is
    // saved.
    me.isLeader = 1;
    users.SaveData();
  }
  for (size_t i = 0; i < members.size(); ++i) {
    const MyTeam::UserInfo& member = members[i];
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(UserItem::TEMPLATE);
    // If the template cannot be made once, the rest are not tried; the cards already added are
    // still stacked below.
    if (!made) break;
    made->setName("member" + std::to_string(member.id));
    engine::Node* card = content->addChild(std::move(made));
    auto* item = card->getComponent<UserItem>();
    if (!item) continue;
    item->InitData(static_cast<int32_t>(i), member.name, member.level, member.isLeader, member.isGoldenPass,
                   member.helps);
    if (member.id == me.id) item->SetOwner();
    else if (leading)
      item->SetSetAction([this, card = engine::NodeRef(card), member] { openKickMenu(card.get(), member); });
  }
  TeamUi::stackList(list, {0, UserItem::HEIGHT});
}

void TeamInfo::openKickMenu(engine::Node* card, const MyTeam::UserInfo& member) {
  if (!card) return;
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(KICK_MENU);
  // Taken before ownership moves to the popup. The pointer stays valid, as the move hands over the
  // node without relocating it.
  auto* menu = made ? made->getComponent<KickOutView>() : nullptr;
  if (!menu) return;
  engine::Node* added = node()->addChild(std::move(made));
  // The card lies inside the scroll content while the menu is a child of the popup, so the
  // position goes through world space. Its sign then tells which half the card is in.
  const engine::Vec2 at = node()->toLocal(card->worldPosition());
  added->setPosition(at.x + 60, at.y);
  // Below the card in the upper half of the popup, above it in the lower half.
  if (at.y > 0) menu->ShowUp(member.id, member.name);
  else menu->ShowDown(member.id, member.name);
}

void TeamInfo::OnLeave() {
  playCue("button");
  engine::Node* dialog = Utils::instantiateOnCanvas(LEAVE_DIALOG);
  auto* leave = dialog ? dialog->getComponent<LevelTeam>() : nullptr;
  if (!leave) return;
  const UserConfig& config = UserManager::Instance().GetUserConfig();
  // Uses the saved config rather than m_teamData, so the dialog can name the team before the team
  // request has been answered.
  leave->InitName(config.teamName, "", config.teamLogo, "");
  // The popup may be gone by the time the dialog finishes, hence the weak handle.
  leave->SetAction([self = engine::ComponentRef<TeamInfo>(this)] {
    if (self) self->close();
  });
}

void TeamInfo::OnEdit() {
  playCue("button");
  engine::Node* popup = Utils::instantiateOnCanvas(EDIT_POPUP);
  auto* edit = popup ? popup->getComponent<TeamEdit>() : nullptr;
  // Without a loaded team the edit popup opens but is not filled in.
  if (edit && m_teamData) edit->InitData(*m_teamData);
}

void TeamInfo::close() {
  if (auto* ui = node()->getComponent<BaseUI>()) ui->OnCloseEvent();
  else node()->destroy();
}
