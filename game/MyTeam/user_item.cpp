/*
 * Fills one member card and slides it into its list. awake looks up the child nodes and wires the
 * tap, and the other methods reach the card through those references, so awake has to run before
 * them. InitData keeps the row index that start turns into a delay, so it belongs before start.
 * SetOwner and SetSetAction then add the own-card look and the tap.
 */
#include "game/MyTeam/user_item.h"

#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/MyTeam/team_ui.h"

namespace {

constexpr engine::Color OWN_TEXT{138 / 255.0f, 44 / 255.0f, 18 / 255.0f};
constexpr float LEADER_NAME_RISE = 20;

}  // namespace

void UserItem::awake() {
  engine::Node* card = node();
  m_bgImage = engine::NodeRef(card->find("bg"));
  m_helpsImage = engine::NodeRef(card->find("bg/helpsBg"));
  m_leader = engine::NodeRef(card->find("bg/leader"));
  m_rankImage = engine::NodeRef(card->find("bg/rankImage"));
  m_rankText = engine::NodeRef(card->find("bg/rankText"));
  TeamUi::onClick(card, "bg", [this] {
    if (m_action) m_action();
  });
  // Without an action a tap has nothing to run, so the button stays off until SetSetAction
  // supplies one.
  if (auto* bg = m_bgImage.as<engine::Button>()) bg->setInteractable(false);
}

void UserItem::start() {
  engine::Node* body = m_bgImage.get();
  if (!body) return;
  body->setActive(false);
  body->setPosition(600, body->position().y);
  // Each row waits 0.05 s longer than the one above: index 4 waits 0.2 s hidden at x 600, then
  // slides to 0 in 0.1 s.
  engine::tween::sequence(node())
      .appendInterval(static_cast<float>(m_index) * 0.05f)
      .appendCallback([body] { body->setActive(true); })
      .append(engine::tween::moveX(body, 0, 0.1f));
}

void UserItem::InitData(int32_t i, const std::string& name, int32_t level, int32_t isLeader, int32_t isGoldenPass,
                        int32_t helps) {
  engine::Node* card = node();
  m_index = i;
  m_isLeader = isLeader;
  for (const char* label : {"bg/nameText", "bg/nameText2"}) {
    TeamUi::setServerText(card, label, name, TeamUi::PLAYER_NAME_CAP);
    if (isLeader == 1)
      if (engine::Node* text = card->find(label)) text->setPosition(text->position().x, text->position().y + LEADER_NAME_RISE);
  }
  TeamUi::setActive(card, "bg/nameText", isGoldenPass != 1);
  TeamUi::setActive(card, "bg/nameText2", isGoldenPass == 1);
  TeamUi::setText(card, "bg/levelText", std::to_string(level));
  TeamUi::setText(card, "bg/helpsBg/helpsText", std::to_string(helps));
  if (engine::Node* mark = m_leader.get()) mark->setActive(isLeader == 1);
  // The range check also guards the three-entry randSprs; index 3 gets no medal and reads "4".
  const bool medal = i >= 0 && i < 3;
  if (auto* rank = m_rankImage.as<engine::Image>()) {
    rank->setActive(medal);
    if (medal) rank->setSprite(randSprs[i]);
  }
  if (auto* rank = m_rankText.as<engine::Text>()) {
    rank->setActive(!medal);
    rank->setText(std::to_string(i + 1));
  }
}

void UserItem::SetOwner() {
  if (auto* bg = m_bgImage.as<engine::Image>()) bg->setSprite(m_ownbgSpr);
  if (auto* helps = m_helpsImage.as<engine::Image>()) helps->setSprite(m_helpsSpre);
  for (const char* label : {"bg/levelTitle", "bg/helpsTitle", "bg/helpsBg/helpsText"})
    if (engine::Node* text = node()->find(label)) text->setColor(OWN_TEXT);
}

void UserItem::SetSetAction(std::function<void()> action) {
  m_action = std::move(action);
  if (auto* bg = m_bgImage.as<engine::Button>()) bg->setInteractable(true);
}
