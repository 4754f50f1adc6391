#pragma once
// What the game screen hands the popups that close a level. The popups are
// screens, above the card table, so the table opens them by template name and
// reaches their controller through these faces (found with getComponent on
// the popup's root); each popup's controller implements its face.
#include <cstdint>
#include <functional>

class WinResultPopup {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/winlayer";
  virtual ~WinResultPopup() = default;
  // Balloons collected, handed over before setWinData when the treasure event runs.
  virtual void SetDiamond(int32_t n) = 0;
  // Stars lit and coins won in play: the popup pays and advances at once.
  virtual void setWinData(int32_t stars, int32_t matches) = 0;
};

class LoseResultPopup {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/loselayer";
  virtual ~LoseResultPopup() = default;
  // Stars lit and coins won in play: the popup pays at once.
  virtual void setLoseData(int32_t stars, int32_t matches) = 0;
  virtual void SetDiamond(int32_t n) = 0;
};

// The challenge levels' result popup ("challenge/TargetComplete" and "challenge/TargetLose").
class ChallengeResultPopup {
 public:
  static constexpr const char* COMPLETE_TEMPLATE = "challenge/TargetComplete";
  static constexpr const char* LOSE_TEMPLATE = "challenge/TargetLose";
  static constexpr const char* OK_BUTTON = "bg/okBtn";  // confirms, under the popup's root
  virtual ~ChallengeResultPopup() = default;
  // `action` runs when the player confirms.
  virtual void SetComplete(bool targetReached, bool boardCleared, std::function<void()> action) = 0;
};

// The two give-up confirmations: the plain one and the one for a running win streak.
inline constexpr const char* QUIT_TEMPLATE = "Prefabs/quitlayer";
inline constexpr const char* QUIT_STREAK_TEMPLATE = "Prefabs/quitStreak";
