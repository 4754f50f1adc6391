// The content checker: freshly generated content passes, and a broken cover
// list, a missing file, an unknown reward or a rating outside its band are
// each reported against the file.
#include "tools/levelgen/content_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_assets.h"
#include "tools/levelgen/generation.h"
#include "tools/levelgen/level_file.h"
#include "tools/levelgen/map_lists.h"

namespace {

namespace fs = std::filesystem;

// Looks for `part` anywhere within a line, so a test can give just the file's name or the telling
// words of a message.
bool mentions(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

// Builds a complete small set of content before each test. A test then damages one or two files on
// disk and runs check(), which reads everything afresh.
class ContentCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 1; n <= 12; ++n) {
      const std::string name = "map" + std::to_string(n) + ".json";
      // The hand-made levels go into both folders: generation does not write the numbers it finds
      // in the hand folder, yet the checker expects levels 1 to 12 among the output too. They must
      // be in place before generateContent runs.
      folder.write("hand/" + name, *readTextFile(std::string(PG_SOURCE_ASSETS) + "/levels/" + name));
      folder.write("out/Maps/" + name, *readTextFile(std::string(PG_SOURCE_ASSETS) + "/levels/" + name));
    }
    GenerateOptions g;
    g.outDir = out();
    g.handDir = folder.root() + "/hand";
    g.summaryPath = folder.root() + "/summary.json";
    // Leaves levels 13 and 14 and one challenge to generate. These limits must agree with those in
    // check(), or the checker would look for a different set of files.
    g.lastLevel = 14;
    g.lastChallenge = 1;
    g.threads = 2;
    g.effort.deals = 60;
    const GenerationResult result = generateContent(g);
    // A fatal failure here makes the framework skip the test body, so no test runs on half-made
    // content.
    ASSERT_TRUE(result.errors.empty());
    writeTextFile(g.summaryPath, summaryText(result));
  }
  std::string out() const { return folder.root() + "/out"; }
  CheckReport check() const {
    CheckOptions o;
    o.dir = out();
    o.handDir = folder.root() + "/hand";
    o.summary = folder.root() + "/summary.json";
    o.lastLevel = 14;
    o.lastChallenge = 1;
    o.threads = 2;
    return checkContent(o);
  }
  TempAssets folder;
};

TEST_F(ContentCheck, FreshContentPasses) {
  const CheckReport r = check();
  EXPECT_TRUE(r.malformed.empty()) << r.malformed.front();
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  // Fourteen levels, one challenge, the sixteen map lists and one further file.
  EXPECT_EQ(r.filesChecked, 14 + 1 + 16 + 1);
}

TEST_F(ContentCheck, ABrokenCoverListIsReportedAgainstItsFile) {
  const std::string path = out() + "/Maps/map13.json";
  MapData map = *readMapDataFile(path).value;
  // The card positions stay as they were, so cards that are still covered now claim to have
  // nothing on them.
  for (CardData& d : map.gameCardList) d.preCardList.clear();
  writeTextFile(path, levelFileText(map));
  const CheckReport r = check();
  EXPECT_TRUE(mentions(r.faults, path + ": card 0 lists [] but is covered by")) << r.faults.size();
}

TEST_F(ContentCheck, AMissingLevelAndAMalformedListAreReported) {
  fs::remove(out() + "/Maps/map14.json");
  // Valid JSON with the wrong type. This counts as malformed, whereas the absent level is reported
  // among the faults.
  writeTextFile(out() + "/data/lv_da_21_50.json", "{\"list\": 3}");
  const CheckReport r = check();
  EXPECT_TRUE(mentions(r.faults, "map14.json: missing"));
  EXPECT_TRUE(mentions(r.malformed, "lv_da_21_50.json: list is not an array"));
}

TEST_F(ContentCheck, AWrongRewardOrAMissingChestIsAFault) {
  const std::string path = out() + "/data/lv_da_1_20.json";
  LvDataList list = *parseLvDataList(*readTextFile(path), path).value;
  // Indexes count from zero, matching "button 3" in the message. Both changes go into one file, so
  // the test also shows that checking continues past the first fault.
  list.list[3].rewardType = 42;
  list.list.back().rewardType = 0;
  writeTextFile(path, mapListText(list));
  const CheckReport r = check();
  EXPECT_TRUE(mentions(r.faults, "button 3 has reward type 42"));
  EXPECT_TRUE(mentions(r.faults, "the last button has no scene chest"));
}

TEST_F(ContentCheck, ARatingOutsideItsBandIsAFault) {
  const std::string path = folder.root() + "/summary.json";
  auto doc = nlohmann::json::parse(*readTextFile(path));
  // One low value breaks two rules, the overall floor and the level's own band, and both must be
  // reported. The level file is untouched: the rating comes from the summary.
  doc["levels"][12]["winRate"] = 0.05;  // level 13
  writeTextFile(path, doc.dump());
  const CheckReport r = check();
  EXPECT_TRUE(mentions(r.faults, "level 13 is rated below the lowest win rate"));
  EXPECT_TRUE(mentions(r.faults, "level 13 is rated outside its band"));
}

}  // namespace
