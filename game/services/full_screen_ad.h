#pragma once
// The full-screen ad of the local ad network, "Ads/FullScreen": a garden
// house ad marked "Ad", drawn above everything (scene changes included) and
// swallowing every tap, with the scene's music paused while it shows. A
// rewarded one counts its seconds down and can be closed only at 0, when it
// pays; an interstitial shows its close button after its delay.
#include <functional>
#include <string>

#include "engine/node.h"
#include "game/services/ad_network.h"

class FullScreenAd : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Ads/FullScreen";

  struct Play {
    AdKind kind = AdKind::Interstitial;
    float seconds = 0;      // a rewarded video's length, an interstitial's close delay
    std::string picture;    // the house ad's sprite
    std::function<void()> onReward = nullptr;  // a rewarded video ran to its end
    std::function<void()> onClicked = nullptr;
    std::function<void()> onClosed = nullptr;
  };

  // Opens the ad on top of everything; null when the template is missing.
  static FullScreenAd* open(Play play);
  // The ad on screen, or null.
  static FullScreenAd* current();

  void start() override;
  void update(float dt) override;
  void onDestroy() override;

  AdKind kind() const { return play_.kind; }
  // The close button is up.
  bool closable() const { return closable_; }
  // Whole seconds left on a rewarded video's countdown (0 once it paid).
  int secondsLeft() const;
  // The close button's press: nothing before the ad allows it.
  void close();

 private:
  void allowClose();
  void keepMusicPaused();

  Play play_;
  double openedAt_ = 0;
  bool closable_ = false;
  bool closed_ = false;
  bool pausedMusic_ = false;
};
