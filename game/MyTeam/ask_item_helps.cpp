// The player's own request card: the helps it fetches, the life they bring
// and the request's end once it is full.
#include "engine/widgets.h"
#include "game/MyTeam/ask_item.h"
#include "game/MyTeam/team_helps.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_ui.h"
#include "game/frame/base_ui.h"
#include "game/frame/home_screen.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"

void AskItem::fetchHelps() {
  TeamManager* team = TeamManager::Instance();
  // A server whose count runs ahead of its list would otherwise be asked again at every poll before it answers.
  if (!team || fetching.contains(liveId)) return;
  const int32_t id = liveId;
  fetching.insert(id);
  engine::ComponentRef<AskItem> self(this);
  team->GetLivesHelps(
      team->service(), id,
      [id, self](const std::vector<MyTeam::HelpInfo>& helps) {
        fetching.erase(id);
        GetLivesHelpsSuccess(id, helps, self);
      },
      [id] { fetching.erase(id); });
}

void AskItem::GetLivesHelpsSuccess(int32_t id, const std::vector<MyTeam::HelpInfo>& helps,
                                   engine::ComponentRef<AskItem> card) {
  const bool lifeCame = TeamHelps::received(helps);
  if (static_cast<int32_t>(helps.size()) >= MAX_count) {
    if (card) card->hide();
    deleteRequest(id);
  }
  if (!lifeCame) return;
  showGetTips();
  if (HomeScreen* home = HomeScreen::current()) home->refreshBalances();
}

void AskItem::deleteRequest(int32_t id) {
  if (TeamManager* team = TeamManager::Instance()) team->DeleteLives(id);
  DebugMgr::Log("已经获得3个门票，删除门票请求!");
}

// "team/chat/getTips" on top of the home screen, if the player is there.
void AskItem::showGetTips() {
  if (!HomeScreen::current()) return;
  engine::Node* tips = Utils::instantiateOnCanvas(GET_TIPS);
  if (!tips) return;
  TeamUi::onClick(tips, "bg/okBtn", [tips] {
    if (auto* ui = tips->getComponent<BaseUI>()) ui->OnCloseEvent();
    else tips->destroy();
  });
}
