#pragma once
// The program's command line, parsed without touching SDL so it can be tested:
//   patience [--data-dir DIR] [--assets DIR] [--window WxH] [--seed N]
//            [--headless] [--scene NAME] [--level N] [--level-file PATH]
//            [--balloons] [--autoplay] [--boosters] [--coins N]
//            [--screenshot FILE] [--frames N] [--debug] [--dump-save FILE]
//            [--server-address URL] [--session N] [--challenge N] [--region CC]
//            [--clock DATE] [--ad-fill F] [--renderer auto|software|gpu]
//            [--editor-save OUT] [--help]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/renderer_choice.h"

struct CommandLine {
  std::optional<std::string> dataDir;
  std::optional<std::string> assetsDir;
  // Window (or headless surface) pixels; unset: 405 x 720 windowed, 720 x 1280 headless.
  std::optional<int> windowWidth;
  std::optional<int> windowHeight;
  std::optional<uint64_t> seed;
  bool headless = false;
  std::optional<std::string> scene;
  std::optional<int> level;
  std::optional<std::string> levelFile;
  bool balloons = false;
  bool autoplay = false;
  bool boosters = false;         // the bot (of the table or the session) may buy boosters
  std::optional<int32_t> coins;  // the save's coins at the start of the run
  std::optional<std::string> screenshot;
  std::optional<int> frames;
  bool debug = false;
  std::optional<std::string> dumpSave;
  std::optional<std::string> serverAddress;  // the team server for this run (else the preference)
  bool help = false;
  std::optional<int> session;         // win N levels through the real screens
  std::optional<int> challenge;       // N attempts on the challenge track through its screens
  std::optional<std::string> region;  // the device region, two letters
  // The local date-time the session clock starts at (it then runs with game time).
  std::optional<engine::DateTime> clock;
  // The share of ad loads that fill (0 to 1), for every ad unit.
  std::optional<float> adFill;
  engine::RendererMode renderer = engine::RendererMode::Auto;  // what draws the window
  // The level editor saves the board it opened here and the program ends.
  std::optional<std::string> editorSave;
};

struct CommandLineResult {
  std::optional<CommandLine> options;  // empty on a bad command line
  std::string error;                   // why, naming the argument
};

// `args` are the arguments after the program name.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);
// What the file system says against the parsed options: an --assets folder
// that does not exist (or is no folder), which would otherwise be ignored.
std::optional<std::string> commandLinePathProblem(const CommandLine& options);
std::string commandLineUsage();
