#pragma once
// The named-event bus that lets screens meet without knowing each other.
// A listener is identified by (owner, handler key), so the screen that added
// it can remove exactly that entry again; a listener added twice is called
// twice. A listener is bound to its owner node and drops itself when the
// owner dies, so a closed screen is never called (a null owner binds to
// nothing and lives until it is removed). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/node.h"
#include "game/frame/base_singelton.h"

// What an event carries: nothing, a number, a text or a node.
using EventPayload = std::variant<std::monostate, int32_t, std::string, engine::NodeRef>;
using EventCallback = std::function<void(const EventPayload&)>;

// Who a listener is: the node that added it and which of its handlers.
struct ListenerKey {
  const engine::Node* owner = nullptr;
  std::string handler;
  bool operator==(const ListenerKey&) const = default;
};

class EventManager : public BaseSingelton<EventManager> {
 public:
  // The app's events (payload in brackets).
  static constexpr const char* HIDE_BTN = "HideBtn";                    // none
  static constexpr const char* ON_NEXT_UI = "ON_NEXT_UI";               // node: the name dialog
  static constexpr const char* REFRESH_BTN = "RefreshBtn";              // int32
  static constexpr const char* REFRESH_TEAM = "RefreshTeam";            // int32: 1 or 2 badge, else hide
  static constexpr const char* REFRESS_MISS = "RefressMiss";            // none
  static constexpr const char* ON_BUY_GOLDPASS = "ON_BUY_GOLDPASS";     // none
  static constexpr const char* NEXT_LAYER = "NextLayer";                // none
  static constexpr const char* JUMP_SCENE = "JumpScene";                // text: scene name
  static constexpr const char* KICK_OUT_EVENT = "KickOutEvent";         // none
  static constexpr const char* CHANGE_TEAM_LOGO = "ChangeTeamLogo";     // text: logo name
  static constexpr const char* TEAM_MESSAGE_TIP = "team_message_tip";   // int32: open requests
  static constexpr const char* UPDATE_DIAMOND = "UpdateDiamond";        // none
  static constexpr const char* CLOSE_EVENT = "CloseEvent";              // none
  static constexpr const char* SELECT_CARD = "SelectCard";              // int32: card index
  static constexpr const char* VIDEO_LOAD = "VideoLoad";                // int32: 1 a video is ready, 0 none
  static constexpr const char* DEBUG_ADD_LOG = "DEBUG_ADD_LOG";         // text: one log line

  // Appends the listener to the name's list (creating the list for a new name).
  void AddEventListener(const std::string& name, ListenerKey key, EventCallback callback);
  // Removes the last entry with this key; the name stays known, maybe with an empty list.
  void RemoveEventListener(const std::string& name, const ListenerKey& key);
  // Calls the name's listeners in the order they were added, with the payload.
  // A listener removed by an earlier one during the same trigger is not called;
  // one added during it waits for the next trigger.
  void TriggerEvent(const std::string& name, const EventPayload& payload = {});

  bool HasEvent(const std::string& name) const { return listeners_.contains(name); }
  // Live listeners of the name (entries whose owner died are not counted).
  size_t ListenerCount(const std::string& name) const;

 private:
  friend class BaseSingelton<EventManager>;
  EventManager() = default;

  struct Entry {
    ListenerKey key;
    engine::NodeRef owner;
    EventCallback callback;
    uint64_t serial;  // tells entries apart while a trigger walks a snapshot
    bool live() const { return !key.owner || owner; }
  };
  // Drops the entries whose owner died (before a removal compares owners, so
  // a new node at a dead one's address is never mistaken for it).
  void prune(std::vector<Entry>& list);
  std::map<std::string, std::vector<Entry>, std::less<>> listeners_;
  uint64_t nextSerial_ = 1;
};
