#pragma once
// What the game asks of an ad network, and no more: start it, load a
// rewarded ad or an interstitial by unit id, and of a loaded ad whether it
// can be shown, show it (a rewarded one with its reward callback) and
// destroy it; a loaded ad raises its events opened, closed, failed to show
// (with the network's message), impression, clicked and paid. Every callback
// comes on the main thread. The slots of AdsManager talk to this alone, so a
// real network plugs in behind it.
#include <functional>
#include <memory>
#include <string>

enum class AdKind { Rewarded, Interstitial };

// One ad the network has filled. The owner subscribes to `events` right
// after the load; the network raises them only while the ad is not destroyed.
class LoadedAd {
 public:
  struct Events {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> paid;
  };

  virtual ~LoadedAd() = default;
  virtual AdKind kind() const = 0;
  // Still fresh, not shown yet and not destroyed.
  virtual bool canShow() const = 0;
  // Shows it full screen; `onReward` runs when a rewarded ad has earned its
  // reward (interstitials pass none).
  virtual void show(std::function<void()> onReward) = 0;
  // Lets the ad go: no event is raised after this.
  virtual void destroy() = 0;

  Events events;
};

class AdNetwork {
 public:
  // The filled ad, or none with the network's reason.
  using LoadDone = std::function<void(std::shared_ptr<LoadedAd> ad, const std::string& error)>;

  virtual ~AdNetwork() = default;
  virtual void initialise(std::function<void()> done) = 0;
  virtual void load(AdKind kind, const std::string& unitId, LoadDone done) = 0;
};
