#pragma once
// The game run as a child process for the kill tests: a player record in a
// fresh data folder, one-card levels the bot wins with one tap, the game
// killed with SIGKILL the moment it logs a line, and a save file read back
// with `patience --dump-save`.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/state/game_data.h"
#include "game/state/time_info.h"
#include "support/scratch_dir.h"

namespace testing_support {

void savePlayer(const std::string& dataDir, const GameData& player);
void saveTimers(const std::string& dataDir, const TimeInfo& timers);
// Levels the bot wins with one tap, as "Maps/mapN" under `assets`.
void writeOneCardLevels(const ScratchDir& assets, const std::vector<int>& levels);
// Runs the game and kills it as soon as it prints a line holding `logged`;
// that line (empty, with a test failure, when it never came).
std::string killWhenLogged(const std::vector<std::string>& args, const std::string& logged);
// A save file of the data folder ("game_data.fun") as its dump, or a discarded value.
nlohmann::json dumpedSave(const ScratchDir& data, const std::string& file);
// Runs the game to its end; what it printed (its standard output and error).
std::string runGame(const std::vector<std::string>& args);

}  // namespace testing_support
