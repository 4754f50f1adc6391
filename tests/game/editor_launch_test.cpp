// The level editor from the command line: it opens a level file (a bad one
// stops the program with the parser's error) and --editor-save writes the
// opened board again, a generated level byte for byte.
#include <gtest/gtest.h>

#include <fstream>

#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "tools/levelgen/level_file.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ScratchDir;

// How a run ended: the exit status, and the output that explains it.
struct Outcome {
  int status;
  std::string said;
};

// Reads the output until the program closes it and only then waits for the exit status.
Outcome patience(const std::vector<std::string>& args) {
  ChildProcess game(PG_PATIENCE, args);
  std::string said = game.rest();
  return {game.wait(), said};
}

TEST(EditorLaunch, EditorSaveWritesTheOpenedLevelAgain) {
  ScratchDir dir;
  // The level is one of the game's own files and is only read; the copy goes to the scratch
  // folder, so the two can be compared afterwards.
  const std::string level = std::string(PG_DEFAULT_ASSETS) + "/Maps/map777.json", out = dir / "out.json";
  const Outcome run = patience({"--debug", "--headless", "--scene", "EditorScene", "--level-file", level, "--editor-save",
                            out, "--data-dir", dir.path()});
  EXPECT_EQ(run.status, 0) << run.said;
  EXPECT_NE(run.said.find("saved: " + out), std::string::npos) << run.said;
  EXPECT_EQ(readTextFile(out), readTextFile(level));
}

TEST(EditorLaunch, ABadLevelFileOrAMisplacedOptionStopsTheProgram) {
  ScratchDir dir;
  // The JSON lacks its closing brace. The block around the stream closes the file before the
  // program is started on it.
  const std::string broken = dir / "broken.json";
  { std::ofstream(broken) << "{\"level\": 1"; }
  const Outcome bad = patience({"--debug", "--headless", "--scene", "EditorScene", "--level-file", broken, "--data-dir",
                            dir.path()});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.said.find(broken + ": not valid JSON"), std::string::npos) << bad.said;
  // Here --editor-save comes without the editor scene, and the message must name the scene it
  // needs. Like the broken file, this ends with status 2.
  const Outcome alone = patience({"--headless", "--editor-save", dir / "x.json", "--data-dir", dir.path()});
  EXPECT_EQ(alone.status, 2);
  EXPECT_NE(alone.said.find("--scene EditorScene"), std::string::npos) << alone.said;
  // With no --level-file the editor opens with no cards. The command line itself is accepted, so
  // the failure comes from the save and the status is 1, not 2.
  const Outcome empty = patience({"--debug", "--headless", "--scene", "EditorScene", "--editor-save", dir / "x.json",
                              "--data-dir", dir.path()});
  EXPECT_EQ(empty.status, 1) << "an empty board is no level";
  EXPECT_NE(empty.said.find("gameCardList is empty"), std::string::npos) << empty.said;
}

}  // namespace
