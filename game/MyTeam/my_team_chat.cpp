// The my-team view's chat: the keyboard the message button opens, the
// message sent and the player's own card.
#include "engine/widgets.h"
#include "game/MyTeam/chat_item.h"
#include "game/MyTeam/chat_keyboard.h"
#include "game/MyTeam/my_team_view.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"

namespace {

// An empty text counts as blank too, since nothing is found in it.
bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void MyTeamView::OnMessageEvent() {
  playCue("button");
  // One keyboard at a time: update() clears the pointer once the player is done or has canceled,
  // and only then can the button open another.
  if (m_keyboard) return;
  m_keyboard = ChatKeyboard::Open(node());
}

void MyTeamView::update(float) {
  if (!m_keyboard) return;
  switch (m_keyboard->status()) {
    case ChatKeyboard::Status::Visible:
      return;
    case ChatKeyboard::Status::Done:
      // The text is read before the keyboard is released below; a blank one is dropped without a
      // message.
      if (const std::string text = m_keyboard->text(); !blank(text)) sendMessage(text);
      break;
    case ChatKeyboard::Status::Canceled:
      break;
  }
  m_keyboard.reset();
}

void MyTeamView::setMessageButton(bool interactable) {
  if (auto* button = node()->find<engine::Button>("messageBtn")) button->setInteractable(interactable);
}

void MyTeamView::sendMessage(const std::string& text) {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  // Stays off until either answer arrives, because m_curChatInfo has room for just one message
  // under way.
  setMessageButton(false);
  const MyTeam::UserInfo& me = UserManager::Instance().GetUserInfo();
  MyTeam::ChatInfo info;
  info.teamId = teamId;
  info.userName = me.name;
  info.userId = me.id;
  info.descn = text;
  m_curChatInfo = info;
  team->SaveChatInfo(
      node(), info, [this](const MyTeam::ChatInfo& answer) { OnTeamChatSuccess(answer); },
      [this] { OnTeamChatFail(); });
}

void MyTeamView::OnTeamChatSuccess(const MyTeam::ChatInfo& answer) {
  setMessageButton(true);
  // The server gives the id and time; the rest of the card is what was sent.
  m_curChatInfo.id = answer.id;
  m_curChatInfo.time = answer.time;
  if (m_chatDict.contains(m_curChatInfo.id)) return;  // a poll brought it first
  m_curChatInfo.isGoldenPass = UserManager::Instance().GetUserInfo().isGoldenPass;
  m_chatDict[m_curChatInfo.id] = m_curChatInfo;
  // Lists asked for up to now may lack this message. Added after poll 7, it survives a list of
  // poll 7 without it, but not one of poll 8.
  addedAfterPoll_[{FeedBatch::Kind::Chat, m_curChatInfo.id}] = pollsIssued_;
  addChatCard(m_curChatInfo);
  layoutFeed();
  scrollToEnd();
}

void MyTeamView::OnTeamChatFail() {
  // Nothing was added to the feed before the answer, so there is no card to take back.
  setMessageButton(true);
  Utils::showTxt(TeamTexts::NETWORK_FAILED);
}
