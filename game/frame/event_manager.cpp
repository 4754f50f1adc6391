/*
 * Keeps one list of listeners per event name, in the order they were added. Adding, removing and
 * triggering first drop the entries whose owner died. Each entry has its own serial, by which a
 * running trigger can tell whether the listener it is about to call is still there.
 */
#include "game/frame/event_manager.h"

#include <algorithm>

void EventManager::prune(std::vector<Entry>& list) {
  std::erase_if(list, [](const Entry& e) { return !e.live(); });
}

void EventManager::AddEventListener(const std::string& name, ListenerKey key, EventCallback callback) {
  auto& list = listeners_[name];
  prune(list);
  engine::NodeRef owner(key.owner);
  list.push_back(Entry{std::move(key), std::move(owner), std::move(callback), nextSerial_++});
}

void EventManager::RemoveEventListener(const std::string& name, const ListenerKey& key) {
  auto it = listeners_.find(name);
  if (it == listeners_.end()) return;
  auto& list = it->second;
  prune(list);
  // Searches from the back: in A, B, A, removing A erases the third entry. A reverse iterator's
  // base lies one past its element, hence the step before the erase.
  auto last = std::find_if(list.rbegin(), list.rend(), [&](const Entry& e) { return e.key == key; });
  if (last != list.rend()) list.erase(std::next(last).base());
}

void EventManager::TriggerEvent(const std::string& name, const EventPayload& payload) {
  auto it = listeners_.find(name);
  if (it == listeners_.end()) return;
  prune(it->second);
  if (it->second.empty()) return;
  // Listeners may add or remove listeners (or destroy their owners) while we
  // call them, so walk a snapshot and skip entries that left or died meanwhile.
  std::vector<std::pair<uint64_t, EventCallback>> snapshot;
  snapshot.reserve(it->second.size());
  // Copies the callbacks, as an added listener may move the list's storage during the walk.
  for (const Entry& e : it->second) snapshot.emplace_back(e.serial, e.callback);
  for (auto& [serial, callback] : snapshot) {
    // Checked by serial and not by key: a listener removed and added again during this trigger has
    // a new serial, so its old entry is skipped and the new one waits.
    const auto& current = listeners_[name];
    bool present = std::any_of(current.begin(), current.end(),
                               [s = serial](const Entry& e) { return e.serial == s && e.live(); });
    if (present && callback) callback(payload);
  }
}

// Counts without pruning, so it can stay const; dead entries remain until the next add, removal or
// trigger.
size_t EventManager::ListenerCount(const std::string& name) const {
  auto it = listeners_.find(name);
  if (it == listeners_.end()) return 0;
  return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(), [](const Entry& e) { return e.live(); }));
}
