/*
 * Shows one chat message and sizes its card to fit. InitData fills the labels first, then counts
 * the line breaks of the wrapped message and derives the heights of card and bubble and the
 * positions of their rows from that. It relies on the references awake stores.
 */
#include "game/MyTeam/chat_item.h"

#include <algorithm>

#include "engine/widgets.h"
#include "game/MyTeam/team_ui.h"

void ChatItem::awake() {
  engine::Node* root = node();
  auto part = [root](const char* path) { return engine::NodeRef(root->find(path)); };
  m_nameText = part("bubble/nameText");
  m_nameText2 = part("bubble/nameText2");
  m_contentText = part("bubble/contentText");
  m_timeText = part("bubble/timeText");
}

void ChatItem::InitData(const MyTeam::ChatInfo& info) {
  TeamUi::setServerText(m_nameText.as<engine::Text>(), info.userName, TeamUi::PLAYER_NAME_CAP);
  TeamUi::setServerText(m_nameText2.as<engine::Text>(), info.userName, TeamUi::PLAYER_NAME_CAP);
  TeamUi::setServerText(m_timeText.as<engine::Text>(), info.time, TIME_CAP);
  const std::string message = TeamUi::wrapped(info.descn, MESSAGE_CAP, LINE_WIDTH);
  auto* content = m_contentText.as<engine::Text>();
  if (content) {
    // Tags a player types, such as "<size=35>", must appear as plain text and not restyle the
    // message.
    content->setRichText(false);
    content->setText(message);
  }
  const bool golden = info.isGoldenPass == 1;
  if (m_nameText) m_nameText->setActive(!golden);
  if (m_nameText2) m_nameText2->setActive(golden);

  // The card is as tall as its message's lines, plus room for the name row.
  const size_t lines = 1 + static_cast<size_t>(std::count(message.begin(), message.end(), '\n'));
  // Two lines give a text height of 58 and a card of 168, so top is 84, the name row sits at 50
  // and the message centre at -7.
  const float textHeight = static_cast<float>(lines) * LINE_HEIGHT;
  const float height = textHeight + PADDING;
  engine::Node* root = node();
  root->setSize({root->size().x, height});
  engine::Node* bubble = root->find("bubble");
  if (!bubble) return;
  bubble->setSize({bubble->size().x, height});
  const float top = height / 2;
  for (const engine::NodeRef& row : {m_nameText, m_nameText2, m_timeText})
    if (engine::Node* n = row.get()) n->setPosition(n->position().x, top - 34);
  if (content) {
    content->setSize({content->size().x, textHeight});
    content->setPosition(content->position().x, top - 62 - textHeight / 2);
  }
}
