// The tool's commands on bad input: a malformed file given to solve, rate or
// check is an error naming the file and the fault with status 2, and solve
// names the cards a level leaves open; solve on many files at once.
#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_assets.h"
#include "tools/levelgen/commands.h"
#include "tools/levelgen/level_file.h"

namespace {

struct Outcome {
  int status;
  std::string err;
  std::string out;
};

// Captures both streams around one command. Each capture is ended in the return line, since
// googletest allows only one capture per stream at a time and the next call starts new ones.
template <class Command>
Outcome run(Command command, const std::vector<std::string>& args) {
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  const int status = command(args);
  return {status, testing::internal::GetCapturedStderr(), testing::internal::GetCapturedStdout()};
}

// Three cards, all fixed, with a two-card pile.
MapData fixedLevel() {
  MapData map;
  map.level = 20;
  map.drawCardSize = 2;
  // The number before # is the position in the pile and the highest is the top, so 5 is turned up
  // first and the tableau's 6, 7, 8 follow on from it. Several tests below rely on this one
  // winning line.
  map.drawCardList = {"1#5", "0#30"};
  for (int i = 0; i < 3; ++i) {
    CardData d;
    d.key = i;
    d.point = 6 + i;
    d.color = 2;
    d.position = {static_cast<float>(-150 + 150 * i), 0, 0};
    map.gameCardList.push_back(d);
  }
  return map;
}

TEST(Commands, AMalformedLevelIsAnErrorNamingTheFileForEveryCommand) {
  TempAssets folder;
  // The text breaks off inside an array, so the parser fails at the end of the input.
  const std::string broken = folder.write("Maps/map1.json", "{\"level\": 1, \"stars\": [");
  // The two commands share one signature, which lets the braced list deduce a single function
  // pointer type.
  for (auto command : {runSolve, runRate}) {
    const Outcome o = run(command, {broken});
    EXPECT_EQ(o.status, EXIT_BAD_INPUT);
    EXPECT_NE(o.err.find(broken + ": not valid JSON"), std::string::npos) << o.err;
  }
  // check is given the folder, not the file, and finds the level under Maps; one level and no
  // challenges keep the run to the broken file.
  const Outcome check = run(runCheck, {folder.root(), "--levels", "1", "--challenges", "0", "--threads", "1"});
  EXPECT_EQ(check.status, EXIT_BAD_INPUT);
  EXPECT_NE(check.err.find(broken + ": not valid JSON"), std::string::npos) << check.err;
  const Outcome missing = run(runSolve, {folder.root() + "/none.json"});
  EXPECT_EQ(missing.status, EXIT_BAD_INPUT);
  EXPECT_NE(missing.err.find("none.json: the level file cannot be read"), std::string::npos);
  const Outcome badPile = run(runRate, {broken, "--deals", "zero"});
  EXPECT_EQ(badPile.status, EXIT_BAD_INPUT);
}

TEST(Commands, SolveNamesTheOpenCardsOfALevelThatIsNotFixed) {
  TempAssets folder;
  MapData map = fixedLevel();
  // Opens one card in each place: point 0 leaves tableau card 1 unfixed, and dropping "0#30"
  // leaves pile position 0 without a value. The numbers in the expected message are therefore
  // indexes, not counts.
  map.gameCardList[1].point = 0;
  map.drawCardList.pop_back();
  const std::string path = folder.write("open.json", levelFileText(map));
  const Outcome o = run(runSolve, {path});
  EXPECT_EQ(o.status, EXIT_BAD_INPUT);
  EXPECT_NE(o.err.find("not every card is fixed: tableau cards 1; draw positions 0"), std::string::npos) << o.err;
}

TEST(Commands, SolveAndRatePrintTheirJson) {
  TempAssets folder;
  const std::string path = folder.write("fixed.json", levelFileText(fixedLevel()));
  const Outcome solved = run(runSolve, {path});
  EXPECT_EQ(solved.status, 0) << solved.err;
  const auto answer = nlohmann::json::parse(solved.out);
  EXPECT_EQ(answer["verdict"], "won");  // 5: 6 7 8 in a run
  EXPECT_EQ(answer["moves"], (nlohmann::json{"play 0", "play 1", "play 2"}));
  const Outcome rated = run(runRate, {path, "--deals", "50", "--seed", "3", "--threads", "2"});
  EXPECT_EQ(rated.status, 0) << rated.err;
  const auto rating = nlohmann::json::parse(rated.out);
  EXPECT_EQ(rating["deals"], 50);
  // The level has no open cards, so all 50 deals are the same winnable board and the rate can be
  // compared with exactly 1.
  EXPECT_EQ(rating["winRate"], 1.0);
  EXPECT_EQ(rating["interval"].size(), 2u);
}

// The answer lines without their timings, which differ from run to run.
std::vector<nlohmann::json> answerLines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream text(out);
  for (std::string line; std::getline(text, line);) {
    // Each line has to be a complete JSON value; parse throws on anything else, which fails the
    // calling test.
    nlohmann::json j = nlohmann::json::parse(line);
    j.erase("seconds");
    lines.push_back(j);
  }
  return lines;
}

TEST(Commands, SolvingManyFilesGivesTheLinesOfOneRunPerFileInOrder) {
  TempAssets folder;
  std::vector<std::string> paths;
  std::vector<nlohmann::json> alone;
  // Twelve files take the numbers past 9, where sorting names as text would put map10 before map2.
  for (int n = 1; n <= 12; ++n) {
    MapData map = fixedLevel();
    map.drawCardList[0] = "1#" + std::to_string(n);  // some pile tops start the run, others lose
    paths.push_back(folder.write("deals/map" + std::to_string(n) + ".json", levelFileText(map)));
    const Outcome one = run(runSolve, {paths.back()});
    // A lost deal is still an answer, so the status is 0 for losing pile tops too.
    ASSERT_EQ(one.status, 0) << one.err;
    alone.push_back(answerLines(one.out).at(0));
  }
  // Index 4 holds the pile top 5, which wins, and index 0 the top 1. Their verdicts must differ,
  // or the comparisons below would run on answers that all say the same.
  EXPECT_NE(alone[4]["verdict"], alone[0]["verdict"]);
  for (const char* threads : {"1", "2", "5"}) {
    // Only the timings are removed from the lines, so the file field must match too: the folder
    // run has to name each path just as the single run did.
    const Outcome batch = run(runSolve, {folder.root() + "/deals", "--threads", threads});
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(answerLines(batch.out), alone) << threads << " threads";  // map2 before map10
  }
  // Files given by name keep the order of the arguments, here map12, map1, map6, even with three
  // threads.
  const Outcome listed = run(runSolve, {paths[11], paths[0], paths[5], "--threads", "3"});
  EXPECT_EQ(answerLines(listed.out), (std::vector<nlohmann::json>{alone[11], alone[0], alone[5]}));
}

TEST(Commands, ABadFileInABatchIsNamedAndTheOthersAreStillSolved) {
  TempAssets folder;
  const std::string good = folder.write("good.json", levelFileText(fixedLevel()));
  const std::string broken = folder.write("broken.json", "{\"level\": 1");
  // The broken file comes first, so the good one is solved after a failure in the list.
  const Outcome o = run(runSolve, {broken, good, "--threads", "2"});
  EXPECT_EQ(o.status, EXIT_BAD_INPUT);
  EXPECT_NE(o.err.find(broken + ": not valid JSON"), std::string::npos) << o.err;
  // Must be an ASSERT: it ends the test before the next line indexes into an empty vector.
  ASSERT_EQ(answerLines(o.out).size(), 1u);
  EXPECT_EQ(answerLines(o.out)[0]["file"], good);
}

TEST(Commands, UnknownOptionsAndCommandsAreRefused) {
  // x.json is never written; the refusal has to name the option.
  const Outcome o = run(runSolve, {"x.json", "--fast"});
  EXPECT_EQ(o.status, EXIT_BAD_INPUT);
  EXPECT_NE(o.err.find("unknown option --fast"), std::string::npos);
}

}  // namespace

namespace {

TEST(Commands, CheckOneFileHoldsItToTheRulesOfAHandMadeLevel) {
  TempAssets folder;
  const std::string path = folder.write("level.json", levelFileText(fixedLevel()));
  // Without --level the file is judged by its own level field, which fixedLevel sets to 20.
  const Outcome good = run(runCheck, {"--file", path});
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_NE(good.out.find("as level 20, 0 faults; the fixed deal is won"), std::string::npos) << good.out;
  // Played as level 30 it says another level and lacks the ice that level introduces.
  const Outcome asThirty = run(runCheck, {"--file", path, "--level", "30"});
  // A level that can be read but breaks the rules has a status of its own, apart from the one for
  // input that cannot be parsed.
  EXPECT_EQ(asThirty.status, EXIT_FAULTS);
  EXPECT_NE(asThirty.err.find(path + ": its level field says 20"), std::string::npos) << asThirty.err;
  EXPECT_NE(asThirty.err.find("level 30 introduces ice cards but has none"), std::string::npos) << asThirty.err;
  const std::string broken = folder.write("broken.json", "[1, 2");
  const Outcome bad = run(runCheck, {"--file", broken});
  EXPECT_EQ(bad.status, EXIT_BAD_INPUT);
  EXPECT_NE(bad.err.find(broken + ": not valid JSON"), std::string::npos) << bad.err;
  EXPECT_EQ(run(runCheck, {"--file", path, folder.root()}).status, EXIT_BAD_INPUT) << "a folder and a file";
}

}  // namespace
