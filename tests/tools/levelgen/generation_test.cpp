// A whole (short) generation run: the same seed writes the same bytes on any
// number of threads, hand-made levels win over generated ones at the same
// number, and the build's own content holds the hand-made files unchanged.
#include "tools/levelgen/generation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_assets.h"
#include "tools/levelgen/level_file.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that comparisons are byte for byte, with no newline translation. A file that
// cannot be opened gives empty text.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The seed and the effort are fixed here, so two runs differ only in their output folder and
// thread count. Seventeen levels leave 13, 15, 16 and 17 to generate beside the hand-made ones.
GenerateOptions quickRun(const std::string& out, const std::string& hand, int threads) {
  GenerateOptions o;
  o.outDir = out;
  o.handDir = hand;
  o.seed = 9;
  o.threads = threads;
  o.lastLevel = 17;
  o.lastChallenge = 2;
  o.effort.deals = 60;
  return o;
}

// The hand-made levels 1-12 of the game, plus one more at 14.
std::string handFolder(TempAssets& folder) {
  for (int n = 1; n <= 12; ++n) {
    const std::string name = "map" + std::to_string(n) + ".json";
    folder.write("hand/" + name, fileText(fs::path(PG_SOURCE_ASSETS) / "levels" / name));
  }
  // The bytes of map12 serve as level 14, which puts a hand-made level between two generated ones.
  folder.write("hand/map14.json", fileText(fs::path(PG_SOURCE_ASSETS) / "levels" / "map12.json"));
  return folder.root() + "/hand";
}

TEST(Generation, TheSameSeedWritesTheSameBytesOnAnyThreads) {
  TempAssets folder;
  const std::string hand = handFolder(folder);
  // Both runs read the same hand folder but write to separate ones, so neither can pick up or
  // overwrite the other's files.
  const GenerationResult one = generateContent(quickRun(folder.root() + "/a", hand, 1));
  const GenerationResult three = generateContent(quickRun(folder.root() + "/b", hand, 3));
  EXPECT_TRUE(one.errors.empty());
  EXPECT_EQ(summaryText(one), summaryText(three));
  int files = 0;
  // Walks the first run's tree and looks up the same relative path in the second. The count
  // afterwards shows that the loop compared real files and did not pass on an empty folder.
  for (const auto& entry : fs::recursive_directory_iterator(folder.root() + "/a")) {
    if (!entry.is_regular_file()) continue;
    const fs::path other = fs::path(folder.root() + "/b") / fs::relative(entry.path(), folder.root() + "/a");
    EXPECT_EQ(fileText(entry.path()), fileText(other)) << entry.path();
    ++files;
  }
  // The sum is 23. Level 14 is not among the maps because its number is taken by a hand-made file.
  EXPECT_EQ(files, 4 + 2 + 16 + 1) << "maps 13, 15, 16, 17, two challenges, the sixteen lists, the manifest";
}

TEST(Generation, HandMadeLevelsWinOverGeneratedOnes) {
  TempAssets folder;
  const std::string hand = handFolder(folder);
  const std::string out = folder.root() + "/out";
  const GenerationResult result = generateContent(quickRun(out, hand, 2));
  // The generator must leave the number free, not write its own level there: a file here would
  // mean the hand-made level had been ignored.
  EXPECT_FALSE(fs::exists(out + "/Maps/map14.json")) << "the build copies the hand-made file there";
  EXPECT_FALSE(fs::exists(out + "/Maps/map3.json"));
  EXPECT_TRUE(fs::exists(out + "/Maps/map13.json"));
  EXPECT_TRUE(fs::exists(out + "/Maps/map15.json"));
  for (const LevelSummary& s : result.levels) {
    // Challenges have their own numbering from 1, so challenges 1 and 2 would otherwise be
    // mistaken for hand-made levels.
    if (s.challenge) continue;
    EXPECT_EQ(s.handMade, s.number <= 12 || s.number == 14) << s.number;
    if (s.handMade) {
      EXPECT_EQ(s.family, "hand-made");
    }
  }
  // A level file the generator made is one the game reads.
  const auto map = readMapDataFile(out + "/Maps/map15.json");
  ASSERT_TRUE(map) << map.error;
  EXPECT_EQ(map.value->level, 15);
}

TEST(Generation, TheBuildsContentKeepsTheHandMadeFilesAsTheyAre) {
  // Takes the numbers from the source folder itself, so a newly added hand-made level is covered
  // without changing this test.
  for (int32_t n : handMadeLevels(std::string(PG_SOURCE_ASSETS) + "/levels")) {
    const std::string name = "map" + std::to_string(n) + ".json";
    EXPECT_EQ(fileText(fs::path(PG_DEFAULT_ASSETS) / "Maps" / name),
              fileText(fs::path(PG_SOURCE_ASSETS) / "levels" / name))
        << name;
  }
  // Samples a high-numbered level, a challenge and a list, to show that the build's content holds
  // more than the hand-made files.
  EXPECT_TRUE(fs::exists(fs::path(PG_DEFAULT_ASSETS) / "Maps" / "map2400.json"));
  EXPECT_TRUE(fs::exists(fs::path(PG_DEFAULT_ASSETS) / "challenge_maps" / "map70.json"));
  EXPECT_TRUE(fs::exists(fs::path(PG_DEFAULT_ASSETS) / "data" / "lv_da_1201_1300.json"));
}

}  // namespace
