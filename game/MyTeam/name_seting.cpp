/*
 * Lets the player pick a name, an avatar and a card back, and saves them on OK. awake copies the
 * stored values into the popup, and the arrows then change just icon, cardBgId and cardIndex and
 * redraw the image. OkClick writes the choice to the team user record and to GameData, while
 * CancelClick drops it; both end in close. stepCover relies on the cover list that awake has made
 * sure is not empty.
 */
#include "game/MyTeam/name_seting.h"

#include <algorithm>

#include "engine/core/prefs.h"
#include "engine/widgets.h"
#include "game/MyTeam/profile.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_ui.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/home_screen.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"

namespace {

std::string avatarSprite(int32_t icon) { return "team/teamPrfab/" + std::to_string(icon); }
std::string coverSprite(int32_t cover) { return "card/pai_bg" + std::to_string(cover); }

}  // namespace

bool NameSeting::firstNamingDue() {
  // Both conditions must hold: at level 19 or 21 the popup can be closed as usual, even if the
  // preference was never written.
  return !engine::Prefs::global().hasKey(FIRST_CHANGE_NAME) && ConstValue::curLevel == FIRST_NAMING_LEVEL;
}

void NameSeting::awake() {
  engine::Node* root = node();
  auto part = [root](const char* path) { return engine::NodeRef(root->find(path)); };
  iconImage = part("bg/iconImage");
  coverImage = part("bg/coverImage");
  nameInput = part("bg/nameInput");
  m_closeBtn = part("bg/closeBtn");
  m_cancelBtn = part("bg/cancelBtn");
  m_okBtn = part("bg/okBtn");
  const struct {
    const char* path;
    void (NameSeting::*handler)();
  } buttons[] = {{"bg/iconLeft", &NameSeting::LeftIconSelect},   {"bg/iconRight", &NameSeting::RightIconSelect},
                 {"bg/coverLeft", &NameSeting::LeftCoverSelect}, {"bg/coverRight", &NameSeting::RightCoverSelect},
                 {"bg/okBtn", &NameSeting::OkClick},             {"bg/cancelBtn", &NameSeting::CancelClick},
                 {"bg/closeBtn", &NameSeting::CancelClick}};
  // The handler is copied into the lambda because the table is local to awake and is gone by the
  // time a button is clicked.
  for (const auto& b : buttons) TeamUi::onClick(root, b.path, [this, handler = b.handler] { (this->*handler)(); });

  GameData& data = DataManager::GetGameData();
  // data refers to the stored GameData, so a fresh name lands there and not just in the input
  // field.
  if (!data.name || data.name->empty()) data.name = Profile::freshName();
  if (auto* input = nameInput.as<engine::InputField>()) {
    input->characterLimit = NAME_LIMIT;
    input->setText(*data.name);
  }
  // The avatar arrows wrap by comparing with 0 and the last avatar, so icon has to start between 0
  // and 6; a stored 15 becomes 0.
  icon = Profile::shownIcon(data.icon);
  showIcon();
  // stepCover takes a remainder by the list's size and would divide by zero on an empty list, so
  // the list gets cover 0 at least.
  if (!data.haveCardbgList || data.haveCardbgList->empty()) data.haveCardbgList = std::vector<int32_t>{0};
  const std::vector<int32_t>& covers = *data.haveCardbgList;
  cardBgId = data.cardBgId;
  auto at = std::find(covers.begin(), covers.end(), cardBgId);
  // The arrows move through positions in the list, not cover numbers: with covers 0, 3 and 5, a
  // stored cover 3 gives index 1.
  cardIndex = at == covers.end() ? 0 : static_cast<int32_t>(at - covers.begin());
  showCover();
  DebugMgr::Log("count  " + std::to_string(covers.size()));
  if (firstNamingDue()) {
    // With both ways out hidden, OK is the one button left in the row and moves to the middle at
    // its own height.
    for (engine::NodeRef* way : {&m_closeBtn, &m_cancelBtn})
      if (engine::Node* button = way->get()) button->setActive(false);
    if (engine::Node* ok = m_okBtn.get()) ok->setPosition(0, ok->position().y);
  }
}

void NameSeting::start() { Utils::popScale(node()->find("bg"), 0, ScreenAdapt::factor()); }

void NameSeting::showIcon() {
  if (auto* image = iconImage.as<engine::Image>()) image->setSprite(avatarSprite(icon));
}

void NameSeting::showCover() {
  if (auto* image = coverImage.as<engine::Image>()) image->setSprite(coverSprite(cardBgId));
}

void NameSeting::LeftIconSelect() {
  playCue("button");
  // Wraps at the first avatar: left of 0 comes 6.
  icon = icon == 0 ? Profile::AVATARS - 1 : icon - 1;
  showIcon();
}

void NameSeting::RightIconSelect() {
  playCue("button");
  icon = icon == Profile::AVATARS - 1 ? 0 : icon + 1;
  showIcon();
}

void NameSeting::LeftCoverSelect() { stepCover(-1); }

void NameSeting::RightCoverSelect() { stepCover(1); }

void NameSeting::stepCover(int32_t by) {
  playCue("button");
  const std::vector<int32_t>& covers = *DataManager::GetGameData().haveCardbgList;
  const auto count = static_cast<int32_t>(covers.size());
  // A remainder in C++ keeps the sign of the left side, so count is added before the second one.
  // With 3 covers, a step of -1 from index 0 gives -1, then 2, and stays 2; a step of 1 from index
  // 2 gives 0.
  cardIndex = ((cardIndex + by) % count + count) % count;
  cardBgId = covers[static_cast<size_t>(cardIndex)];
  showCover();
}

std::string NameSeting::typedName() const {
  const auto* input = nameInput.as<engine::InputField>();
  return input ? input->text() : "";
}

void NameSeting::OkClick() {
  playCue("button");
  const std::string typed = typedName();
  const std::string name = Profile::trimmed(typed);
  // Checked before anything is written, so a name of nothing but spaces or tabs changes no data
  // and leaves the popup open.
  if (name.empty()) {
    Utils::showTxt(EMPTY_NAME);
    return;
  }
  UserManager& users = UserManager::Instance();
  MyTeam::UserInfo& me = users.GetUserInfo();
  me.name = name;
  users.SaveData();
  // The local record is already saved at this point, so the name is kept even when there is no
  // TeamManager to send it.
  if (TeamManager* team = TeamManager::Instance()) team->UpdateUserInfo({me.country, me.name, me.isGoldenPass});
  GameData& data = DataManager::GetGameData();
  data.name = typed;
  data.icon = icon;
  data.cardBgId = cardBgId;
  DataManager::SetGameData();
  if (HomeScreen* home = HomeScreen::current()) home->refreshProfile();
  // Writing the preference makes firstNamingDue false from now on. A name chosen at another level
  // does not write it, so the naming at level 20 still comes.
  if (firstNamingDue()) engine::Prefs::global().setInt(FIRST_CHANGE_NAME, 1);
  close();
}

void NameSeting::CancelClick() {
  playCue("button");
  close();
}

void NameSeting::close() {
  // A second click on a popup already destroyed must not trigger ON_NEXT_UI again.
  if (node()->isDestroyed()) return;
  engine::NodeRef self(node());
  node()->destroy();
  EventManager::Instance().TriggerEvent(EventManager::ON_NEXT_UI, self);
}
