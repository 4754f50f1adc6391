#pragma once
// The social-login service of this platform: accounts on the project's own
// server. Logged in means a stored sign-in (StoredSignIn), loaded when the
// service starts; a login opens the sign-in popup "Prefabs/SignIn", which
// creates the account or signs in and answers the caller; a logout revokes
// the token on the server and forgets the sign-in; the user id is the
// server's id for the account.
#include <functional>
#include <string>
#include <vector>

#include "game/state/run_values.h"

class SocialLogin {
 public:
  struct LoginResult {
    std::string error;  // why the login failed; empty when it worked or was cancelled
  };
  using AuthCallback = std::function<void(const LoginResult&)>;

  // Loads the stored sign-in (SDKApiToolClass::initFBSDK).
  static void init();
  static bool isLoggedIn();
  // The signed-in account's id and name; empty when logged out.
  static std::string userId();
  static std::string userName();
  static std::string token();
  // Opens the sign-in popup; `callback` runs once when it closes, signed in or not.
  // The permissions are the phone service's; accounts here have no others to grant.
  static void logIn(const std::vector<std::string>& permissions, AuthCallback callback);
  static void logOut();
  // The popup signed in: the account is stored.
  static void signedIn(const CloudAccount& account);
  // The server no longer takes the token (code 401): signed out, the sign-in forgotten.
  static void tokenRefused();

 private:
  static void forget();
};
