// The player's team identity record: first-run values, the saved file, and
// a login identity that survives the loss of the file.
#include "game/MyTeam/user_manager.h"

#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "engine/core/files.h"
#include "engine/core/prefs.h"
#include "game/state/save_file.h"
#include "team_client_fixture.h"

namespace {

// A missing file reads as empty text too, which the first-run test relies on to show that nothing
// was written yet.
std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

using UserManagerTest = TeamClientTest;

// Reading the record for the first time creates it in memory only. The two help lists start
// differently: helpInfoList exists and can be appended to at once, while helpList has no value
// until one is assigned.
TEST_F(UserManagerTest, AFirstRunGetsTheDeviceIdentityAndDefaults) {
  UserConfig& config = UserManager::Instance().GetUserConfig();
  const std::string& id = config.userInfo->googleId;
  // rfind with position 0 can match only at the start, so this asks whether the id begins with the
  // prefix.
  ASSERT_EQ(id.rfind("android_Quillby_4_", 0), 0u) << id;
  EXPECT_EQ(id.size(), std::string("android_Quillby_4_").size() + 32) << "128 bits in hex";
  EXPECT_EQ(config.userInfo->name, "User001");
  EXPECT_FALSE(config.firstLogin);
  EXPECT_TRUE(config.helpInfoList.has_value());
  EXPECT_FALSE(config.helpList.has_value());
  // The last 32 characters are the device id, which the preferences keep apart from this record.
  // That is why the identity can outlive the record's file.
  EXPECT_EQ(engine::Prefs::global().getString("device_id"), id.substr(id.size() - 32));
  EXPECT_EQ(fileText(SaveFile::pathOf(UserManager::FILE_NAME)), "") << "not written before the first save";
}

// Fills the record, saves it, drops it from memory and reads it back. The token is checked twice:
// its text must not be in the file, and it must be empty after the reload.
TEST_F(UserManagerTest, TheRecordSurvivesARestartWithoutItsToken) {
  UserManager& users = UserManager::Instance();
  UserConfig& config = users.GetUserConfig();
  config.userInfo->name = "Rosa";
  config.userInfo->teamId = 12;
  config.teamName = "Roses";
  config.helpList = std::vector<int32_t>{3, 9};
  MyTeam::HelpInfo help;
  help.id = 77;
  help.livesId = 9;
  help.userName = "Max";
  config.helpInfoList->push_back(help);
  config.orderList = std::vector<int32_t>{5};
  config.token = "secret-token-text";
  users.SaveData();
  EXPECT_EQ(fileText(SaveFile::pathOf(UserManager::FILE_NAME)).find("secret-token-text"), std::string::npos);

  // Drops the record in memory, so the next GetUserConfig has to read the file. The test takes a
  // new reference afterwards instead of using the earlier one.
  users.forget();
  UserConfig& again = users.GetUserConfig();
  EXPECT_EQ(again.userInfo->name, "Rosa");
  EXPECT_EQ(again.userInfo->teamId, 12);
  EXPECT_EQ(again.teamName, "Roses");
  EXPECT_EQ(again.token, "");
  ASSERT_EQ(again.helpInfoList->size(), 1u);
  EXPECT_EQ((*again.helpInfoList)[0].userName, "Max");
  // The count goes by livesId in helpInfoList, while IsHelpUser goes by the ids in helpList. So 3
  // counts no helps though it is in helpList, and 9 counts the one entry from Max.
  EXPECT_EQ(users.GetLivesIdHelpCount(9), 1);
  EXPECT_EQ(users.GetLivesIdHelpCount(3), 0);
  EXPECT_TRUE(users.IsHelpUser(3));
  EXPECT_FALSE(users.IsHelpUser(4));
  EXPECT_TRUE(users.IsClaimOrderReward(5));
  EXPECT_FALSE(users.IsClaimOrderReward(6));
}

TEST_F(UserManagerTest, AnUnreadableFileGivesAFreshRecordWithTheSameIdentity) {
  UserManager& users = UserManager::Instance();
  // Kept as a copy, because the record it comes from is dropped by forget() two lines below.
  std::string identity = users.GetUserInfo().googleId;
  users.SaveData();
  users.forget();
  // The temporary stream closes at the end of the statement, so the bad bytes are in the file
  // before the record is read again.
  std::ofstream(SaveFile::pathOf(UserManager::FILE_NAME), std::ios::binary | std::ios::trunc) << "not a save file";
  UserConfig& fresh = users.GetUserConfig();
  EXPECT_EQ(fresh.userInfo->googleId, identity) << "the player signs in as before";
  EXPECT_EQ(fresh.userInfo->name, "User001");
}

// On a first run helpList has no value, so these queries must cope with an absent list and not
// only with an empty one.
TEST_F(UserManagerTest, ListsThatNeverExistedAnswerNo) {
  UserManager& users = UserManager::Instance();
  EXPECT_FALSE(users.IsHelpUser(1));
  EXPECT_FALSE(users.IsClaimOrderReward(1));
  EXPECT_EQ(users.GetLivesIdHelpCount(1), 0);
}

}  // namespace

namespace {

// The identity record and the preferences (which hold the device id) carry
// the player's team login: only their owner may read them.
TEST_F(UserManagerTest, TheIdentityFilesAreTheOwnersAlone) {
  // Both files must exist before stat can look at them: SaveData writes the record, and setting a
  // value makes the preferences write theirs.
  UserManager::Instance().SaveData();
  engine::Prefs::global().setInt("touched", 1);
  for (const std::string& path : {SaveFile::pathOf(UserManager::FILE_NAME), engine::Files::dataPath("prefs.json")}) {
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0) << path;
    // The mask drops the file type bits from st_mode. What remains must be read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << path;
  }
}

}  // namespace
