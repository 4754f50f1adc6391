// An adopted cloud copy is on disk the moment it is adopted: the real game,
// started with a stored sign-in and killed right after the adoption's log
// line, leaves the three files as the cloud had them (read back with
// --dump-save).
#include <csignal>
#include <filesystem>

#include "cloud_save_fixture.h"
#include "game/services/stored_sign_in.h"
#include "support/child_process.h"
#include "support/save_dump.h"

namespace {

using namespace cloud_test;
using testing_support::ChildProcess;
using testing_support::dumpSaveFile;

class CloudKill : public CloudSaveFixture {};

TEST_F(CloudKill, AGameKilledJustAfterAnAdoptionKeepsTheAdoptedFiles) {
  openStart(120);
  const CloudAccount account = signUp("Sturdy");
  plantNode(account, nodeAt(300, 4321, 7, 3));
  ASSERT_TRUE(StoredSignIn::save(account));
  const std::string dir = scratch / "device";
  std::filesystem::copy(app->dataDir(), dir, std::filesystem::copy_options::recursive);

  ChildProcess game(PG_PATIENCE, {"--headless", "--scene", "StartScene", "--frames", "1000000", "--data-dir", dir,
                                  "--server-address", baseUrl()});
  ASSERT_TRUE(game.started());
  bool adopted = false;
  while (auto line = game.line())
    if ((adopted = line->find("cloud copy adopted: level 300") != std::string::npos)) break;
  EXPECT_EQ(game.killNow(), -SIGKILL);
  ASSERT_TRUE(adopted) << "no adoption";

  auto data = dumpSaveFile(dir + "/game_data.fun");
  auto time = dumpSaveFile(dir + "/time_info_data.fun");
  auto album = dumpSaveFile(dir + "/paster_data.fun");
  ASSERT_TRUE(data && time && album);
  EXPECT_EQ((*data)["curlevel"], 300);
  EXPECT_EQ((*data)["coin"], 4321);
  EXPECT_EQ((*time)["passLv"], 7);
  EXPECT_NE(album->dump().find("\"num\":3"), std::string::npos) << album->dump().substr(0, 300);
}

}  // namespace
