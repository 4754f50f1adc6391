#pragma once
// The game headless on the start screen against the real patience-server on
// a loopback port: accounts made and nodes read or planted straight on the
// server, the device signed in, frames stepped while the network answers.
// Every log line is kept, to show what was said and that no secret was.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/http.h"
#include "engine/widgets.h"
#include "game/frame/event_manager.h"
#include "game/services/cloud_documents.h"
#include "game/services/cloud_protocol.h"
#include "game/services/cloud_requests.h"
#include "game/services/cloud_services.h"
#include "game/services/cloud_sync.h"
#include "game/services/debug_mgr.h"
#include "game/services/ip_utils.h"
#include "game/services/server_address.h"
#include "game/services/social_login.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "support/headless_app.h"
#include "support/scratch_dir.h"
#include "support/server_process.h"

namespace cloud_test {

using Json = nlohmann::ordered_json;

inline constexpr const char* PASSWORD = "garden path 42";

class CloudSaveFixture : public ::testing::Test {
 protected:
  engine::log::ScopedQuiet quiet;
  testing_support::ScratchDir scratch;
  std::unique_ptr<testing_support::ServerProcess> server = std::make_unique<testing_support::ServerProcess>(
      std::vector<std::string>{"--db", "sqlite:" + (scratch / "cloud.db"), "--create-db", "--access-log", "off",
                               "--new-player-burst", "200", "--stop-with-parent"});
  std::unique_ptr<HeadlessApp> app;
  engine::Node recorder{"recorder"};
  std::vector<std::string> logged;

  CloudSaveFixture() { startDevice(); }
  ~CloudSaveFixture() override {
    EventManager::Instance().RemoveEventListener(DebugMgr::DEBUG_ADD_LOG, {&recorder, "record"});
  }

  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(server->port()) + "/social_app"; }

  // A fresh device (a new data folder) talking to the server.
  void startDevice() {
    if (app) EventManager::Instance().RemoveEventListener(DebugMgr::DEBUG_ADD_LOG, {&recorder, "record"});
    app.reset();
    app = std::make_unique<HeadlessApp>();
    setServerAddress(baseUrl());
    engine::Prefs::global().setInt(IPUtils::EXCLUDE_COUNTRY, 1);
    DebugMgr::isDebugMode = true;
    EventManager::Instance().AddEventListener(DebugMgr::DEBUG_ADD_LOG, {&recorder, "record"},
                                              [this](const EventPayload& p) { logged.push_back(std::get<std::string>(p)); });
  }
  // The device at `level`, on the start screen (where a copy may be adopted).
  void openStart(int32_t level) {
    DataManager::GetGameData().curlevel = level;
    DataManager::SetGameData();
    ASSERT_TRUE(app->loadScene("StartScene"));
    app->advanceFrames(2);
  }

  // Steps frames until `done` holds; false after 15 s of real time. The
  // requests time out on the game's clock, so it never runs ahead of the real
  // one here: a slow answer (a password hash) still comes in time.
  bool runUntil(const std::function<bool()>& done) {
    using std::chrono::steady_clock;
    const auto deadline = steady_clock::now() + std::chrono::seconds(15);
    auto nextFrame = steady_clock::now();
    while (!done()) {
      if (steady_clock::now() > deadline) return false;
      engine::Http::global().waitForActivity(5);
      if (steady_clock::now() < nextFrame) continue;
      nextFrame += std::chrono::microseconds(1'000'000 / 60);
      app->advanceFrames(1);
    }
    return true;
  }

  // A request straight to the real server, whatever address the device uses.
  CloudAnswer ask(const std::function<void(CloudRequests::Done)>& send) {
    const std::optional<std::string> deviceAddress = RunState::values.serverAddress;
    setServerAddress(baseUrl());
    std::optional<CloudAnswer> answer;
    send([&](const CloudAnswer& a) { answer = a; });
    setServerAddress(deviceAddress);
    EXPECT_TRUE(runUntil([&] { return answer.has_value(); }));
    return answer.value_or(CloudAnswer{});
  }
  CloudAccount signUp(const std::string& name) {
    CloudAnswer a = ask([&](CloudRequests::Done done) {
      CloudRequests::post(nullptr, CloudProtocol::REGISTER, {{"name", name}, {"password", PASSWORD}}, std::nullopt,
                          done);
    });
    EXPECT_TRUE(a.ok()) << a.problem;
    if (!a.ok()) return {};
    return {a.data["id"].get<std::string>(), name, a.data["token"].get<std::string>()};
  }
  // The account's node on the server and its rev.
  std::pair<Json, int64_t> cloudNode(const CloudAccount& account) {
    CloudAnswer a = ask([&](CloudRequests::Done done) {
      CloudRequests::get(nullptr, "/cloud/db?path=" + CloudProtocol::userPath(account.id), account.token, done);
    });
    EXPECT_TRUE(a.ok()) << a.problem;
    if (!a.ok()) return {Json(), -1};
    return {a.data["value"], a.data["rev"].get<int64_t>()};
  }
  int32_t cloudLevel(const CloudAccount& account) {
    const Json node = cloudNode(account).first;
    return node.is_object() ? node["gameData"]["curlevel"].get<int32_t>() : 0;
  }
  void plantNode(const CloudAccount& account, const Json& value) {
    CloudAnswer a = ask([&](CloudRequests::Done done) {
      CloudRequests::post(nullptr, CloudProtocol::DATABASE, {{"path", CloudProtocol::userPath(account.id)}, {"value", value}},
                          account.token, done);
    });
    EXPECT_TRUE(a.ok()) << a.problem;
  }
  // A node as a device at `level` with `coins` would upload it; its album's first sticker has `firstNum` copies.
  // The other records are this device's, so the node is in range.
  static Json nodeAt(int32_t level, int32_t coins = 100, int32_t passLv = 7, int32_t firstNum = 3) {
    GameData data = DataManager::GetGameData();
    data.curlevel = level;
    data.coin = coins;
    TimeInfo time = TimeManger::GetTimeInfo();
    time.passLv = passLv;
    time.pasterStartDateStr = "2026-02-14T09:30:00";
    PasterGrid album = freshAlbum();
    pasterAt(album, 0).num = firstNum;
    return CloudDocuments::node(data, time, album);
  }

  // Signs the device in as `account` and reads its copy, as the sign-in popup and the button do;
  // the outcomes the read reported.
  std::vector<std::string> signIn(const CloudAccount& account, bool awaitAnswer = true) {
    SocialLogin::signedIn(account);
    engine::Prefs::global().setString(CloudServices::USER_ID, account.id);
    auto outcomes = std::make_shared<std::vector<std::string>>();
    CloudServices::readUserData(account.id, [outcomes](const std::string& code) { outcomes->push_back(code); });
    if (awaitAnswer) {
      EXPECT_TRUE(runUntil([&] { return !outcomes->empty() && settled(); }));
    }
    return *outcomes;
  }
  // Nothing the cloud save does is under way.
  static bool settled() {
    CloudSync* sync = CloudSync::Existing();
    return !sync || (!sync->reading() && !sync->uploading() && !sync->adoptionWaiting() &&
                     !(sync->uploadWanted() && CloudServices::socialLogin));
  }
  bool loggedSomething(const std::string& text) const {
    for (const std::string& line : logged)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace cloud_test
