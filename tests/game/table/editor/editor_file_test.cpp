// Opening and saving in the editor: every level file comes back value for
// value (a generated one byte for byte), a bad file or a failed save loses
// nothing, and a board the game's reader would refuse is not written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/files.h"
#include "game/game_session.h"
#include "game/state/const_value.h"
#include "game/table/editor/editor_control.h"
#include "support/scratch_dir.h"
#include "tools/levelgen/level_file.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDir;

// Reads in binary mode, so line endings are compared as they are on disk. A file that cannot be
// opened gives an empty string.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void expectSameLevel(const MapData& a, const MapData& b, const std::string& name) {
  EXPECT_EQ(a.level, b.level) << name;
  EXPECT_EQ(a.stars, b.stars) << name;
  EXPECT_EQ(a.drawCardSize, b.drawCardSize) << name;
  EXPECT_EQ(a.drawCardList, b.drawCardList) << name;
  // The sizes must match before the loop, which indexes both lists by the length of the first.
  ASSERT_EQ(a.gameCardList.size(), b.gameCardList.size()) << name;
  for (size_t i = 0; i < a.gameCardList.size(); ++i) {
    const CardData &x = a.gameCardList[i], &y = b.gameCardList[i];
    const std::string card = name + " card " + std::to_string(i);
    EXPECT_EQ(x.key, y.key) << card;
    EXPECT_EQ(x.point, y.point) << card;
    EXPECT_EQ(x.specialType, y.specialType) << card;
    EXPECT_EQ(x.color, y.color) << card;
    EXPECT_EQ(x.direction, y.direction) << card;
    EXPECT_EQ(x.group, y.group) << card;
    EXPECT_EQ(x.rotate, y.rotate) << card;  // float32, exactly
    EXPECT_EQ(x.position.x, y.position.x) << card;
    EXPECT_EQ(x.position.y, y.position.y) << card;
    EXPECT_EQ(x.position.z, y.position.z) << card;
    EXPECT_EQ(x.preCardList, y.preCardList) << card;
  }
}

// Opens `path` in the editor and saves it to `out`.
void roundTrip(const std::string& path, const std::string& out) {
  EditorControl board;
  const EditorFileResult opened = board.open(path);
  ASSERT_TRUE(opened) << opened.error;
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(opened.warnings.empty()) << path << ": " << opened.warnings.front();
  // Opening a file whose cover lists already agree with the places counts as no change.
  EXPECT_FALSE(board.dirty()) << path;
  const EditorFileResult saved = board.saveAs(out);
  ASSERT_TRUE(saved) << saved.error;
}

class EditorFiles : public testing::Test {
 protected:
  GameSession session;
  ScratchDir scratch;
};

TEST_F(EditorFiles, EveryHandMadeLevelComesBackValueForValue) {
  int files = 0;
  // The iterator does not go into subfolders, so the showcase folder is named separately.
  for (const char* folder : {"/levels", "/levels/showcase"}) {
    for (const auto& entry : fs::directory_iterator(std::string(PG_SOURCE_ASSETS) + folder)) {
      if (entry.path().extension() != ".json") continue;
      // Every level is saved over the same scratch file, so it has to be read back before the next
      // one is opened.
      const std::string path = entry.path().string(), out = scratch / "saved.json";
      roundTrip(path, out);
      const auto original = readMapDataFile(path), saved = readMapDataFile(out);
      // Both values are dereferenced below, so a file that failed to read has to end the test
      // here.
      ASSERT_TRUE(original && saved) << path;
      expectSameLevel(*original.value, *saved.value, path);
      ++files;
    }
  }
  // Without a lower bound, an empty folder would let the test pass with nothing compared.
  EXPECT_GT(files, 20);
}

TEST_F(EditorFiles, GeneratedLevelsComeBackByteForByte) {
  // The numbers of the hand-made levels, taken from the file names by dropping the first three
  // characters: "map60" gives 60. These are skipped below, since they are only promised to come
  // back value for value.
  std::set<int32_t> hand;
  for (const auto& entry : fs::directory_iterator(std::string(PG_SOURCE_ASSETS) + "/levels"))
    if (entry.path().extension() == ".json") hand.insert(std::stoi(entry.path().stem().string().substr(3)));
  int compared = 0;
  // The numbers run 13, 60, 107 and so on to 2363, which makes 51. The 50 comparisons demanded at
  // the end therefore leave room for only one hand-made level among them.
  for (int32_t n = 13; compared < 50 && n <= 2400; n += 47) {
    if (hand.count(n)) continue;
    const std::string path = std::string(PG_DEFAULT_ASSETS) + "/Maps/map" + std::to_string(n) + ".json";
    const std::string out = scratch / ("map" + std::to_string(n) + ".json");
    roundTrip(path, out);
    EXPECT_EQ(bytesOf(out), bytesOf(path)) << path;
    ++compared;
  }
  EXPECT_EQ(compared, 50);
}

TEST_F(EditorFiles, CoverListsThatDisagreeWithThePlacesAreRewrittenWithAWarning) {
  MapData map;
  map.level = 20;
  // The cards sit 30 units apart and overlap, yet their cover lists stay empty, which is the
  // disagreement the test needs.
  for (int i = 0; i < 2; ++i) {
    CardData d;
    d.key = i;
    d.point = 5;
    d.position = {static_cast<float>(30 * i), 0, 0};
    map.gameCardList.push_back(d);
  }
  const std::string path = scratch / "wrong.json";
  // Written without the editor, which would have put the lists right before saving.
  ASSERT_TRUE(writeTextFile(path, levelFileText(map)));
  EditorControl board;
  const EditorFileResult opened = board.open(path);
  ASSERT_TRUE(opened) << opened.error;
  ASSERT_EQ(opened.warnings.size(), 1u);
  // The warning speaks in the editor's keys: the file's key 0 is card 1, and its cover is card 2.
  EXPECT_EQ(opened.warnings[0], "card 1 listed [] but its place says [2]: rewritten");
  EXPECT_EQ(board.document().card(1).data.preCardList, (std::vector<int32_t>{2}));
  EXPECT_TRUE(board.dirty()) << "the board is not what its file says";
}

TEST_F(EditorFiles, AMalformedFileGivesTheParsersErrorAndKeepsTheBoard) {
  EditorControl board;
  // Gives the board an unsaved card, so that a failed open has something to lose.
  ASSERT_TRUE(board.addCard());
  const std::string path = scratch / "broken.json";
  // The text breaks off inside an array, so the parser has to refuse it.
  ASSERT_TRUE(writeTextFile(path, "{\"level\": 3, \"stars\": ["));
  const EditorFileResult opened = board.open(path);
  EXPECT_FALSE(opened);
  EXPECT_EQ(opened.error, path + ": not valid JSON");
  EXPECT_EQ(board.document().count(), 1);
  EXPECT_TRUE(board.dirty());
  const EditorFileResult missing = board.open(scratch / "none.json");
  // Only the end of the path is compared, as the scratch folder comes before it.
  EXPECT_NE(missing.error.find("none.json: the level file cannot be read"), std::string::npos);
}

TEST_F(EditorFiles, AFailedSaveKeepsTheBoardAndItsUnsavedMarker) {
  EditorControl board;
  ASSERT_TRUE(board.addCard());
  // An ordinary file stands where the save needs a folder, so the save cannot succeed, whatever
  // rights the test runs with.
  ASSERT_TRUE(writeTextFile(scratch / "plain", "a file, not a folder"));
  const EditorFileResult saved = board.saveAs(scratch / "plain/level.json");
  EXPECT_FALSE(saved);
  EXPECT_NE(saved.error.find("plain/level.json"), std::string::npos) << saved.error;
  EXPECT_TRUE(board.dirty());
  EXPECT_EQ(board.document().count(), 1);
  // A path becomes the board's own only once a save to it has worked.
  EXPECT_EQ(board.filePath(), "");
}

TEST_F(EditorFiles, ABoardTheReaderWouldRefuseIsNotWrittenAndTheFaultIsNamed) {
  EditorControl board;
  const std::string path = scratch / "level.json";
  const EditorFileResult empty = board.saveAs(path);
  EXPECT_EQ(empty.error, path + ": gameCardList is empty, a level needs at least one card");
  ASSERT_TRUE(board.addCard());
  // The edit itself is accepted: setPosition does not clamp as a drag does, so the distance is
  // first refused when saving.
  ASSERT_TRUE(board.setPosition(1, 5000, 0));
  EXPECT_NE(board.saveAs(path).error.find("far outside the board"), std::string::npos);
  // Neither refused save left a file behind, not even an empty one.
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(EditorFiles, ANewBoardIsSavedInTheDataFoldersMapsFolder) {
  // The data folder is a static setting, so it is pointed at the scratch folder before anything is
  // saved.
  engine::Files::setDataDir(scratch.path());
  EditorControl board;
  board.newBoard(60);
  // Starting a board also makes its level the game's current one.
  EXPECT_EQ(ConstValue::curLevel, 60);
  EXPECT_EQ(board.savePath(), scratch / "maps/map60.json");
  ASSERT_TRUE(board.addCard());
  ASSERT_TRUE(board.save());
  EXPECT_FALSE(board.dirty());
  const auto saved = readMapDataFile(scratch / "maps/map60.json");
  ASSERT_TRUE(saved) << saved.error;
  EXPECT_EQ(saved.value->level, 60);
  EXPECT_EQ(saved.value->gameCardList.size(), 1u);
  // The saved state is a point in the history: undo moves away from it, and redo returns to it and
  // clears the marker. A flag that each step merely set could not do that.
  ASSERT_TRUE(board.undo());
  EXPECT_TRUE(board.dirty());
  ASSERT_TRUE(board.redo());
  EXPECT_FALSE(board.dirty()) << "back at the saved state";
}

}  // namespace
