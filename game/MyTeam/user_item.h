#pragma once
// One member card of the team info popup ("team/userItem"): rank (a medal
// for the first three), name (highlighted for a season-pass owner), level,
// helps and the leader's mark; the player's own card has its own faces.
// Cards cascade in one after the other.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/node.h"

class UserItem : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "team/userItem";
  static constexpr float HEIGHT = 104;  // a card's place in its list
  static constexpr const char* randSprs[3] = {"team/medal_1", "team/medal_2", "team/medal_3"};
  static constexpr const char* m_ownbgSpr = "team/card_own";
  static constexpr const char* m_helpsSpre = "team/helps_own";

  engine::NodeRef m_bgImage, m_helpsImage, m_leader, m_rankImage, m_rankText;
  int32_t m_index = 0;
  int32_t m_isLeader = 0;
  std::function<void()> m_action;

  void awake() override;
  void start() override;
  void InitData(int32_t i, const std::string& name, int32_t level, int32_t isLeader, int32_t isGoldenPass,
                int32_t helps);
  void SetOwner();
  // Makes the card tappable: a tap runs `action`.
  void SetSetAction(std::function<void()> action);
};
