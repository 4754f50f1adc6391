#pragma once
// One chat message in the team's feed ("team/chat/chatItem", or
// "team/chat/chatItem_own" for the player's own): the author's name (the
// highlighted one for a season-pass owner), the message and the time the
// server gave it. The card grows with its message.
#include <cstddef>

#include "engine/node.h"
#include "game/MyTeam/protocol/team_records.h"

class ChatItem : public engine::Component {
 public:
  static constexpr size_t MESSAGE_CAP = 200;  // the longest message the server keeps
  static constexpr size_t LINE_WIDTH = 34;    // characters on one line of the message
  static constexpr float LINE_HEIGHT = 29;    // one line of the message, in canvas units
  static constexpr float PADDING = 110;       // the card's height around its message
  static constexpr size_t TIME_CAP = 19;      // "yyyy-MM-dd HH:mm:ss"

  engine::NodeRef m_nameText, m_nameText2, m_contentText, m_timeText;

  void awake() override;
  void InitData(const MyTeam::ChatInfo& info);
};
