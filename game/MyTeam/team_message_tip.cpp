/*
 * Listens for the TEAM_MESSAGE_TIP event and draws the count it carries as a badge.
 */
#include "game/MyTeam/team_message_tip.h"

#include "engine/widgets.h"
#include "game/frame/event_manager.h"

void TeamMessageTip::awake() {
  numText = engine::NodeRef(node()->find("numText"));
  EventManager::Instance().AddEventListener(EventManager::TEAM_MESSAGE_TIP, {node(), "TeamMessageTip"},
                                            [this](const EventPayload& payload) {
                                              // A payload that holds no int32_t counts as 0 and so
                                              // hides the badge.
                                              const auto* count = std::get_if<int32_t>(&payload);
                                              show(count ? *count : 0);
                                            });
}

void TeamMessageTip::show(int32_t count) {
  // Hidden by a scale of 0, not by deactivating, so the node itself stays active.
  node()->setScale(count != 0 ? 1.0f : 0.0f);
  if (auto* text = numText.as<engine::Text>()) text->setText(count != 0 ? std::to_string(count) : "");
}
