#include "game/frame/game_events.h"

#include <algorithm>

void GameEvents::add(const engine::Node* owner, std::function<void(const GameEvent&)> call, size_t type) {
  byType_[type].push_back(Entry{owner != nullptr, engine::NodeRef(owner), std::move(call)});
}

void GameEvents::publish(const GameEvent& event) {
  std::vector<Entry>& list = Instance().byType_[event.index()];
  std::erase_if(list, [](const Entry& e) { return !e.live(); });
  // A listener may subscribe others or end its owner: call a snapshot, skipping the dead.
  const std::vector<Entry> snapshot = list;
  for (const Entry& entry : snapshot)
    if (entry.live()) entry.call(event);
}

size_t GameEvents::count(size_t type) const {
  return static_cast<size_t>(std::count_if(byType_[type].begin(), byType_[type].end(), [](const Entry& e) { return e.live(); }));
}
