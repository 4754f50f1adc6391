// The cloud save against the real server: a sign-in reads the copy and adopts
// it only when it is further ahead, saved before it shows; uploads go only
// after a read of this account succeeded, one at a time with the latest
// state; signed out nothing is sent.
#include <sys/stat.h>

#include <fstream>

#include "cloud_save_fixture.h"
#include "game/services/stored_sign_in.h"
#include "game/state/record_ranges.h"
#include "game/state/save_file.h"
#include "game/screens/social_login_button.h"
#include "game/services/sign_in_popup.h"
#include "support/loopback_server.h"
#include "support/scripted_server.h"
#include "support/review_shot.h"

namespace {

using namespace cloud_test;

class CloudSave : public CloudSaveFixture {};

// The level alone decides. In the third row both sides stand at 150 and the cloud has 99999 coins,
// yet the device keeps its own record, because a copy must be strictly ahead to be adopted.
TEST_F(CloudSave, ASignInMergesByTheLevelAlone) {
  const struct {
    const char* name;
    int32_t device;
    // Kept apart from a level of 0, because an account without a node takes a different path: the
    // sign-in itself uploads.
    std::optional<int32_t> cloud;  // none: no node
    int32_t cloudCoins;
    bool adopts;
  } cases[] = {
      {"device 120, cloud 300: the cloud copy is adopted", 120, 300, 100, true},
      {"device 300, cloud 120: nothing is downloaded", 300, 120, 100, false},
      {"equal levels, more cloud coins: nothing", 150, 150, 99999, false},
      {"no node: the device's state is uploaded at once", 40, std::nullopt, 0, false},
  };
  // Numbers the account names, merge0 to merge3, so that each case meets its own account and a
  // copy planted by an earlier case cannot decide a later one.
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startDevice();
    openStart(c.device);
    // Read before the sign-in, so that the cases without adoption can tell the device's own coins
    // from the cloud's.
    const int32_t deviceCoins = DataManager::GetGameData().coin;
    const CloudAccount account = signUp("merge" + std::to_string(n++));
    if (c.cloud) plantNode(account, nodeAt(*c.cloud, c.cloudCoins));
    const std::vector<std::string> outcomes = signIn(account);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_TRUE(CloudServices::socialLogin);

    // What the device holds, and what its files hold.
    DataManager::forget();
    // Both records are dropped from memory, so the checks below depend on what was saved. Without
    // this, a copy adopted in memory but never written to the files would pass.
    TimeManger::forget();
    const GameData& data = DataManager::GetGameData();
    const PasterGrid album = SaveFile::load<PasterGrid>(Album::FILE_NAME, repairRanges).record.value_or(freshAlbum());
    if (c.adopts) {
      // With device 120 and cloud 300 the file must hold 300. The coins, timers and album are
      // checked as well, because an adoption takes the whole copy and not only the level that
      // decided it.
      EXPECT_EQ(data.curlevel, *c.cloud);
      EXPECT_EQ(data.coin, c.cloudCoins);
      EXPECT_EQ(TimeManger::GetTimeInfo().passLv, 7) << "the cloud's timers";
      EXPECT_EQ(pasterAt(album, 0).num, 3) << "the cloud's album";
      EXPECT_TRUE(loggedSomething("进行同步pasterData"));
    } else {
      EXPECT_EQ(data.curlevel, c.device);
      EXPECT_EQ(data.coin, deviceCoins);
      EXPECT_NE(TimeManger::GetTimeInfo().passLv, 7);
    }
    const auto [node, rev] = cloudNode(account);
    // A device that is ahead does not push during the sign-in: with 300 against 120 the cloud
    // still holds 120 here. Only the account without a node gets the device's level, 40.
    EXPECT_EQ(node["gameData"]["curlevel"], c.cloud ? *c.cloud : c.device) << "a sign-in overwrites no copy";
    // Revision 1 has two origins: the planted copy left untouched or, with no node, the one upload
    // made by the sign-in.
    EXPECT_EQ(rev, 1);

    // The next win uploads the device's state.
    CloudServices::CloudSaveData();
    // The upload runs across frames, so the cloud is read only after it has settled.
    ASSERT_TRUE(runUntil(settled));
    // After the merge the device holds the higher level, and that is what goes up: 300, 300, 150
    // and 40 for the four cases. The missing node counts as 0 in the maximum.
    EXPECT_EQ(cloudLevel(account), std::max(c.device, c.cloud.value_or(0)));
    EXPECT_EQ(cloudNode(account).second, 2);
  }
}

// The user id outlives the logout in the preferences, so its presence must not be taken as
// permission to upload; socialLogin is what has to be false.
TEST_F(CloudSave, SignedOutAWinUploadsNothingThoughTheUserIdIsKept) {
  openStart(30);
  const CloudAccount account = signUp("Outside");
  signIn(account);
  ASSERT_EQ(cloudLevel(account), 30);
  SocialLogin::logOut();
  EXPECT_FALSE(CloudServices::socialLogin);
  EXPECT_EQ(engine::Prefs::global().getString(CloudServices::USER_ID), account.id);
  // A level the cloud has not seen: were any of the three wins uploaded, the last check would read
  // 31 instead of 30.
  DataManager::GetGameData().curlevel = 31;
  for (int win = 0; win < 3; ++win) {
    CloudServices::CloudSaveData();
    // Time for an upload to start and finish, so that a late one would show in the cloud too.
    app->advance(40);
  }
  // The logout also removes the stored sign-in from the disk.
  EXPECT_FALSE(engine::Files::exists(engine::Files::dataPath(StoredSignIn::FILE_NAME)));
  // The logout revoked the device's token: read with a fresh one.
  CloudAnswer login = ask([&](CloudRequests::Done done) {
    // A login carries no token, hence the nullopt; the answer brings the new one used for the
    // check below.
    CloudRequests::post(nullptr, CloudProtocol::LOGIN, {{"name", "Outside"}, {"password", PASSWORD}}, std::nullopt, done);
  });
  ASSERT_TRUE(login.ok()) << login.problem;
  EXPECT_EQ(cloudLevel({account.id, account.name, login.data["token"].get<std::string>()}), 30);
}

// The danger here is a nearly empty device overwriting a long game. Level 2 stands against a cloud
// copy at 300, and a failed read must not be taken for an account that has no copy.
TEST_F(CloudSave, AFreshDeviceWhoseReadFailedUploadsNothingUntilAGoodRead) {
  const CloudAccount account = signUp("Faraway");
  plantNode(account, nodeAt(300));
  openStart(2);
  // The server address is switched before the sign-in, so the very first read of this account
  // fails.
  testing_support::LoopbackServer silent(std::nullopt);
  setServerAddress(silent.url("/social_app"));
  signIn(account, false);
  // One second past the request limit, so the read has certainly timed out before the log and the
  // flag are checked.
  app->advance(CloudRequests::TIME_LIMIT + 1);
  EXPECT_TRUE(loggedSomething("取数据失败 task.IsFaulted!!"));
  EXPECT_FALSE(CloudServices::socialLogin);
  for (int win = 0; win < 3; ++win) {
    // The level climbs from 2 to 5. Each round waits longer than the read interval, so the sync
    // has the chance to read again between wins and still must not upload.
    DataManager::GetGameData().curlevel += 1;
    CloudServices::CloudSaveData();
    app->advance(CloudSync::READ_INTERVAL + 1);
  }
  EXPECT_EQ(cloudLevel(account), 300) << "the cloud keeps its copy";
  EXPECT_FALSE(loggedSomething("writeNewUser  success"));

  setServerAddress(baseUrl());
  CloudServices::CloudSaveData();
  // Settled alone could hold before the new read has begun; socialLogin turns true only once a
  // read has succeeded.
  ASSERT_TRUE(runUntil([] { return CloudServices::socialLogin && settled(); }));
  // The three offline wins reached 5, which is behind 300, so the level rule applies to this late
  // read as it does at a sign-in.
  EXPECT_EQ(DataManager::GetGameData().curlevel, 300) << "a later good read adopts";
  EXPECT_EQ(cloudLevel(account), 300);
}

// Requests made during an upload collapse into one. The upload under way is revision 1, and the
// saves at 500, 600 and 700 coins together make revision 2, which carries 700.
TEST_F(CloudSave, AnUploadAskedDuringAnotherGoesOnceWithTheLatestState) {
  openStart(12);
  const CloudAccount account = signUp("Busy");
  signIn(account, false);
  // The saves below must fall inside a running upload, so the test stops at the first moment one
  // is under way. The instance may not exist yet, so it is tested before use.
  ASSERT_TRUE(runUntil([] { return CloudSync::Existing() && CloudSync::Existing()->uploading(); }))
      << "no node: an upload at once";
  for (int32_t coins : {500, 600, 700}) {
    DataManager::GetGameData().coin = coins;
    CloudServices::CloudSaveData();
  }
  ASSERT_TRUE(runUntil(settled));
  const auto [node, rev] = cloudNode(account);
  EXPECT_EQ(rev, 2) << "the first upload and one more";
  EXPECT_EQ(node["gameData"]["coin"], 700);
}

// The sign-in leaves the device knowing an older revision than the one planted afterwards. Its
// upload of level 11 is refused, the read that follows finds 40, and 40 wins over 11.
TEST_F(CloudSave, ABehindDeviceGets409AndAdoptsTheNewerCopy) {
  openStart(10);
  const CloudAccount account = signUp("Twin");
  signIn(account);
  // Another device moved the copy on meanwhile.
  plantNode(account, nodeAt(40));
  DataManager::GetGameData().curlevel = 11;
  CloudServices::CloudSaveData();
  // Settling covers the whole chain of refusal, second read and adoption, not just the first
  // request.
  ASSERT_TRUE(runUntil(settled));
  EXPECT_EQ(DataManager::GetGameData().curlevel, 40);
  EXPECT_EQ(cloudLevel(account), 40);
  EXPECT_TRUE(loggedSomething("reading it again"));
}

// Being further ahead is not enough: a copy must also hold plausible values. The records and the
// album are judged apart, so a bad album does not cost the player the good records.
TEST_F(CloudSave, AnUntrustedCopyIsNotAdopted) {
  openStart(20);
  // The album's first cell before any sign-in, to prove later that the album was left alone.
  const int32_t ownFirst = pasterAt(SaveFile::load<PasterGrid>(Album::FILE_NAME, repairRanges).record.value_or(freshAlbum()), 0).num;
  const CloudAccount huge = signUp("Huge");
  Json node = nodeAt(300);
  // The level is far ahead of the device's 20, so only the range check can turn it down.
  node["gameData"]["curlevel"] = 1000000000;
  plantNode(huge, node);
  signIn(huge);
  EXPECT_EQ(DataManager::GetGameData().curlevel, 20) << "a level of 10^9 is not adopted";
  // The second account signs in on the same device, still at level 20, so the first has to leave.
  SocialLogin::logOut();

  const CloudAccount short59 = signUp("Short");
  node = nodeAt(300);
  // Removing one of the 60 cells leaves 59. A list of the wrong length is refused whole, as its
  // cells could no longer be matched to their places.
  node["pasterData"]["list"].erase(0);
  plantNode(short59, node);
  signIn(short59);
  EXPECT_EQ(DataManager::GetGameData().curlevel, 300) << "the records are adopted";
  const PasterGrid album = SaveFile::load<PasterGrid>(Album::FILE_NAME, repairRanges).record.value_or(freshAlbum());
  EXPECT_EQ(pasterAt(album, 0).num, ownFirst) << "59 cells keep the device's album";
  EXPECT_TRUE(loggedSomething("not 60"));
}

// The file holds a token, so only its owner may read or write it. When it is damaged the player is
// signed out and the file removed, but the progress, which is stored apart, stays.
TEST_F(CloudSave, TheStoredSignInIsPrivateAndADamagedOneSignsOut) {
  openStart(25);
  const CloudAccount account = signUp("Keeper");
  signIn(account);
  const std::string path = engine::Files::dataPath(StoredSignIn::FILE_NAME);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits that stat also puts into st_mode and leaves the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(StoredSignIn::load(), account);

  // The JSON breaks off in the middle. The stream is a temporary, so it is flushed and closed at
  // the end of this statement, before init reads the file.
  std::ofstream(path, std::ios::trunc) << "{\"id\":";
  SocialLogin::init();
  EXPECT_FALSE(SocialLogin::isLoggedIn());
  EXPECT_TRUE(loggedSomething("does not read"));
  EXPECT_FALSE(engine::Files::exists(path));
  // Makes the next line read the saved record and not the one still in memory.
  DataManager::forget();
  EXPECT_EQ(DataManager::GetGameData().curlevel, 25) << "progress kept";
}

TEST_F(CloudSave, NoPasswordOrTokenReachesTheLog) {
  openStart(15);
  const CloudAccount account = signUp("Quiet");
  signIn(account);
  CloudServices::CloudSaveData();
  ASSERT_TRUE(runUntil(settled));
  // Checked first, because the two absences below prove something only if the log did record an
  // upload.
  EXPECT_TRUE(loggedSomething("writeNewUser  success"));
  EXPECT_FALSE(loggedSomething(PASSWORD));
  EXPECT_FALSE(loggedSomething(account.token));
}

}  // namespace

namespace {

using namespace cloud_test;

// The start screen's two faces and the sign-in popup, drawn for review (to
// $PG_SCREENSHOT_DIR when set, PG_SCREENSHOT_DIR=docs refreshes the README's),
// reached the way a player reaches them: the button, the popup, "Create account".
class CloudScreens : public CloudSaveFixture {
 protected:
  // A shot that cannot be taken fails the test under its name but does not stop it, so the later
  // shots are still tried.
  void shoot(const std::string& name) {
    EXPECT_TRUE(testing_support::takeReviewShot(*app, scratch.path(), name)) << name;
  }
};

TEST_F(CloudScreens, SigningUpFromTheStartScreen) {
  openStart(30);
  const std::string canvas = "Scene/Canvas/";
  // The button may not exist in the first frames, so it is looked up before its state is asked
  // for.
  ASSERT_TRUE(runUntil([&] { return app->find(canvas + "loginBtn") && app->find(canvas + "loginBtn")->activeInHierarchy(); }));
  shoot("cloud_signed_out");
  ASSERT_TRUE(app->tap(canvas + "loginBtn"));
  app->advance(0.5f);
  auto* name = app->find<engine::InputField>(canvas + "SignIn/bg/nameInput");
  auto* password = app->find<engine::InputField>(canvas + "SignIn/bg/passwordInput");
  ASSERT_TRUE(name && password);
  name->setText("Gardener");
  password->setText(PASSWORD);
  // Reads the label that is drawn, not the field's value, since the label is what a screenshot
  // would show.
  EXPECT_EQ(password->label()->text().find(PASSWORD), std::string::npos) << "the password shows as dots";
  shoot("cloud_sign_in");
  ASSERT_TRUE(app->tap(canvas + "SignIn/bg/createBtn"));
  // The three conditions come one after another: the account exists, its first read succeeded, and
  // the upload for the empty account is done.
  ASSERT_TRUE(runUntil([] { return SocialLogin::isLoggedIn() && CloudServices::socialLogin && settled(); }));
  app->advance(1);
  EXPECT_EQ(app->find(canvas + "SignIn"), nullptr);
  EXPECT_EQ(engine::Prefs::global().getString(CloudServices::USER_ID), SocialLogin::userId());
  EXPECT_EQ(cloudLevel(*RunState::values.cloudAccount), 30) << "the fresh account got the device's state";
  shoot("cloud_signed_in");
}

}  // namespace

namespace {

using namespace cloud_test;

// A port that takes connections and never answers them: every request to it
// runs into its time-out, however many there are.
class SilentPort {
 public:
  // The address leaves the port at 0, so the system picks a free one and getsockname reads it
  // back. Nothing calls accept: the system completes the connections itself from the listen queue,
  // and a client then waits for an answer that never comes.
  SilentPort() {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(socket_, 16) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~SilentPort() { ::close(socket_); }
  // The destructor closes the socket, so a copy would close the same descriptor twice.
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int socket_ = -1;
  uint16_t port_ = 0;
};

class CloudRetries : public CloudSaveFixture {};

// Each failure doubles the wait: 5, 10, 20 and so on to 320. The next step would be 640, which is
// cut to 600, and the second 600 in the list shows that it stays there.
TEST_F(CloudRetries, AFailedUploadIsTriedAgainAfter5SecondsDoublingUpTo10Minutes) {
  openStart(50);
  const CloudAccount account = signUp("Patient");
  signIn(account);
  // Set up only after a sign-in on the real server, because uploads need a read that succeeded.
  SilentPort silent;
  setServerAddress(silent.url("/social_app"));
  CloudSync& sync = *CloudSync::Existing();
  CloudServices::CloudSaveData();
  ASSERT_TRUE(sync.uploading());
  for (double expected : {5.0, 10.0, 20.0, 40.0, 80.0, 160.0, 320.0, 600.0, 600.0}) {
    int frames = 0;
    // The bound of 660 frames keeps the test from hanging if an upload never ends. A time-out near
    // ten seconds at 60 frames a second falls between the two limits, 540 and 660.
    while (sync.uploading() && frames < 60 * 11) {
      app->advanceFrames(1);
      ++frames;
    }
    EXPECT_GT(frames, 60 * 9) << "the upload runs to its time-out";
    EXPECT_EQ(sync.retryDelay(), expected);
    // Stops half a second short of the delay. The second step crosses it and adds one look
    // interval, because a due retry is noticed only at the next look, plus a small margin.
    app->advance(static_cast<float>(expected) - 0.5f);
    EXPECT_FALSE(sync.uploading()) << "not before its time";
    app->advance(0.5f + CloudSync::LOOK_INTERVAL + 0.1f);
    EXPECT_TRUE(sync.uploading()) << "tried again after " << expected << " s";
  }
  setServerAddress(baseUrl());
  // The tenth upload is already under way to the silent port, and changing the address does not
  // redirect it. It has to time out first, which leaves the delay at its limit.
  app->advance(CloudRequests::TIME_LIMIT + 0.1f);
  EXPECT_EQ(sync.retryDelay(), CloudSync::LAST_RETRY);
  app->advance(static_cast<float>(CloudSync::LAST_RETRY) + 0.5f);
  ASSERT_TRUE(runUntil(settled));
  // One success clears the delay, so the next failure would start at 5 seconds again.
  EXPECT_EQ(sync.retryDelay(), 0);
  // Revision 1 came from the sign-in and 2 from this upload; the failed attempts in between left
  // no trace.
  EXPECT_EQ(cloudNode(account).second, 2);
}

class CloudSignIn : public CloudSaveFixture {
 protected:
  const std::string canvas = "Scene/Canvas/";
  // Leaves the popup open with half a second already run, which the overlay timing below has to
  // count in.
  void openPopup() {
    ASSERT_TRUE(runUntil([&] { return app->find(canvas + "loginBtn")->activeInHierarchy(); }));
    ASSERT_TRUE(app->tap(canvas + "loginBtn"));
    app->advance(0.5f);
    ASSERT_NE(app->find(canvas + "SignIn"), nullptr);
  }
  void type(const std::string& name, const std::string& password) {
    app->find<engine::InputField>(canvas + "SignIn/bg/nameInput")->setText(name);
    app->find<engine::InputField>(canvas + "SignIn/bg/passwordInput")->setText(password);
  }
  std::string message() { return app->find<engine::Text>(canvas + "SignIn/bg/message")->text(); }
  size_t overlays() {
    size_t n = 0;
    // Only direct children of the canvas count, and the comparison adds 1 or 0 for each.
    for (const auto& child : app->find("Scene/Canvas")->children()) n += child->name() == "buyLoad";
    return n;
  }
};

// The account is made outside the game, so the device starts signed out while the name Fern is
// already taken.
TEST_F(CloudSignIn, EachRefusalGetsItsOwnLineAndTheRightPasswordSignsIn) {
  openStart(22);
  signUp("Fern");
  openPopup();
  const struct {
    std::string name, password, line;
  } refusals[] = {
      {"Fe", PASSWORD, "A name is 3 to 24 letters, digits, _ . or -"},
      {"Fern", "short", "A password is 8 to 128 characters long."},
      {"Fern", "not the password", "Wrong name or password."},
  };
  for (const auto& r : refusals) {
    type(r.name, r.password);
    ASSERT_TRUE(app->tap(canvas + "SignIn/bg/signInBtn"));
    // The message shows the checking text while an answer is awaited; any other text is the
    // verdict.
    ASSERT_TRUE(runUntil([&] { return message() != SignInPopup::CHECKING; }));
    EXPECT_EQ(message(), r.line) << r.name << " / " << r.password;
    EXPECT_FALSE(SocialLogin::isLoggedIn());
  }
  // Differs from Fern only in case and still counts as taken, so two accounts cannot differ by
  // case alone.
  type("FERN", PASSWORD);
  ASSERT_TRUE(app->tap(canvas + "SignIn/bg/createBtn"));
  ASSERT_TRUE(runUntil([&] { return message() != SignInPopup::CHECKING; }));
  EXPECT_EQ(message(), "That name is taken. Choose another one.");

  // The popup stays open after a refusal with its fields filled, so the same entry can now sign
  // in.
  ASSERT_TRUE(app->tap(canvas + "SignIn/bg/signInBtn"));
  ASSERT_TRUE(runUntil([] { return CloudServices::socialLogin && settled(); }));
  app->advance(0.5f);
  EXPECT_EQ(app->find(canvas + "SignIn"), nullptr);
  EXPECT_EQ(overlays(), 0u) << "a finished login takes its overlay away";
  EXPECT_TRUE(loggedSomething("user id: " + SocialLogin::userId()));
  EXPECT_EQ(app->find<engine::Text>(canvas + "loginBtn/Text")->text(), "Sign out");

  // The same button signs out when a player is signed in, and does so at once, without a popup.
  ASSERT_TRUE(app->tap(canvas + "loginBtn"));
  EXPECT_FALSE(SocialLogin::isLoggedIn());
  EXPECT_FALSE(CloudServices::socialLogin);
  app->advance(0.1f);
  EXPECT_EQ(app->find<engine::Text>(canvas + "loginBtn/Text")->text(), "Sign in");
}

TEST_F(CloudSignIn, AClosedPopupIsACancelledLoginAndTheOverlayGoesAfter10Seconds) {
  openStart(22);
  openPopup();
  EXPECT_EQ(overlays(), 1u);
  ASSERT_TRUE(app->tap(canvas + "SignIn/bg/closeBtn"));
  app->advance(1);
  EXPECT_TRUE(loggedSomething("User cancelled login"));
  EXPECT_EQ(overlays(), 1u) << "the overlay keeps its own time";
  // The popup's half second and the second after closing make 1.5 seconds already gone, so this
  // ends 0.2 seconds past the overlay's time.
  app->advance(SocialLoginButton::LOAD_PANEL_TIME - 1.5f + 0.2f);
  EXPECT_EQ(overlays(), 0u);
}

// A login and its first read are separate steps. When only the read fails the player stays signed
// in, the overlay goes and the button changes, but uploads remain barred.
TEST_F(CloudSignIn, AFailedReadEndsTheLoginWithAToast) {
  openStart(22);
  // A server that signs in and then answers the read with no node.
  testing_support::ScriptedServer stub;
  const std::string token(64, 'a');
  stub.then("/social_app/cloud/auth/login",
            testing_support::reply("200 OK", R"({"msg":"success","code":0,"data":{"id":"moss1","token":")" +
                                                                 token + R"("}})"));
  setServerAddress(stub.url("/social_app"));
  openPopup();
  type("Moss", PASSWORD);
  ASSERT_TRUE(app->tap(canvas + "SignIn/bg/signInBtn"));
  ASSERT_TRUE(runUntil([&] { return loggedSomething("取数据失败 task.IsFaulted!!"); }));
  app->advanceFrames(2);
  EXPECT_TRUE(SocialLogin::isLoggedIn());
  EXPECT_FALSE(CloudServices::socialLogin) << "no uploads after a failed read";
  bool toast = false;
  // The toast is found by its text among the canvas's children, so the test does not depend on its
  // node name.
  for (const auto& child : app->find("Scene/Canvas")->children())
    if (auto* text = child->find<engine::Text>("Text"))
      toast = toast || text->text() == SocialLoginButton::READ_FAILED;
  EXPECT_TRUE(toast);
  EXPECT_EQ(app->find<engine::Text>(canvas + "loginBtn/Text")->text(), "Sign out") << "the login still ends";
  EXPECT_EQ(overlays(), 0u);
  // A new level gives the save something to upload, so silence on the stub is not merely a lack of
  // changes.
  DataManager::GetGameData().curlevel = 23;
  CloudServices::CloudSaveData();
  app->advance(1);
  // Searching with rfind from position 0 matches only at the start of a request, so a path
  // mentioned later in one would not count.
  for (const std::string& request : stub.requests())
    EXPECT_EQ(request.rfind("POST /social_app/cloud/db", 0), std::string::npos) << "nothing uploaded";
}

}  // namespace

namespace {

using namespace cloud_test;

// Two devices of one player. Device A is the game here; device B, a fresh
// folder elsewhere, is played at the protocol level (one headless game per
// process): it signs in, reads the copy, and uploads its two wins the way the
// game does, the documents built by the game's own mapper.
class CloudTwoDevices : public CloudSaveFixture {
 protected:
  // Saves on the device before asking for the upload, and waits for it, so that wins in a row each
  // get an upload of their own instead of merging into one.
  void winALevel() {
    DataManager::GetGameData().curlevel += 1;
    DataManager::SetGameData();
    CloudServices::CloudSaveData();
    ASSERT_TRUE(runUntil(settled));
  }
};

// The levels run as follows: A goes from 2 to 7, B takes 7 to 9, and A then wins 8 on an outdated
// revision. As 8 is behind 9, A ends on B's copy.
TEST_F(CloudTwoDevices, TheDeviceBehindGets409AndAdoptsTheOthersCopy) {
  openStart(2);
  const CloudAccount account = signUp("Traveller");
  signIn(account);
  for (int win = 0; win < 5; ++win) winALevel();
  ASSERT_EQ(DataManager::GetGameData().curlevel, 7);
  ASSERT_EQ(cloudLevel(account), 7);

  // Device B signs in with its own token and finds A's level.
  CloudAnswer login = ask([&](CloudRequests::Done done) {
    CloudRequests::post(nullptr, CloudProtocol::LOGIN, {{"name", "Traveller"}, {"password", PASSWORD}}, std::nullopt,
                        done);
  });
  ASSERT_TRUE(login.ok()) << login.problem;
  const CloudAccount deviceB{account.id, account.name, login.data["token"].get<std::string>()};
  // B's starting revision. A write names the revision it builds on, so this value has to be kept
  // up to date from each answer.
  auto [node, rev] = cloudNode(deviceB);
  CloudDocuments::Copy copy = CloudDocuments::read(node);
  // All three parts are dereferenced below, so a copy with one missing must stop the test here.
  ASSERT_TRUE(copy.gameData && copy.timeInfo && copy.album);
  EXPECT_EQ(copy.gameData->curlevel, 7) << "B shows A's level";
  for (int win = 0; win < 2; ++win) {
    copy.gameData->curlevel += 1;
    CloudAnswer written = ask([&](CloudRequests::Done done) {
      CloudRequests::post(nullptr, CloudProtocol::DATABASE,
                          {{"path", CloudProtocol::userPath(account.id)},
                           {"value", CloudDocuments::node(*copy.gameData, *copy.timeInfo, *copy.album)},
                           {"rev", rev}},
                          deviceB.token, done);
    });
    ASSERT_TRUE(written.ok()) << written.problem;
    // Without this, B's second write would name an outdated revision and be refused as A's is.
    rev = written.data["rev"].get<int64_t>();
  }
  ASSERT_EQ(cloudLevel(account), 9);

  // A, behind, wins one: its upload is refused, it reads, adopts B's copy and uploads that.
  winALevel();
  EXPECT_TRUE(loggedSomething("reading it again"));
  EXPECT_EQ(DataManager::GetGameData().curlevel, 9);
  EXPECT_EQ(cloudLevel(account), 9);
  // The refused upload made no revision, so A adds exactly one to B's last.
  EXPECT_EQ(cloudNode(account).second, rev + 1);
}

}  // namespace

namespace {

using namespace cloud_test;

class CloudInALevel : public CloudSaveFixture {};

// Replacing the record while a level is being played would change the game under the player, so a
// copy that arrives then is held back until the scene changes.
TEST_F(CloudInALevel, AdoptionsAndUploadsWaitForTheEndOfTheLevel) {
  openStart(20);
  const CloudAccount account = signUp("Midgame");
  signIn(account);
  ASSERT_EQ(cloudNode(account).second, 1);
  ASSERT_TRUE(app->loadScene("GameScene"));
  app->advance(1);
  ASSERT_EQ(app->app().scenes().currentName(), "GameScene");

  DataManager::GetGameData().coin += 5;
  CloudServices::CloudSaveData();
  plantNode(account, nodeAt(300));
  CloudServices::readUserData(account.id, nullptr);
  // Waits until the copy has arrived and is being held. Otherwise the level could still be 20
  // simply because the read had not finished.
  ASSERT_TRUE(runUntil([] { return CloudSync::Existing()->adoptionWaiting(); }));
  app->advance(5);
  EXPECT_EQ(DataManager::GetGameData().curlevel, 20) << "not in the middle of a level";
  // One revision is from the sign-in and one from the planted copy; an upload by the game would
  // have made a third.
  EXPECT_EQ(cloudNode(account).second, 2) << "nothing uploaded during the level";

  // Leaving the level releases the held copy, and 300 is ahead of 20, so it is adopted.
  ASSERT_TRUE(app->loadScene("StartScene"));
  ASSERT_TRUE(runUntil(settled));
  EXPECT_EQ(DataManager::GetGameData().curlevel, 300);
  EXPECT_EQ(cloudLevel(account), 300);
}

}  // namespace
