#pragma once
// The redeem-code popup against the real patience-server: codes added with
// `patience-server codes add`, the device signed in as Rose on the start
// screen, the popup opened as the settings menu opens it.
#include <string>
#include <vector>

#include "../../services/cloud_save_fixture.h"
#include "engine/widgets.h"
#include "game/features/codes/code_claims.h"
#include "game/features/codes/code_exchange_layer.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/screens/my_reward.h"
#include "support/server_process.h"

namespace codes_test {

using cloud_test::Json;

class CodeFixture : public cloud_test::CloudSaveFixture {
 protected:
  CloudAccount rose;
  CloudAccount reader;  // reads the list on the server, whoever the device is signed in as

  void SetUp() override {
    openStart(30);
    rose = signUp("Rose");
    reader = signUp("Reader");
    SocialLogin::signedIn(rose);
  }

  void addCode(const std::string& code, int times, const std::vector<std::string>& rewards = {"1:100"}) {
    std::vector<std::string> args = {"codes", "add", "--db", "sqlite:" + (scratch / "cloud.db"), "--code", code,
                                     "--times", std::to_string(times)};
    for (const std::string& reward : rewards) args.insert(args.end(), {"--reward", reward});
    ASSERT_EQ(testing_support::runServerProgram(args), 0) << code;
  }
  // The uses left of `code` on the server (-1: not listed).
  int64_t serverTimes(const std::string& code) {
    CloudAnswer a = ask([&](CloudRequests::Done done) {
      CloudRequests::get(nullptr, "/cloud/db?path=ExchangeCode", reader.token, done);
    });
    for (const auto& entry : a.data["value"]["exchange_code_list"])
      if (entry["ids"] == code) return entry["times"].get<int64_t>();
    return -1;
  }
  // Another player's redemption, straight on the server.
  CloudAnswer redeemAs(const CloudAccount& account, const std::string& code, const std::string& claim) {
    return ask([&](CloudRequests::Done done) {
      CloudRequests::post(nullptr, CloudProtocol::REDEEM, {{"code", code}, {"claim", claim}}, account.token, done);
    });
  }

  CodeExchangeLayer* open() {
    engine::Node* popup = Utils::instantiateOnCanvas(CodeExchangeLayer::TEMPLATE);
    if (!popup) return nullptr;
    app->advanceFrames(1);
    return popup->getComponent<CodeExchangeLayer>();
  }
  engine::InputField* input(CodeExchangeLayer* layer) { return layer->m_codeInput.as<engine::InputField>(); }
  engine::Button* claimButton(CodeExchangeLayer* layer) { return layer->m_claimBtn.as<engine::Button>(); }
  // Types `code` and claims it; true once the claim ended.
  bool claim(CodeExchangeLayer* layer, const std::string& code) {
    input(layer)->setText("");
    input(layer)->typeText(code);
    claimButton(layer)->click();
    return runUntil([&] { return !layer->isTouch; });
  }
  // The toasts and reward popups on the canvas now.
  int toastsSaying(const std::string& text) const {
    int count = 0;
    for (const auto& child : Utils::canvas()->children())
      if (auto* line = child->find<engine::Text>("bg/Text"); line && child->name() == "noadtxt2" && line->text() == text)
        ++count;
    return count;
  }
  std::vector<MyReward*> rewardPopups() const {
    std::vector<MyReward*> popups;
    for (const auto& child : Utils::canvas()->children())
      if (auto* popup = child->getComponent<MyReward>()) popups.push_back(popup);
    return popups;
  }
  // Lets toasts and popups from the last claim go.
  void clearCanvas() {
    std::vector<engine::Node*> going;
    for (const auto& child : Utils::canvas()->children())
      if (child->name() == "noadtxt2" || child->getComponent<MyReward>()) going.push_back(child.get());
    for (engine::Node* node : going) node->destroy();
    Utils::isLoadAding = false;
    app->advanceFrames(1);
  }
  bool overlayShown() const { return Utils::canvas()->find("buyLoad") != nullptr; }
  static std::vector<std::string> usedCodes() {
    return TimeManger::GetTimeInfo().exchangeCodeList.value_or(std::vector<std::string>{});
  }
};

}  // namespace codes_test
