// The process the redeem-code kill test starts and kills. With the server's
// base URL, an account (id, name, token) and a code: it prints "data DIR"
// and "coins N", opens the redeem-code popup on the start screen, claims the
// code and, once the server's yes is paid (before the reward popup was ever
// drawn), prints "paid" and waits to be killed.
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/http.h"
#include "engine/widgets.h"
#include "game/features/codes/code_claims.h"
#include "game/features/codes/code_exchange_layer.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/services/server_address.h"
#include "game/services/social_login.h"
#include "game/state/time_manger.h"
#include "support/headless_app.h"

namespace {

void say(const std::string& line) {
  std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) ::_exit(3);
}

bool paid(const std::string& code) {
  const auto& used = TimeManger::GetTimeInfo().exchangeCodeList;
  return used && std::find(used->begin(), used->end(), code) != used->end();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  HeadlessApp app;
  say("data " + app.dataDir());
  setServerAddress(std::string(argv[1]));
  SocialLogin::signedIn({argv[2], argv[3], argv[4]});
  const std::string code = argv[5];
  if (!app.loadScene("StartScene")) return 4;
  app.advanceFrames(2);
  say("coins " + std::to_string(Wallet::balance(Currency::Coin)));
  engine::Node* popup = Utils::instantiateOnCanvas(CodeExchangeLayer::TEMPLATE);
  if (!popup) return 5;
  app.advanceFrames(1);
  auto* layer = popup->getComponent<CodeExchangeLayer>();
  layer->m_codeInput.as<engine::InputField>()->typeText(code);
  layer->m_claimBtn.as<engine::Button>()->click();
  // Frames at 60 a second of real time, so the claim's wait of 300 frames
  // is the five seconds a player would give the server.
  using std::chrono::steady_clock;
  const auto deadline = steady_clock::now() + std::chrono::seconds(15);
  auto nextFrame = steady_clock::now();
  while (!paid(code)) {
    if (steady_clock::now() > deadline) return 6;
    engine::Http::global().waitForActivity(5);
    if (steady_clock::now() < nextFrame) continue;
    nextFrame += std::chrono::microseconds(1'000'000 / 60);
    app.advanceFrames(1);
  }
  say("paid");
  for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
