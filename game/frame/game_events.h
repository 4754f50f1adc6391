#pragma once
// The one bus of GameEvents. A listener subscribes to one event type; bound
// to an owner node it drops itself when the node dies, unbound (null owner)
// it lives until the game session ends, which is how a feature's listeners,
// registered with the session, live as long as it. Listeners run in the order
// they subscribed, synchronously, on the main thread.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/node.h"
#include "game/frame/base_singelton.h"
#include "game/frame/game_event.h"

class GameEvents : public BaseSingelton<GameEvents> {
 public:
  template <class E>
  static void subscribe(const engine::Node* owner, std::function<void(const E&)> listener) {
    Instance().add(owner, [listener = std::move(listener)](const GameEvent& event) {
      if (const E* e = std::get_if<E>(&event)) listener(*e);
    }, GameEvent(std::in_place_type<E>).index());
  }
  static void publish(const GameEvent& event);
  // Live listeners of the event type.
  template <class E>
  static size_t listeners() {
    return Instance().count(GameEvent(std::in_place_type<E>).index());
  }

 private:
  friend class BaseSingelton<GameEvents>;
  GameEvents() = default;

  struct Entry {
    bool bound = false;
    engine::NodeRef owner;
    std::function<void(const GameEvent&)> call;
    bool live() const { return !bound || owner; }
  };
  void add(const engine::Node* owner, std::function<void(const GameEvent&)> call, size_t type);
  size_t count(size_t type) const;
  std::vector<std::vector<Entry>> byType_ = std::vector<std::vector<Entry>>(std::variant_size_v<GameEvent>);
};
