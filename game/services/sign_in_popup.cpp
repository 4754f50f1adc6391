/*
 * Drives the sign-in form from typing to a stored account. Both buttons lead to send, which checks
 * the fields, locks the buttons and posts the request; answered unlocks them and either shows a
 * refusal, leaving the popup open, or stores the account and closes. Every way of closing goes
 * through closeWith, which empties onClose, so the opener is told only once.
 */
#include "game/services/sign_in_popup.h"

#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/services/cloud_protocol.h"
#include "game/services/debug_mgr.h"

namespace {

constexpr const char* INK = "#22313F";
constexpr const char* REFUSAL_RED = "#D8343A";

// Limits what can be typed; send still puts the whole name through validName.
bool nameCharacter(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '-';
}

std::string fieldText(const engine::NodeRef& field) {
  auto* input = field.as<engine::InputField>();
  return input ? input->text() : "";
}

}  // namespace

// Looks up the widgets by path, sets the input rules and connects the buttons. A button or input
// that is not found is passed over.
void SignInPopup::start() {
  BaseUI::start();
  engine::Node* root = node();
  auto part = [root](const char* path) { return engine::NodeRef(root->find(path)); };
  nameInput = part("bg/nameInput");
  passwordInput = part("bg/passwordInput");
  message = part("bg/message");
  signInBtn = part("bg/signInBtn");
  createBtn = part("bg/createBtn");
  if (auto* name = nameInput.as<engine::InputField>()) {
    name->characterFilter = nameCharacter;
    name->characterLimit = CloudProtocol::NAME_LONGEST;
  }
  if (auto* password = passwordInput.as<engine::InputField>()) {
    password->setMode(engine::InputField::Mode::Password);
    // The limit comes from a number of bytes, and one character can take several, so send checks
    // the password again with validPassword.
    password->characterLimit = CloudProtocol::PASSWORD_MAX_BYTES;
  }
  // The click handlers capture this, so they test this reference first and do nothing once the
  // popup's node is gone.
  auto self = engine::NodeRef(root);
  const struct {
    const char* path;
    void (SignInPopup::*handler)();
  } buttons[] = {{"bg/signInBtn", &SignInPopup::SignInClick},
                 {"bg/createBtn", &SignInPopup::CreateClick},
                 {"bg/closeBtn", &SignInPopup::CloseClick}};
  for (const auto& b : buttons)
    if (auto* button = root->find<engine::Button>(b.path))
      button->addClickListener([this, self, handler = b.handler] {
        if (self) (this->*handler)();
      });
  showMessage("", false);
}

// After a normal close onClose is already empty and nothing is reported a second time.
void SignInPopup::onDestroy() {
  // Closed by a scene change: the caller still hears of it.
  if (onClose) closeWith({});
}

void SignInPopup::SignInClick() { send(false); }

void SignInPopup::CreateClick() { send(true); }

// The result is empty, just as after a successful login, so a caller has to ask
// SocialLogin::isLoggedIn to tell the two apart. The callback runs before the popup is closed.
void SignInPopup::CloseClick() {
  playCue("button");
  closeWith({});
  OnCloseEvent();
}

void SignInPopup::showMessage(const std::string& text, bool refusal) {
  if (auto* line = message.as<engine::Text>()) {
    line->setText(text);
    line->setColor(engine::Color::hex(refusal ? REFUSAL_RED : INK));
  }
}

void SignInPopup::send(bool creating) {
  playCue("button");
  // One request at a time: a second one is ignored until answered clears the flag.
  if (busy_) return;
  const std::string name = fieldText(nameInput);
  const std::string password = fieldText(passwordInput);
  // Both checks come before setBusy, so a refused entry leaves the buttons usable and sends
  // nothing.
  if (!CloudProtocol::validName(name)) {
    showMessage("A name is 3 to 24 letters, digits, _ . or -", true);
    return;
  }
  if (!CloudProtocol::validPassword(password)) {
    showMessage("A password is 8 to 128 characters long.", true);
    return;
  }
  setBusy(true);
  showMessage(CHECKING, false);
  const nlohmann::ordered_json body = {{CloudProtocol::NAME, name}, {CloudProtocol::PASSWORD, password}};
  // The typed name travels with the callback because answered takes only the id and the token from
  // the server's data.
  CloudRequests::post(node(), creating ? CloudProtocol::REGISTER : CloudProtocol::LOGIN, body, std::nullopt,
                      [this, creating, name](const CloudAnswer& answer) { answered(answer, creating, name); });
}

void SignInPopup::answered(const CloudAnswer& answer, bool creating, const std::string& name) {
  // Unlocked before anything else, so the player can try again after any refusal.
  setBusy(false);
  const auto& data = answer.data;
  // The order matters: the data must be an object before its keys are looked up, a key must exist
  // before it is read from const JSON, and it must be a string before get converts it. The id must
  // also pass validSegment before it is stored.
  const bool complete = answer.ok() && data.is_object() && data.contains(CloudProtocol::ID) &&
                        data.contains(CloudProtocol::TOKEN) && data[CloudProtocol::ID].is_string() &&
                        data[CloudProtocol::TOKEN].is_string() &&
                        CloudProtocol::validSegment(data[CloudProtocol::ID].get<std::string>());
  if (!complete) {
    DebugMgr::LogWarning(std::string("social login: ") + (creating ? "creating the account" : "signing in") +
                         " failed: " + (answer.ok() ? "the answer holds no account" : answer.problem));
    showMessage(refusalText(answer, creating), true);
    return;
  }
  // Stored before closeWith, so the opener's callback already finds the player logged in.
  SocialLogin::signedIn({data[CloudProtocol::ID].get<std::string>(), name, data[CloudProtocol::TOKEN].get<std::string>()});
  closeWith({});
  OnCloseEvent();
}

// A request that failed outright is handled first, before its code is looked at. The same code can
// read differently for the two buttons, hence `creating`.
std::string SignInPopup::refusalText(const CloudAnswer& answer, bool creating) {
  if (answer.outcome == CloudAnswer::Outcome::Failed) return "No connection to the garden's server. Try again later.";
  switch (answer.code) {
    case CloudProtocol::UNAUTHORIZED:
      return "Wrong name or password.";
    case CloudProtocol::CONFLICT:
      return "That name is taken. Choose another one.";
    case CloudProtocol::TOO_MANY:
      return creating ? "Too many new accounts from here. Try again later."
                      : "Too many tries. Wait 15 minutes and try again.";
    // Reached when the server reported success but answered found no usable account in the data.
    case CloudProtocol::OK:
      return "The server's answer made no sense. Try again later.";
    default:
      return creating ? "The account could not be made. Try again later." : "Signing in failed. Try again later.";
  }
}

void SignInPopup::setBusy(bool busy) {
  busy_ = busy;
  for (engine::NodeRef* b : {&signInBtn, &createBtn})
    if (auto* button = b->as<engine::Button>()) button->setInteractable(!busy);
}

// onClose is moved out and cleared before the call, so a callback that leads back here finds
// nothing left to run.
void SignInPopup::closeWith(const SocialLogin::LoginResult& result) {
  auto callback = std::move(onClose);
  onClose = nullptr;
  if (callback) callback(result);
}
