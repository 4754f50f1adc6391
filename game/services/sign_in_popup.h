#pragma once
// The sign-in popup "Prefabs/SignIn": a name and a password (shown as dots),
// "Sign in" for an account made before and "Create account" for a new one.
// Each refusal gets its own line (a wrong name or password, a taken name,
// too many tries, no connection); a login that works stores the account and
// closes the popup. Whoever opened it hears once when it closes
// (SocialLogin::logIn), signed in or not. The password goes only into the
// request, and the request only to an https or loopback server.
#include <string>

#include "game/frame/base_ui.h"
#include "game/services/cloud_requests.h"
#include "game/services/social_login.h"

class SignInPopup : public BaseUI {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/SignIn";
  static constexpr const char* CHECKING = "Signing in...";

  SocialLogin::AuthCallback onClose;
  engine::NodeRef nameInput;
  engine::NodeRef passwordInput;
  engine::NodeRef message;
  engine::NodeRef signInBtn;
  engine::NodeRef createBtn;

  SignInPopup() { isPointer = false; }
  void start() override;
  void onDestroy() override;
  void SignInClick();
  void CreateClick();
  void CloseClick();
  // The line under the fields; `refusal` shows it in red.
  void showMessage(const std::string& text, bool refusal);
  // What the player is told about an answer that did not sign in.
  static std::string refusalText(const CloudAnswer& answer, bool creating);

 private:
  void send(bool creating);
  void answered(const CloudAnswer& answer, bool creating, const std::string& name);
  void setBusy(bool busy);
  void closeWith(const SocialLogin::LoginResult& result);
  bool busy_ = false;
};
