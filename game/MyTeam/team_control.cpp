/*
 * Runs the team page around one fetch of the player's record. start() stops early below the
 * opening level; otherwise it sends any needed golden pass update and calls fetchPlayer(), which
 * ends in GetUserInfoSuccess or GetUserInfoFail. Success merges the answer into the saved user
 * config and picks the my-team view or the create tab; failure puts up the connection-lost panel,
 * whose Retry runs the same fetch again. Separately, flyCount and coinsArriving track coin
 * flights: ShowCoinBar opens one, CoinsLanded reports its coins, and ShowTitle ends it.
 */
#include "game/MyTeam/team_control.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/component_ref.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/MyTeam/profile.h"
#include "game/MyTeam/team_loading.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_top_bar.h"
#include "game/MyTeam/team_ui.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

constexpr float PORTRAIT = 0.5625f;  // 9:16

engine::ComponentRef<TeamControl>& live() {
  static engine::ComponentRef<TeamControl> instance;
  return instance;
}

}  // namespace

TeamControl* TeamControl::Instance() { return live().get(); }

void TeamControl::awake() {
  live() = this;
  engine::Node* root = node();
  auto part = [root](const char* path) { return engine::NodeRef(root->find(path)); };
  m_topBar = part("topBar");
  m_connectionLost = part("connectionLost");
  m_workSoon = part("workSoon");
  m_coinBar = part("header/coinBar");
  m_titleObj = part("header/title");
  TeamUi::onClick(root, "connectionLost/retryBtn", [this] { Retry(); });
}

void TeamControl::start() {
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  // On a canvas of 9:16 or narrower the background is enlarged by the missing height. A 720x1560
  // canvas gives (1560 * 720) / (720 * 1280), about 1.22, and exactly 9:16 gives 1.
  if (canvas.x / canvas.y <= PORTRAIT)
    if (engine::Node* bg = node()->find("bg")) bg->setScale((canvas.y * 720) / (canvas.x * 1280));
  // Returning here means a player below OPEN_LEVEL never starts the fetch, so neither the tabs nor
  // the connection-lost panel can replace the announcement.
  if (ConstValue::curLevel < OPEN_LEVEL) {
    TeamUi::setActive(node(), "workSoon", true);
    if (TeamTopBar* bar = topBar()) bar->Hide();
    return;
  }
  TeamManager* team = TeamManager::Instance();
  const bool bought = TimeManger::GetTimeInfo().buyGoldPass;
  const int32_t marked = UserManager::Instance().GetUserInfo().isGoldenPass;
  // The server is told only when the purchase and the recorded mark disagree, so an unchanged pass
  // costs no request.
  if (team && bought && marked == 0) team->UpdateGoldenPass(1);
  if (team && !bought && marked == 1) team->UpdateGoldenPass(0);
  fetchPlayer();
}

void TeamControl::onDestroy() {
  // Only the registered page clears the handle. If a new page has already awoken, the old page's
  // destruction must not unregister it.
  if (live() == this) live().reset();
}

TeamTopBar* TeamControl::topBar() const { return m_topBar ? m_topBar->getComponent<TeamTopBar>() : nullptr; }

void TeamControl::fetchPlayer() {
  TeamLoading::show(m_loadPanel, node());
  TeamManager* team = TeamManager::Instance();
  // A missing manager takes the ordinary failure path, which also hides the loading panel shown
  // just above.
  if (!team) return GetUserInfoFail();
  team->GetUserInfo(
      node(), [this](const MyTeam::UserInfo& info) { GetUserInfoSuccess(info); }, [this] { GetUserInfoFail(); });
}

void TeamControl::Retry() {
  playCue("button");
  TeamUi::setActive(node(), "connectionLost", false);
  m_isConnectionLost = false;
  fetchPlayer();
}

void TeamControl::GetUserInfoFail() {
  TeamLoading::hide(m_loadPanel);
  ShowConnectionLost();
}

void TeamControl::ShowConnectionLost() {
  if (TeamTopBar* bar = topBar()) bar->Hide();
  if (engine::Node* view = m_myTeamView.get()) view->destroy();
  // Clearing the handle along with the node lets ShowMyTeamView build a new view after a
  // successful Retry, since it does nothing while the handle is set.
  m_myTeamView = engine::NodeRef();
  TeamUi::setActive(node(), "connectionLost", true);
  m_isConnectionLost = true;
}

void TeamControl::GetUserInfoSuccess(const MyTeam::UserInfo& info) {
  TeamLoading::hide(m_loadPanel);
  DebugMgr::Log("team page: player " + std::to_string(info.id) + ", team " + std::to_string(info.teamId));
  UserManager& users = UserManager::Instance();
  UserConfig& config = users.GetUserConfig();
  MyTeam::UserInfo& me = *config.userInfo;
  // Fields are copied one by one so that the name, country and pass mark already held locally are
  // not overwritten. The level comes from the game data, not from the answer.
  me.id = info.id;
  me.teamId = info.teamId;
  me.isLeader = info.isLeader;
  me.joinTeamTime = info.joinTeamTime;
  me.level = DataManager::GetGameData().curlevel;
  // Runs before SaveData so that the flag and the name it sets go into the same save.
  if (!config.firstLogin) firstLogin();
  users.SaveData();
  if (me.teamId != 0) ShowMyTeamView();
  else ShowCreateView();
}

void TeamControl::firstLogin() {
  UserConfig& config = UserManager::Instance().GetUserConfig();
  config.firstLogin = true;
  GameData& data = DataManager::GetGameData();
  if (!data.name || data.name->empty()) data.name = Profile::freshName();
  // The name the home screen shows is the one teammates see, kept on both sides.
  DataManager::SetGameData();
  MyTeam::UserInfo& me = *config.userInfo;
  // The game data keeps the name in full; the team record gets a trimmed copy cut to the cap.
  me.name = TeamUi::cut(Profile::trimmed(*data.name), TeamUi::PLAYER_NAME_CAP);
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  team->UpdateUserInfo({me.country, me.name, me.isGoldenPass});
  if (ConstValue::curLevel <= ConstValue::TeamMaxLevel) team->UpdateLevel(ConstValue::curLevel);
}

void TeamControl::ShowMyTeamView() {
  if (TeamTopBar* bar = topBar()) bar->Hide();
  // A view that is already up is kept, so the fetch and a finished team creation can both call
  // this without stacking two views.
  if (m_myTeamView) return;
  std::unique_ptr<engine::Node> view = engine::Resources::global().instantiate(MY_TEAM);
  if (!view) return;
  engine::Node* added = node()->addChild(std::move(view));
  // Under the page's header, above its panels.
  if (engine::Node* header = node()->find("header")) added->setSiblingIndex(header->siblingIndex());
  m_myTeamView = engine::NodeRef(added);
}

void TeamControl::DestroyTeamView() {
  if (engine::Node* view = m_myTeamView.get()) view->destroy();
  m_myTeamView = engine::NodeRef();
  ShowJoinView();
}

void TeamControl::ShowCreateView() {
  if (TeamTopBar* bar = topBar()) bar->ShowCreate();
}

void TeamControl::ShowJoinView() {
  if (TeamTopBar* bar = topBar()) bar->Show();
}

void TeamControl::ShowTip(const std::string& txt, engine::Vec2 pos) {
  if (m_isShowTip) return;
  engine::Node* tip = Utils::instantiateOnCanvas(TIP);
  if (!tip) return;
  // Set only once the tip exists; otherwise a failed instantiation would block later tips.
  m_isShowTip = true;
  TeamUi::setText(tip, "Text", txt);
  engine::tween::killTweensOf(tip);
  tip->setPosition(pos);
  tip->setGroupAlpha(1);
  Utils::PopScale4(tip, 0.5f, 1, 0.2f);
  // The move ends at 0.2 + 0.8 = 1 second, just as the fade starts, so a new tip may appear during
  // the old one's last half second. The weak handle is needed because the tip sits on the canvas
  // and may outlast the page.
  engine::tween::moveBy(tip, {0, 40}, 0.8f).delay(0.2f).onComplete([self = engine::ComponentRef<TeamControl>(this)] {
    if (self) self->m_isShowTip = false;
  });
  engine::tween::sequence(tip)
      .appendInterval(1)
      .append(engine::tween::fadeGroupTo(tip, 0, 0.5f))
      .appendCallback([tip] { tip->destroy(); });
}

void TeamControl::ShowCoinBar(int32_t arriving) {
  ++flyCount;
  coinsArriving += arriving;
  TeamUi::setActive(node(), "header/title", false);
  TeamUi::setActive(node(), "header/coinBar", true);
  showCoins();
  // Looked up after the bar is active; the icon's world position is published as the target for
  // flying coins.
  if (engine::Node* icon = node()->find("header/coinBar/Image")) {
    const engine::Vec2 at = icon->worldPosition();
    ConstValue::coinPos = {at.x, at.y, 0};
  }
}

void TeamControl::CoinsLanded(int32_t coins) {
  // Clamped at zero so that landing more coins than were announced cannot show more than the real
  // balance.
  coinsArriving = std::max(0, coinsArriving - coins);
  showCoins();
}

void TeamControl::showCoins() {
  // The balance already includes coins in flight, so they are held back. With 500 coins and 100
  // arriving it reads 400, then 460 once 60 have landed.
  TeamUi::setText(node(), "header/coinBar/Text", Utils::FormatMoney(DataManager::GetGameData().coin - coinsArriving));
}

void TeamControl::ShowTitle() {
  if (flyCount <= 0) return;
  // Overlapping flights share the counter: with two running, the first call leaves flyCount at 1
  // and the bar up, and the second restores the title. Calls without a flight are ignored above,
  // so the count stays at zero or more.
  if (--flyCount > 0) return;
  TeamUi::setActive(node(), "header/coinBar", false);
  TeamUi::setActive(node(), "header/title", true);
}
