/*
 * Runs a redeem-code claim as a chain of asynchronous steps. OnClaimEvent signs the player in if
 * needed, claim fetches the code list, listAnswered checks the typed code, redeem posts the stored
 * claim, and redeemAnswered pays, refuses or keeps the claim for later. Both requests go through
 * awaitAnswer, and isTouch stays set from the first step until finish. start can enter the chain
 * directly at redeem with a claim that is still unsettled.
 */
#include "game/features/codes/code_exchange_layer.h"

#include <algorithm>
#include <memory>

#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/features/codes/exchange_code_list.h"
#include "game/frame/reward_popup.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/services/cloud_protocol.h"
#include "game/services/debug_mgr.h"
#include "game/services/server_address.h"
#include "game/services/social_login.h"
#include "game/state/time_manger.h"

namespace {

using Json = nlohmann::ordered_json;
namespace protocol = CloudProtocol;

// Hands out a reference into the time info itself, creating the list when it is absent, so a code
// pushed here is part of what SetTimeInfo then saves.
std::vector<std::string>& usedCodes() {
  auto& list = TimeManger::GetTimeInfo().exchangeCodeList;
  if (!list) list.emplace();
  return *list;
}

bool used(const std::string& code) {
  const auto& list = usedCodes();
  return std::find(list.begin(), list.end(), code) != list.end();
}

const char* truth(bool value) { return value ? "True" : "False"; }

// The request's three states, as the routine logs them.
void logStates(const std::optional<CloudAnswer>& answer) {
  const bool faulted = !answer || answer->outcome == CloudAnswer::Outcome::Failed;
  DebugMgr::Log(std::string("IsCompleted!!") + truth(answer.has_value()));
  DebugMgr::Log(std::string("IsFaulted!!") + truth(answer && faulted));
  DebugMgr::Log(std::string("IsCanceled!!") + truth(false));
}

}  // namespace

void CodeExchangeLayer::start() {
  BaseUI::start();
  engine::Node* root = node();
  m_codeInput = root->find("bg/codeInput");
  m_claimBtn = root->find("bg/claimBtn");
  usedCodes();
  // The listeners capture `this` bare, so each one tests this reference first and does nothing
  // once the node is gone.
  auto self = engine::NodeRef(root);
  auto* input = m_codeInput.as<engine::InputField>();
  if (input) {
    input->characterLimit = protocol::CODE_MAX_BYTES;
    input->onValueChanged = [this, self](const std::string& text) {
      if (self) OnValueChange(text);
    };
  }
  if (auto* claimButton = m_claimBtn.as<engine::Button>())
    claimButton->addClickListener([this, self] {
      if (self) OnClaimEvent();
    });
  if (auto* close = root->find<engine::Button>("bg/closeBtn"))
    close->addClickListener([this, self] {
      if (self) OnCloseEvent();
    });
  // Gives the claim button its first look from the text already in the field; without a field it
  // counts as empty and the button is off.
  OnValueChange(input ? input->text() : "");
  if (!SocialLogin::isLoggedIn()) return;
  // Claims are kept per account, so the unsettled one can be looked up only when somebody is
  // signed in.
  if (auto unsettled = CodeClaims::pending(SocialLogin::userId())) {
    DebugMgr::Log("redeem code " + unsettled->code + ": its claim had no answer; sending it again");
    // This path skips OnClaimEvent, so the flag is set by hand to keep the button from starting a
    // second claim during the resend.
    isTouch = true;
    redeem(*unsettled);
  }
}

void CodeExchangeLayer::onDestroy() { removeOverlay(); }

void CodeExchangeLayer::OnValueChange(const std::string& text) {
  if (auto* claimButton = m_claimBtn.as<engine::Button>()) {
    claimButton->setInteractable(!text.empty());
    claimButton->setSprite(text.empty() ? CLAIM_OFF_SPRITE : CLAIM_ON_SPRITE);
  }
}

void CodeExchangeLayer::OnClaimEvent() {
  if (isTouch) return;
  isTouch = true;
  if (SocialLogin::isLoggedIn()) {
    claim();
    return;
  }
  auto self = engine::NodeRef(node());
  // The login result is ignored and the login state is asked again instead. isTouch remains set
  // meanwhile, so a sign-in that fails must end in finish or the button would stay dead.
  SocialLogin::logIn({}, [this, self](const SocialLogin::LoginResult&) {
    if (!self) return;
    if (SocialLogin::isLoggedIn()) claim();
    else finish();
  });
}

void CodeExchangeLayer::OnCloseEvent() {
  // The waiting overlay is placed on the canvas and not inside this popup, so it is removed here
  // before the popup goes.
  finish();
  BaseUI::OnCloseEvent();  // the "button" cue and the pop-out
}

void CodeExchangeLayer::claim() {
  auto* input = m_codeInput.as<engine::InputField>();
  const std::string code = input ? input->text() : "";
  // The size counts bytes, so text with multi-byte characters can be too long with fewer
  // characters than the limit.
  if (code.empty() || code.size() > protocol::CODE_MAX_BYTES) {
    refuse("a code is 1 to " + std::to_string(protocol::CODE_MAX_BYTES) + " bytes, this one " +
           std::to_string(code.size()));
    return;
  }
  const std::string path = std::string(protocol::DATABASE) + "?path=" + queryValue(protocol::EXCHANGE_CODE);
  awaitAnswer(
      [this, path](CloudRequests::Done done) { CloudRequests::get(node(), path, SocialLogin::token(), std::move(done)); },
      [this, code](const std::optional<CloudAnswer>& answer) {
        if (answer) listAnswered(*answer, code);
      });
}

void CodeExchangeLayer::listAnswered(const CloudAnswer& answer, const std::string& code) {
  if (!answer.ok()) {
    if (answer.refused(protocol::UNAUTHORIZED)) SocialLogin::tokenRefused();
    networkFailed("the code list could not be read: " + answer.problem);
    return;
  }
  // An answer that is no object is given the end iterator, so it takes the same refusal as a
  // missing or null value.
  auto value = answer.data.is_object() ? answer.data.find(protocol::VALUE) : answer.data.end();
  if (value == answer.data.end() || value->is_null()) {
    refuse("数据为空");
    return;
  }
  // The value may be a string that contains JSON or the JSON itself; dumping the second kind lets
  // one parser read both.
  const std::string raw = value->is_string() ? value->get<std::string>() : value->dump();
  if (raw.empty()) {
    refuse("null!!!!");
    return;
  }
  DebugMgr::Log(" === " + raw);
  auto list = parseExchangeCodeList(raw);
  if (!list) {
    networkFailed("兑换码解析失败!!!!");
    return;
  }
  // Points into `list`, so it may be used only while that local list lives.
  const ExchangeCodeData* found = nullptr;
  for (const ExchangeCodeData& entry : list->exchange_code_list) {
    DebugMgr::Log("code   " + entry.ids);
    if (entry.ids == code) {
      found = &entry;
      break;
    }
  }
  if (!found) {
    refuse("兑换码不存在!!!!");
    return;
  }
  // The first test is for this player's own use, the second for the uses left to everybody; the
  // player sees the same refusal for both.
  if (used(code) || found->times <= 0) {
    refuse("已经兑换过!!!!");
    return;
  }
  // From here the claim is stored, and an end that does not settle it leaves it for start to send
  // again.
  redeem(CodeClaims::claimFor(SocialLogin::userId(), code));
}

void CodeExchangeLayer::redeem(const CodeClaims::Claim& claim) {
  const Json body = {{protocol::CODE, claim.code}, {protocol::CLAIM, claim.claim}};
  awaitAnswer(
      [this, body](CloudRequests::Done done) {
        CloudRequests::post(node(), protocol::REDEEM, body, SocialLogin::token(), std::move(done));
      },
      [this, claim](const std::optional<CloudAnswer>& answer) {
        if (answer) redeemAnswered(*answer, claim);
      });
}

// Decides what becomes of the stored claim. NOT_FOUND and CONFLICT settle it and refuse the code;
// BAD_REQUEST settles it too but shows the network message. Other failures, and a yes without a
// reward, keep it stored for another try under the same id.
void CodeExchangeLayer::redeemAnswered(const CloudAnswer& answer, const CodeClaims::Claim& claim) {
  if (answer.ok() && answer.data.is_object() && answer.data.contains(protocol::REWARD)) {
    pay(answer.data[protocol::REWARD], claim);
    return;
  }
  if (answer.refused(protocol::NOT_FOUND) || answer.refused(protocol::CONFLICT)) {
    // The server took nothing for this claim.
    CodeClaims::settle(claim);
    refuse("redeem code " + claim.code + " refused: " + answer.problem);
    return;
  }
  if (answer.refused(protocol::UNAUTHORIZED)) SocialLogin::tokenRefused();
  if (answer.refused(protocol::BAD_REQUEST)) CodeClaims::settle(claim);
  networkFailed("redeem code " + claim.code + ": " + (answer.ok() ? "the answer holds no reward" : answer.problem));
}

void CodeExchangeLayer::pay(const Json& reward, const CodeClaims::Claim& claim) {
  if (used(claim.code)) {
    // Paid before the claim could be settled (the app went away in between).
    DebugMgr::Log("redeem code " + claim.code + " was paid already");
    CodeClaims::settle(claim);
    finish();
    return;
  }
  const RewardList rewards = rewardsOf(reward, claim.code);
  Wallet::creditAll(rewards, WalletSource::Code);
  // The code is saved as used before the claim is settled. If the app stops between the two, the
  // next opening sends the claim again, finds the code in this list and only settles, so the
  // reward is not credited twice.
  usedCodes().push_back(claim.code);
  TimeManger::SetTimeInfo();
  CodeClaims::settle(claim);
  DebugMgr::Log("redeem code " + claim.code + " paid");
  finish();
  // A reward list with no usable item still uses up the code and settles the claim; only the popup
  // is left out.
  if (!rewards.empty()) RewardPopup::show(rewards);
}

void CodeExchangeLayer::awaitAnswer(const std::function<void(CloudRequests::Done)>& send,
                                    std::function<void(const std::optional<CloudAnswer>&)> then) {
  removeOverlay();
  if (engine::Node* panel = Utils::instantiateOnCanvas(LOAD_PANEL)) overlay_ = engine::NodeRef(panel);
  // The answer lands in a shared box and the callback touches nothing else, so one that arrives
  // after the time-out, or after the popup has gone, is simply left unread.
  auto answer = std::make_shared<std::optional<CloudAnswer>>();
  send([answer](const CloudAnswer& arrived) { *answer = arrived; });
  auto& scheduler = engine::Scheduler::global();
  scheduler.after(node(), FIRST_WAIT, [this, answer, then = std::move(then), &scheduler]() mutable {
    auto frames = std::make_shared<int>(0);
    scheduler.everyFrame(node(), [this, answer, frames, then = std::move(then)](float) {
      // Without an answer, looks 1 to 299 ask for another frame and look 300 gives up. An answer
      // that came during the first 0.5 s is taken at the first look.
      if (!answer->has_value() && ++*frames < MAX_FRAMES) return true;
      // The overlay must go before `then` runs: listAnswered can lead to redeem, which calls
      // awaitAnswer again and places a new overlay that a later removal would take away.
      removeOverlay();
      if (!answer->has_value()) {
        DebugMgr::Log("加载时间过久。。。。。");
        networkFailed("no answer within " + std::to_string(MAX_FRAMES) + " frames");
      } else {
        logStates(*answer);
      }
      // After a time-out networkFailed has already finished the claim; `then` receives an empty
      // answer, which both callers ignore.
      then(*answer);
      return false;
    });
  });
}

void CodeExchangeLayer::refuse(const std::string& logLine) {
  DebugMgr::Log(logLine);
  Utils::showTxt2(REFUSAL, REFUSAL_HOLD);
  finish();
}

void CodeExchangeLayer::networkFailed(const std::string& logLine) {
  DebugMgr::LogError("redeem code: " + logLine);
  Utils::showTxt2(NETWORK_FAILED, REFUSAL_HOLD);
  finish();
}

void CodeExchangeLayer::finish() {
  removeOverlay();
  isTouch = false;
}

// Does nothing when no overlay is up, so awaitAnswer, finish and onDestroy can each call it
// without checking.
void CodeExchangeLayer::removeOverlay() {
  if (engine::Node* panel = overlay_.get()) panel->destroy();
  overlay_ = {};
}
