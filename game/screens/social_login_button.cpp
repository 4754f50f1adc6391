/*
 * Signs the player in or out from one button and keeps its face in step with the real login state.
 * A sign-in passes through a chain of callbacks: Login() opens the overlay and asks for the login,
 * AuthCallback() stores the user id and requests the cloud copy, Callback() sorts the answer, and
 * finishLogin() tidies up. Each asynchronous step checks a node reference first, since the scene
 * may be gone when the answer arrives.
 */
#include "game/screens/social_login_button.h"

#include "engine/core/prefs.h"
#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/auto_destroy.h"
#include "game/frame/cue.h"
#include "game/frame/game_events.h"
#include "game/frame/utils.h"
#include "game/screens/start_scene.h"
#include "game/screens/team_relogin.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/state/data_manager.h"

void SocialLoginButton::start() {
  auto self = engine::NodeRef(node());
  if (auto* button = dynamic_cast<engine::Button*>(node()))
    button->addClickListener([this, self] {
      if (self) Login();
    });
  // An adopted copy may be of another map scene.
  GameEvents::subscribe<events::CloudCopyAdopted>(node(), [](const events::CloudCopyAdopted&) {
    StartScene::ReSetMapIndex();
  });
  showFace(SocialLogin::isLoggedIn());
}

// Cheap to call every frame, because showFace() returns at once when nothing changed.
void SocialLoginButton::update(float) { showFace(SocialLogin::isLoggedIn()); }

void SocialLoginButton::showFace(bool signedIn) {
  // faceShown_ makes the first call go through; without it a signed-out start would match the
  // default false and set no face.
  if (faceShown_ && faceSignedIn_ == signedIn) return;
  faceShown_ = true;
  faceSignedIn_ = signedIn;
  if (auto* image = dynamic_cast<engine::Image*>(node())) image->setSprite(signedIn ? logoutSp : loginSp);
  if (auto* label = node()->find<engine::Text>("Text")) label->setText(signedIn ? "Sign out" : "Sign in");
}

void SocialLoginButton::Login() {
  playCue("button");
  if (SocialLogin::isLoggedIn()) {
    SocialLogin::logOut();
    showFace(false);
    CloudServices::socialLogin = false;
    return;
  }
  if (engine::Node* panel = Utils::instantiateOnCanvas(LOAD_PANEL)) {
    panel->addComponent<AutoDestroy>()->time = LOAD_PANEL_TIME;
    LoadPanel = engine::NodeRef(panel);
  }
  auto self = engine::NodeRef(node());
  SocialLogin::logIn({"public_profile", "email"}, [this, self](const SocialLogin::LoginResult& result) {
    if (self) AuthCallback(result);
  });
}

void SocialLoginButton::AuthCallback(const SocialLogin::LoginResult& result) {
  // The login state decides, not the result; the result only words the log line.
  if (!SocialLogin::isLoggedIn()) {
    // The overlay goes by its own timer.
    DebugMgr::Log(result.error.empty() ? "User cancelled login" : "Error: " + result.error);
    return;
  }
  const std::string userId = SocialLogin::userId();
  DebugMgr::Log("user id: " + userId);
  engine::Prefs::global().setString(CloudServices::USER_ID, userId);
  auto self = engine::NodeRef(node());
  CloudServices::readUserData(userId, [this, self](const std::string& code) {
    if (self) Callback(code);
  });
}

void SocialLoginButton::Callback(const std::string& code) {
  // Only "success" goes on to finishLogin(); "error" shows a toast, and other codes end here
  // silently.
  if (code == "error") {
    Utils::showTxt(READ_FAILED);
    return;
  }
  if (code != "success") return;
  loginSuccess = true;
  // Returning false ends the job after one run, so it acts as a call on the next frame.
  engine::Scheduler::global().everyFrame(node(), [this](float) {
    finishLogin();
    return false;
  });
}

void SocialLoginButton::finishLogin() {
  if (!loginSuccess) return;
  loginSuccess = false;
  showFace(SocialLogin::isLoggedIn());
  if (DataManager::GetGameData().curlevel >= TEAM_LEVEL) TeamRelogin::ContinueNet();
  // The overlay's timer may have removed it already, in which case the reference gives null.
  if (engine::Node* panel = LoadPanel.get()) panel->destroy();
  LoadPanel = engine::NodeRef();
}
