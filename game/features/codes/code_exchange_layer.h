#pragma once
// The redeem-code popup "Prefabs/CodeExchange": the player types a code and
// claims it. The claim reads the code list ("ExchangeCode") and checks the
// code there and against the codes this player used; a code that passes is
// redeemed on the server, and only the server's yes pays: the reward and
// the code in `TimeInfo.exchangeCodeList` are saved, the claim settled, and
// then the reward popup shows it. Each wait for the server is 0.5 s and then
// at most 300 frames; a claim the server may have taken but whose answer
// never came is sent again, under the same claim id, when the popup next
// opens. Redeeming needs an account: a signed-out player signs in first.
#include <functional>
#include <optional>
#include <string>

#include "game/features/codes/code_claims.h"
#include "game/frame/base_ui.h"
#include "game/services/cloud_requests.h"

class CodeExchangeLayer : public BaseUI {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/CodeExchange";
  static constexpr const char* LOAD_PANEL = "Prefabs/buyLoad";
  static constexpr const char* REFUSAL = "Your code is wrong or has been used.";
  static constexpr const char* NETWORK_FAILED = "Network request failed. Please try again later!";
  static constexpr float REFUSAL_HOLD = 1.5f;
  static constexpr float FIRST_WAIT = 0.5f;
  static constexpr int MAX_FRAMES = 300;
  static constexpr const char* CLAIM_ON_SPRITE = "ui/btn_green";
  static constexpr const char* CLAIM_OFF_SPRITE = "ui/btn_grey";

  engine::NodeRef m_codeInput;
  engine::NodeRef m_claimBtn;
  bool isTouch = false;  // a claim is running

  CodeExchangeLayer() { isPointer = false; }
  void start() override;
  void onDestroy() override;
  void OnValueChange(const std::string& text);
  void OnClaimEvent();
  void OnCloseEvent() override;

 private:
  void claim();
  void listAnswered(const CloudAnswer& answer, const std::string& code);
  void redeem(const CodeClaims::Claim& claim);
  void redeemAnswered(const CloudAnswer& answer, const CodeClaims::Claim& claim);
  void pay(const nlohmann::ordered_json& reward, const CodeClaims::Claim& claim);
  // Places the overlay, sends, waits 0.5 s, then looks once a frame for at
  // most 300 frames; `then` hears the answer, or nothing after the time-out.
  void awaitAnswer(const std::function<void(CloudRequests::Done)>& send,
                   std::function<void(const std::optional<CloudAnswer>&)> then);
  void refuse(const std::string& logLine);
  void networkFailed(const std::string& logLine);
  // Every end of a claim: the overlay goes and another claim may start.
  void finish();
  void removeOverlay();

  engine::NodeRef overlay_;
};
