#pragma once
// A process-wide instance made on first use by the class's default constructor
// (the event bus, the popup queue, ...). Every instance made is registered, so
// the game session's one reset drops them all and the next use starts afresh.
// Main thread only, like everything it serves.
#include <functional>
#include <memory>
#include <vector>

// The resets of every BaseSingelton made so far.
class SingletonRegistry {
 public:
  static void add(std::function<void()> reset) { resets().push_back(std::move(reset)); }
  // Destroys every instance; each is made again on its next use.
  static void resetAll() {
    std::vector<std::function<void()>> pending;
    pending.swap(resets());
    for (auto& reset : pending) reset();
  }

 private:
  static std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
  }
};

template <class T>
class BaseSingelton {
 public:
  static T& Instance() {
    std::unique_ptr<T>& instance = slot();
    if (!instance) {
      instance.reset(new T());
      SingletonRegistry::add([] { slot().reset(); });
    }
    return *instance;
  }

  BaseSingelton(const BaseSingelton&) = delete;
  BaseSingelton& operator=(const BaseSingelton&) = delete;

 protected:
  BaseSingelton() = default;
  ~BaseSingelton() = default;

 private:
  static std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};
