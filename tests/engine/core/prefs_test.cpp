/*
 * Checks the key-value store: typed reads with fallbacks, saving on every change, recovery from a
 * damaged prefs.json and a change of data folder. The tests share the one global store, so the
 * fixture points the data folder at a scratch folder and reloads before each of them. Calling
 * load() after a set checks that the value comes back from the file as well.
 */
#include "engine/core/prefs.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/file_sync.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/scratch_dir.h"

namespace {

using engine::Files;
using engine::Prefs;
using testing_support::ScratchDir;

class PrefsTest : public testing::Test {
 protected:
  // The folder must be set first, since load() reads prefs.json from the current data folder.
  // Loading from an empty folder also clears what an earlier test left in memory.
  void SetUp() override {
    Files::setDataDir(dir.path());
    prefs.load();
  }
  void TearDown() override {
    engine::FileSync::waitUntilIdle();
    Files::setDataDir("");
  }
  std::string fileText() const { return Files::readAll(dir / "prefs.json").value_or("<none>"); }

  engine::log::ScopedQuiet quiet;
  ScratchDir dir;
  Prefs& prefs = Prefs::global();
};

TEST_F(PrefsTest, ValuesSurviveAReloadWithTheirKinds) {
  prefs.setInt("is_sound", 0);
  prefs.setFloat("volume", 0.25f);
  prefs.setString("UserId", "player-7");
  prefs.setInt("user_login_day", -2);
  prefs.load();
  EXPECT_EQ(prefs.getInt("is_sound", 1), 0);
  EXPECT_FLOAT_EQ(prefs.getFloat("volume"), 0.25f);
  EXPECT_EQ(prefs.getString("UserId"), "player-7");
  EXPECT_EQ(prefs.getInt("user_login_day"), -2);
  // Keys keep the order they were first set in.
  EXPECT_LT(fileText().find("is_sound"), fileText().find("UserId"));
}

TEST_F(PrefsTest, MissingKeysAndOtherKindsReadAsTheFallback) {
  prefs.setString("first_login_day", "2026-01-02");
  prefs.setFloat("ratio", 1.5f);
  prefs.setInt("DEBUG_INFO", 1);
  EXPECT_FALSE(prefs.hasKey("agree_privacy"));
  EXPECT_EQ(prefs.getInt("agree_privacy", 7), 7);
  // Kinds are not converted: the text gives the fallback 3, and 1.5 gives the fallback 4 rather
  // than 1. The exception is an int read as a float.
  EXPECT_EQ(prefs.getInt("first_login_day", 3), 3);
  EXPECT_EQ(prefs.getInt("ratio", 4), 4);
  EXPECT_EQ(prefs.getString("DEBUG_INFO", "x"), "x");
  EXPECT_FLOAT_EQ(prefs.getFloat("DEBUG_INFO"), 1.0f) << "an int reads as a float";
}

TEST_F(PrefsTest, EverySetIsOnDiskAtOnce) {
  prefs.setInt("new_active", 1);
  EXPECT_NE(fileText().find("\"new_active\": 1"), std::string::npos) << fileText();
  prefs.deleteKey("new_active");
  EXPECT_FALSE(prefs.hasKey("new_active"));
  EXPECT_EQ(fileText().find("new_active"), std::string::npos) << fileText();
  prefs.setInt("a", 1);
  prefs.setString("b", "2");
  prefs.deleteAll();
  // Without this reload the checks would only show that memory was emptied, not the file.
  prefs.load();
  EXPECT_FALSE(prefs.hasKey("a"));
  EXPECT_FALSE(prefs.hasKey("b"));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
  prefs.setFloat("speed", 2.0f);
  // JSON has no number for infinity, so the call is dropped and the earlier 2 stays.
  prefs.setFloat("speed", std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(prefs.getFloat("speed"), 2.0f);
}

TEST_F(PrefsTest, ACorruptFileIsMovedAsideWithALogLineAndTheStoreStartsEmpty) {
  // A cut-off object, two valid JSON values that are not objects, and an empty file: only an
  // object at the top level is accepted.
  const char* contents[] = {"{\"is_sound\": 1,", "[1, 2]", "\"text\"", ""};
  for (const char* bytes : contents) {
    SCOPED_TRACE(bytes);
    // A new folder for each case, so that the moved file is the only name in it. It also shows
    // that load() writes no new prefs.json by itself.
    ScratchDir folder;
    std::ofstream(folder / "prefs.json", std::ios::binary) << bytes;
    Files::setDataDir(folder.path());
    uint64_t before = engine::log::lineCount();
    prefs.load();
    EXPECT_EQ(engine::log::lineCount(), before + 1);
    EXPECT_NE(engine::log::lastLine().find(folder / "prefs.json"), std::string::npos) << engine::log::lastLine();
    EXPECT_FALSE(prefs.hasKey("is_sound"));

    std::vector<std::string> names = folder.names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind("prefs.json.broken-", 0), 0u) << names[0];
    EXPECT_EQ(Files::readAll(folder / names[0]), bytes) << "the broken bytes are kept";

    prefs.setInt("is_sound", 0);
    prefs.load();
    EXPECT_EQ(prefs.getInt("is_sound", 1), 0) << "a fresh file is written";
  }
}

TEST_F(PrefsTest, ChangingTheDataFolderNeverMixesTheirValues) {
  prefs.setInt("is_music", 0);
  ScratchDir other;
  Files::setDataDir(other.path());
  EXPECT_FALSE(prefs.hasKey("is_music")) << "read without an explicit load()";
  prefs.setInt("is_music", 1);
  Files::setDataDir(dir.path());
  // The fallback 5 differs from both stored values, 0 and 1, so neither a missing key nor the
  // other folder's value can pass.
  EXPECT_EQ(prefs.getInt("is_music", 5), 0);
  Files::setDataDir(other.path());
  EXPECT_EQ(prefs.getInt("is_music", 5), 1);
}

}  // namespace
