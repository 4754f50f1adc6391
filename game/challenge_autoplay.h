#pragma once
// The challenge track played by a bot through the real screens: on the track
// it taps the current level and the start popup's Play (paying the fee), on
// the table the table's bot plays for the streak target and then the board,
// confirms the result popups and goes back; the track's win routine and its
// gift popups are answered as a player would. One JSON line per attempt
// (level, target met, board cleared, coins before and after, the gift paid)
// and a last line with the totals; it stops early with a reason when the fee
// cannot be paid or every level is done.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "game/table/autoplay_bot.h"

namespace engine {
class App;
}

struct ChallengeAttempt {
  int32_t level = 0;     // the challenge level, 1-70
  std::string label;     // "1-4"
  bool target = false;   // the streak target was met
  bool board = false;    // the board was cleared
  int32_t coinsBefore = 0, coinsAfter = 0;
  int32_t gift = -1;     // the page's gift its win paid (0-2), or none
  bool won() const { return target && board; }
  std::string toJson() const;
};

class ChallengeAutoplay {
 public:
  static constexpr double SETTLE = 0.5;
  static constexpr double ATTEMPT_TIME_LIMIT = 900;

  ChallengeAutoplay(int attempts, bool boosters, std::ostream& out);
  // One frame; false once it has ended (its last line written).
  bool step(engine::App& app);
  void run(engine::App& app);
  const std::string& stopReason() const { return stopReason_; }

 private:
  void onTrack(engine::App& app);
  void onTable(engine::App& app);
  void finishAttempt();
  void stop(const std::string& reason);

  int attempts_;
  bool boosters_;
  std::ostream& out_;
  int played_ = 0, won_ = 0;
  int32_t coinsStart_ = -1;
  double settleUntil_ = 0;
  double attemptStart_ = 0;
  std::optional<ChallengeAttempt> current_;
  std::optional<AutoplayBot> bot_;
  bool gaveUp_ = false;
  bool finished_ = false;
  std::string stopReason_;
};

struct LaunchOptions;
// Opens the track and plays `options.challenge` attempts on it.
std::optional<std::string> launchChallenge(engine::App& app, const LaunchOptions& options);
