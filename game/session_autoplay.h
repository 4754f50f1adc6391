#pragma once
// The whole loop played by a bot through the real screens and their input:
// the start screen (accepting the consent notice, tapping play), the home
// screen's start button (a life or coins), the level by the table's bot (it
// opens a free pre-level gift box and turns a paid one down), the way back
// (the result, or giving up when the bot is stuck) and the map's advance with
// its reward; it closes every ad as soon as the ad lets it. It plays until it has won the number of levels it
// was asked for (a lost level is played again), one JSON line per level played
// and a last line with the totals; it stops early with a reason when the
// player can no longer start, or loses four times as many levels as it was
// to win.
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/table/autoplay_bot.h"

namespace engine {
class App;
}

struct SessionLevel {
  int32_t level = 0;
  bool won = false;
  int32_t stars = 0;
  int32_t coinsBefore = 0, coinsAfter = 0;
  int32_t livesBefore = 0, livesAfter = 0;
  int32_t mapReward = 0;  // the reward type the map paid at the advance (0: none)
  // What the home screen paid since the line before: the harvest's coins and the wheel's spins.
  struct Spin {
    int32_t segment = 0;
    int32_t kind = 0;
    int32_t amount = 0;
  };
  int32_t harvest = 0;
  std::vector<Spin> spins;
  int32_t interstitials = 0;  // interstitials shown from the level's start to the map's advance
  int32_t interstitialsBefore = 0;
  // The daily missions claimed, the sticker packs opened and the stickers
  // they brought, from the level's start to the home screen after it.
  int32_t claims = 0, packs = 0, stickers = 0;
  // The coins the treasure event paid since the line before (its settlement).
  int32_t treasure = 0;
  int32_t offers = 0;  // offer popups the session declined since the line before
  std::string toJson() const;
};

class SessionAutoplay {
 public:
  // Game time the session may take per level before it is called stuck.
  static constexpr double LEVEL_TIME_LIMIT = 900;

  // `levels`: how many levels to win.
  SessionAutoplay(int levels, bool boosters, std::ostream& out);
  // One frame of the session; false once it has ended (its last line written).
  bool step(engine::App& app);
  // Runs the session on a headless app to its end.
  void run(engine::App& app);
  bool finished() const { return finished_; }
  const std::string& stopReason() const { return stopReason_; }
  int levelsPlayed() const { return played_; }

 private:
  void onStart(engine::App& app);
  void onHome(engine::App& app);
  void onGame(engine::App& app);
  void leaveChallenge(engine::App& app);
  void finishLevel();
  void stop(const std::string& reason);
  // Closes the first popup open on the home screen; true when there was one.
  bool closePopup(engine::App& app);
  // Turns down an offer pack on the home screen by its close button; true when one is open.
  bool declineOffer(engine::App& app);
  bool idle(engine::App& app) const;
  // A full-screen ad is up: closed once it allows; true while one is up.
  bool answerAd(engine::App& app);
  // The pre-level gift box: a free one is opened, a paid one closed; true while it is up.
  bool answerGiftBox(engine::App& app);
  SessionLevel startLevel(int32_t level) const;

  int levels_;
  bool boosters_;
  std::ostream& out_;
  int played_ = 0;
  int won_ = 0;
  int32_t coinsStart_ = -1, livesStart_ = -1;
  bool finished_ = false;
  std::string stopReason_;
  std::optional<SessionLevel> current_;  // the level under way
  // The harvests, spins, mission claims and sticker packs since the last line, counted by the session's listeners.
  std::shared_ptr<SessionLevel> sinceLastLine_ = std::make_shared<SessionLevel>();
  std::optional<AutoplayBot> bot_;
  double stuckSince_ = -1;
  bool gaveUp_ = false;
  double settleUntil_ = 0;  // wait for animations before the next tap
};
