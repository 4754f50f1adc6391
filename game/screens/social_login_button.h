#pragma once
// The social-login button of the start screen, beside play: signed out it
// shows loginSp and a tap signs in (the sign-in popup over the waiting
// overlay, which goes by itself after 10 s), then reads the account's cloud
// copy; signed in it shows logoutSp and a tap signs out. A login that read
// its copy (or failed to, with a toast) ends on the next frame: the log-out
// face, the team's login again from level 20, the overlay gone.
#include <string>

#include "engine/node.h"
#include "game/services/social_login.h"

class SocialLoginButton : public engine::Component {
 public:
  static constexpr const char* loginSp = "ui/btn_login";
  static constexpr const char* logoutSp = "ui/btn_logout";
  static constexpr const char* LOAD_PANEL = "Prefabs/buyLoad";
  static constexpr float LOAD_PANEL_TIME = 10;
  static constexpr const char* READ_FAILED = "Network request failed. Please try again later!";
  static constexpr int32_t TEAM_LEVEL = 20;

  bool loginSuccess = false;
  engine::NodeRef LoadPanel;

  void start() override;
  // The face follows the sign-in (a 401 may sign out at any time).
  void update(float dt) override;
  void Login();
  void AuthCallback(const SocialLogin::LoginResult& result);
  void Callback(const std::string& code);

 private:
  void showFace(bool signedIn);
  void finishLogin();
  bool faceSignedIn_ = false;
  bool faceShown_ = false;
};
