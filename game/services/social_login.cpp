/*
 * Keeps the signed-in account in two places, the run's values and StoredSignIn, and changes them
 * together. init fills the first from the second, signedIn writes both, and logOut and
 * tokenRefused clear both through forget. The getters read only the run's copy.
 */
#include "game/services/social_login.h"

#include "game/frame/utils.h"
#include "game/services/cloud_protocol.h"
#include "game/services/cloud_requests.h"
#include "game/services/debug_mgr.h"
#include "game/services/sign_in_popup.h"
#include "game/services/stored_sign_in.h"

namespace {

std::optional<CloudAccount>& account() { return RunState::values.cloudAccount; }

}  // namespace

void SocialLogin::init() {
  account() = StoredSignIn::load();
  DebugMgr::Log(account() ? "social login: signed in as " + account()->name : "social login: signed out");
}

bool SocialLogin::isLoggedIn() { return account().has_value(); }

std::string SocialLogin::userId() { return account() ? account()->id : ""; }

std::string SocialLogin::userName() { return account() ? account()->name : ""; }

std::string SocialLogin::token() { return account() ? account()->token : ""; }

// The permissions are ignored. If the popup cannot be opened, the callback runs at once with an
// error; otherwise it is handed to the popup.
void SocialLogin::logIn(const std::vector<std::string>&, AuthCallback callback) {
  auto* popup = Utils::instantiateWith<SignInPopup>(SignInPopup::TEMPLATE);
  if (!popup) {
    callback({"the sign-in popup could not be opened"});
    return;
  }
  popup->onClose = std::move(callback);
}

// The request is posted before forget, which clears the token it needs. The player is signed out
// here without waiting for the server.
void SocialLogin::logOut() {
  if (!account()) return;
  // The server forgets the token too; the answer changes nothing here.
  CloudRequests::post(nullptr, CloudProtocol::LOGOUT, nlohmann::ordered_json::object(), account()->token, nullptr);
  DebugMgr::Log("social login: signed out");
  forget();
}

void SocialLogin::signedIn(const CloudAccount& signedIn) {
  account() = signedIn;
  StoredSignIn::save(signedIn);
}

// Sends no logout request. If several requests are refused in a row, only the first has an account
// to forget.
void SocialLogin::tokenRefused() {
  if (!account()) return;
  DebugMgr::LogWarning("social login: the server no longer takes the sign-in of " + account()->name + "; signed out");
  forget();
}

void SocialLogin::forget() {
  account().reset();
  // The uploads go with the sign-in (CloudServices::socialLogin).
  RunState::values.socialLogin = false;
  StoredSignIn::forget();
}
