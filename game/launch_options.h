#pragma once
// What the command line asks the game to open. Areas that start their own
// screens from the command line (the game scene with --level / --autoplay,
// the whole-loop --session) extend LaunchOptions and launch().
#include <cstdint>
#include <optional>
#include <string>

struct LaunchOptions {
  // The scene to open (--scene); unset: the start screen, or the card table
  // when a --level or a lone --autoplay is given.
  std::optional<std::string> scene;
  // The level of the card table (a test run), or with another --scene the
  // level the player is put on.
  std::optional<int> level;
  std::optional<std::string> levelFile;  // a level file to play instead of "Maps/map" + level
  bool balloons = false;                 // balloons on the table, as during the treasure event
  bool autoplay = false;
  bool boosters = false;         // the bot (of the table or the session) may buy boosters
  std::optional<int32_t> coins;  // written into the save before anything opens
  // The frames a headless run lasts (--frames); with --autoplay the bot then
  // plays only that long and reports where it got to.
  std::optional<int> frames;
  // With autoplay: levels the whole-loop session plays from the start screen.
  std::optional<int> session;
  // With autoplay: attempts on the challenge track, through its real screens.
  std::optional<int> challenge;
  // A screenshot is asked for (--screenshot): the autoplay bot stops on the result popup.
  bool screenshot = false;
};

// --coins: the save's balance, written once the options were found good.
void writeStartCoins(const LaunchOptions& options);
