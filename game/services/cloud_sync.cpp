/*
 * Keeps the device's records and the player's node on the server in step. A read either stores a
 * copy further ahead in adoption_ or leaves the device's state as it is, and records the account
 * and revision that later uploads rely on. Reads, upload requests and retries end in look, which
 * runs step at once and then on a timer while work is left. Step adopts first and uploads second,
 * and only on a quiet screen. Flags allow one read and one upload in flight, and an upload does
 * not start during a read.
 */
#include "game/services/cloud_sync.h"

#include <algorithm>
#include <utility>

#include "engine/app.h"
#include "game/frame/game_events.h"
#include "game/frame/home_screen.h"
#include "game/services/cloud_protocol.h"
#include "game/services/debug_mgr.h"
#include "game/services/server_address.h"
#include "game/services/social_login.h"
#include "game/state/data_manager.h"
#include "game/state/record_ranges.h"
#include "game/state/save_file.h"
#include "game/state/time_manger.h"

namespace {

using Json = nlohmann::ordered_json;

// The screens an adoption and an upload may happen on: never in the middle of a level.
bool quietScreen() {
  // Without an app there is no scene to judge, so the work waits.
  if (!engine::App::exists()) return false;
  const std::string& scene = engine::App::current().scenes().currentName();
  return scene == "StartScene" || scene == "MainScene";
}

// The album as the player has it: in memory once its owner loaded it, else its file.
PasterGrid currentAlbum() {
  if (RunState::values.pasters) return *RunState::values.pasters;
  SaveFile::Result<PasterGrid> loaded = SaveFile::load<PasterGrid>(Album::FILE_NAME, repairRanges);
  // A file that yields no record counts as a fresh album.
  return loaded.record.value_or(freshAlbum());
}

// The adopted album goes to its file; its owner loads it from there at its next use.
void adoptAlbum(const PasterGrid& album) {
  // The file is written before the copy in memory is dropped, since the next load takes the album
  // from it.
  SaveFile::save(Album::FILE_NAME, album);
  RunState::values.pasters.reset();
  for (auto& pool : RunState::values.pasterPool) pool.clear();
  RunState::values.pasterNew.clear();
}

// Gives nothing when the data is not an object, or "rev" is missing or not an integer; callers
// then treat the answer as failed.
std::optional<int64_t> revOf(const Json& data) {
  auto it = data.is_object() ? data.find(CloudProtocol::REV) : data.end();
  if (it == data.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}

}  // namespace

double CloudSync::now() { return engine::App::exists() ? engine::App::current().gameTime() : 0.0; }

void CloudSync::read(const std::string& userId, Action action) {
  if (action) actions_.push_back(std::move(action));
  // A call during a running read only adds its action; the one answer serves them all.
  if (reading_) return;
  // Set before the request, because without a usable server address the answer arrives inside the
  // get call.
  reading_ = true;
  lastReadAt_ = now();
  DebugMgr::Log("user data " + userId);
  CloudRequests::get(node(), std::string(CloudProtocol::DATABASE) + "?path=" + queryValue(CloudProtocol::userPath(userId)),
                     SocialLogin::token(), [this, userId](const CloudAnswer& answer) {
                       // The list is taken when the answer comes, so actions added during the
                       // flight are included, and an action that calls read again fills a new
                       // list.
                       readAnswered(userId, answer, std::exchange(actions_, {}));
                     });
}

void CloudSync::readAnswered(const std::string& userId, const CloudAnswer& answer, std::vector<Action> actions) {
  reading_ = false;
  const bool sameAccount = userId == SocialLogin::userId();
  // A null value is still found here and means an empty node; only a missing one counts as a
  // failure.
  const auto value = answer.ok() && answer.data.is_object() ? answer.data.find(CloudProtocol::VALUE) : answer.data.end();
  const std::optional<int64_t> rev = answer.ok() ? revOf(answer.data) : std::nullopt;
  if (!sameAccount || value == answer.data.end() || !rev) {
    // A late 401 for a former account must not sign out the one signed in now.
    if (answer.refused(CloudProtocol::UNAUTHORIZED) && sameAccount) SocialLogin::tokenRefused();
    DebugMgr::LogError("取数据失败 task.IsFaulted!!");  // reading the data failed
    DebugMgr::LogError("cloud: reading the copy failed: " +
                       (sameAccount ? answer.ok() ? std::string("the answer holds no node") : answer.problem
                                    : std::string("another account signed in meanwhile")));
    // Two passes, so that all the actions hear "error" before the first hears "success".
    for (const Action& action : actions) action("error");
    for (const Action& action : actions) action("success");
    return;
  }
  DebugMgr::Log("取数据成功 task.IsCompleted!!");  // data read
  // The account and its revision are set together: uploadsOn compares the first, and send names
  // the second.
  readUser_ = userId;
  rev_ = rev;
  RunState::values.socialLogin = true;
  if (value->is_null()) {
    DebugMgr::Log("数据为空");  // no data
    // With no node on the server there is nothing to merge, so the device's state is uploaded to
    // create it.
    uploadWanted_ = true;
  } else {
    DebugMgr::Log("进行同步");  // synchronising
    merge(CloudDocuments::read(*value));
  }
  for (const Action& action : actions) action("success");
  look();
}

// Only stores the copy; the records change later in adopt. With the device at level 12, a copy at
// 12 is left alone and one at 13 waits for adoption.
void CloudSync::merge(CloudDocuments::Copy copy) {
  for (const std::string& note : copy.notes) DebugMgr::LogWarning("cloud copy: " + note + "; the device's is kept");
  const int32_t deviceLevel = DataManager::GetGameData().curlevel;
  if (!copy.gameData) {
    DebugMgr::Log(std::string("cloud copy: ") + (copy.hasGameData ? "its gameData is not trusted" : "no gameData") +
                  "; nothing is adopted");
    return;
  }
  if (copy.gameData->curlevel <= deviceLevel) {
    DebugMgr::Log("cloud copy at level " + std::to_string(copy.gameData->curlevel) + ", the device at " +
                  std::to_string(deviceLevel) + ": nothing is adopted");
    return;
  }
  adoption_ = std::move(copy);
}

void CloudSync::upload(const std::string& userId) {
  if (userId != SocialLogin::userId()) return;
  // A flag and not a queue: several requests before the next send become one upload of the latest
  // state.
  uploadWanted_ = true;
  look();
}

void CloudSync::uploadAfterRead(const std::string& userId) {
  uploadWanted_ = true;
  // With the last read started at 100 s, a call at 120 s only leaves the flag set, while one at
  // 130 s reads again. A successful read then sends the upload through look.
  if (!reading_ && (!lastReadAt_ || now() - *lastReadAt_ >= READ_INTERVAL)) read(userId, nullptr);
}

bool CloudSync::uploadsOn() const {
  return RunState::values.socialLogin && SocialLogin::isLoggedIn() && readUser_ == SocialLogin::userId();
}

// An upload wanted while uploads are off is not work, so the timer does not run for it; the next
// successful read picks it up.
bool CloudSync::hasWork() const { return adoption_.has_value() || (uploadWanted_ && uploadsOn()); }

// Work that waits looks again every LOOK_INTERVAL, until none is left.
void CloudSync::look() {
  step();
  // A timer already running covers new work too, so there is at most one.
  if (looking_ || !hasWork()) return;
  looking_ = engine::Scheduler::global().every(node(), LOOK_INTERVAL, [this] {
    step();
    if (hasWork()) return;
    engine::Scheduler::global().cancel(looking_);
    looking_ = 0;
  });
}

void CloudSync::step() {
  if (!SocialLogin::isLoggedIn()) {
    // Signing out drops the waiting copy and upload, so neither reaches the next account.
    adoption_.reset();
    uploadWanted_ = false;
    return;
  }
  if (RunState::values.dryRun || !quietScreen()) return;
  // Adoption comes first, so an upload in the same step sends the adopted records and not the ones
  // they replace.
  if (adoption_) adopt();
  if (uploadWanted_ && uploadsOn() && !uploading_ && !reading_ && now() >= retryAt_) send();
}

void CloudSync::adopt() {
  CloudDocuments::Copy copy = std::move(*adoption_);
  adoption_.reset();
  const int32_t level = copy.gameData->curlevel;
  // Compared again because the player may have gained levels while the copy waited for a quiet
  // screen.
  if (level <= DataManager::GetGameData().curlevel) {
    DebugMgr::Log("cloud copy: the device reached level " + std::to_string(DataManager::GetGameData().curlevel) +
                  " meanwhile; nothing is adopted");
    return;
  }
  DataManager::SetGameData(*copy.gameData);
  DebugMgr::Log("进行同步timeInfo");  // synchronising the timers
  // Timers and album are optional: one that was passed over on reading leaves the device's own in
  // place.
  if (copy.timeInfo) TimeManger::SetTimeInfo(CloudDocuments::adopted(*copy.timeInfo, TimeManger::GetTimeInfo()));
  DebugMgr::Log("进行同步pasterData");  // synchronising the album
  if (copy.album) {
    DebugMgr::Log(PasterList::of(*copy.album).toJson());
    DebugMgr::Log(std::to_string(Album::STICKERS));
    adoptAlbum(*copy.album);
  }
  DebugMgr::Log("cloud copy adopted: level " + std::to_string(level));
  GameEvents::publish(events::CloudCopyAdopted{level});
  if (HomeScreen* home = HomeScreen::current()) home->changeScene("MainScene");
}

void CloudSync::send() {
  // Both flags are cleared before the records are gathered, so a request or change made during the
  // flight sets them again and is not lost.
  uploadWanted_ = false;
  uploading_ = true;
  RunState::values.cloudDirty = false;
  const std::string userId = readUser_;
  TimeInfo& time = TimeManger::GetTimeInfo();
  // The node carries the date as text, so the text is refreshed from the date in the live record
  // first.
  time.pasterStartDateStr = CloudDocuments::dateText(time.pasterStartDate);
  const PasterGrid album = currentAlbum();
  DebugMgr::Log("pasterStr " + PasterList::of(album).toJson());
  Json body = {{CloudProtocol::PATH, CloudProtocol::userPath(userId)},
               {CloudProtocol::VALUE, CloudDocuments::node(DataManager::GetGameData(), time, album)}};
  if (rev_) body[CloudProtocol::REV] = *rev_;
  CloudRequests::post(node(), CloudProtocol::DATABASE, body, SocialLogin::token(),
                      [this, userId](const CloudAnswer& answer) { uploadAnswered(userId, answer); });
}

void CloudSync::uploadAnswered(const std::string& userId, const CloudAnswer& answer) {
  // Cleared even when the account has changed, or the new account's uploads would stay blocked.
  uploading_ = false;
  if (userId != SocialLogin::userId()) return;
  const std::optional<int64_t> rev = answer.ok() ? revOf(answer.data) : std::nullopt;
  if (rev) {
    rev_ = rev;
    retryDelay_ = 0;
    retryAt_ = 0;
    DebugMgr::Log("writeNewUser  success");
    look();
    return;
  }
  if (answer.refused(CloudProtocol::UNAUTHORIZED)) {
    SocialLogin::tokenRefused();
    return;
  }
  // From here on the upload has failed without a sign-out, so it is asked for again.
  uploadWanted_ = true;
  if (answer.refused(CloudProtocol::CONFLICT)) {
    DebugMgr::Log("cloud: the copy changed on the server; reading it again before the upload");
    // The read brings the new revision; step holds the upload back until it is answered.
    read(userId, nullptr);
    return;
  }
  retryLater(answer.ok() ? "the answer holds no rev" : answer.problem);
}

void CloudSync::retryLater(const std::string& problem) {
  // The delays run 5, 10, 20, 40, 80, 160, 320 and then 600 s, as 640 is cut to LAST_RETRY. A
  // successful upload sets the delay back to 0.
  retryDelay_ = retryDelay_ > 0 ? std::min(retryDelay_ * 2, LAST_RETRY) : FIRST_RETRY;
  retryAt_ = now() + retryDelay_;
  DebugMgr::LogWarning("cloud: the upload failed (" + problem + "); again in " +
                       std::to_string(static_cast<int>(retryDelay_)) + " s");
  // retryAt_ is already in the future here, so the step inside look does not send again at once;
  // its timer waits for that time.
  look();
}
