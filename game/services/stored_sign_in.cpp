/*
 * Keeps the cloud account between runs as one small JSON file. load() returns an account only if
 * its three fields pass the checks in parse(), and calls forget() on a file that fails them;
 * save() writes the fields back under the same keys.
 */
#include "game/services/stored_sign_in.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "game/services/cloud_protocol.h"
#include "game/services/debug_mgr.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t MAX_FILE_BYTES = 4096;

// Exactly 64 lower-case hex digits; the same value in capitals is refused.
bool isToken(const std::string& text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<CloudAccount> parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  CloudAccount account;
  for (auto [key, field] : {std::pair{CloudProtocol::ID, &account.id}, {CloudProtocol::NAME, &account.name},
                            {CloudProtocol::TOKEN, &account.token}}) {
    // Other keys in the file are ignored, but each of these three must be present as a string.
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    *field = it->get<std::string>();
  }
  if (!CloudProtocol::validSegment(account.id) || !CloudProtocol::validName(account.name) || !isToken(account.token))
    return std::nullopt;
  return account;
}

std::string path() { return engine::Files::dataPath(StoredSignIn::FILE_NAME); }

}  // namespace

std::optional<CloudAccount> StoredSignIn::load() {
  if (!engine::Files::exists(path())) return std::nullopt;
  std::string error;
  std::optional<std::string> text = engine::Files::readAll(path(), &error, MAX_FILE_BYTES);
  // The bracketed cause in the warning can come only from the read; parse() gives no reason.
  std::optional<CloudAccount> account = text ? parse(*text) : std::nullopt;
  if (!account) {
    DebugMgr::LogWarning("cloud: the stored sign-in " + path() + " does not read" + (error.empty() ? "" : " (" + error + ")") +
                         "; signed out (sign in again)");
    forget();
  }
  return account;
}

bool StoredSignIn::save(const CloudAccount& account) {
  // A dry run reports success without touching the file, so callers go on as after a real save.
  if (RunState::values.dryRun) return true;
  const Json json = {{CloudProtocol::ID, account.id}, {CloudProtocol::NAME, account.name},
                     {CloudProtocol::TOKEN, account.token}};
  engine::FileResult written = engine::Files::writeAtomic(path(), json.dump());
  if (!written) DebugMgr::LogError("cloud: the sign-in could not be stored: " + written.error);
  return written.ok;
}

void StoredSignIn::forget() {
  if (RunState::values.dryRun) return;
  // The result is ignored: with no file there, the player is signed out already.
  std::remove(path().c_str());
}
