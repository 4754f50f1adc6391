// The redeem-code popup against the real server: a code pays once, with
// one reward popup for all its items, only on the server's yes; refusals
// show their toast and pay nothing; a signed-out player signs in first; a
// yes whose answer was lost is paid once when the popup next opens; a
// server that never answers frees the popup after 0.5 s and 300 frames;
// bad answers and bad input pay nothing and leave the popup usable.
#include "code_fixture.h"

#include "support/loopback_server.h"
#include "support/scripted_server.h"

namespace {

using namespace codes_test;
using testing_support::LoopbackServer;
using testing_support::reply;
using testing_support::ScriptedServer;

// Redeems codes through the popup and compares three records after each attempt: the wallet, the
// player's list of used codes and the uses left on the server. Most tests talk to the real server;
// those for lost, missing or malformed answers point the game at a scripted or silent one with
// setServerAddress(). A claim first fetches the code list and then asks the server to redeem, so a
// script has to answer in that order. Between steps clearCanvas() removes old popups and toasts,
// which would otherwise be counted again.
std::string envelope(const Json& data) { return reply("200 OK", Json{{"msg", "success"}, {"code", 0}, {"data", data}}.dump()); }
std::string listAnswer(const Json& list) { return envelope({{"value", list}, {"rev", 0}}); }

// Type 1 is coins, so a scripted list offers the 100 coins that the real server's SPRING pays in
// the tests below.
const Json SPRING_LIST = Json::parse(R"({"exchange_code_list":[{"ids":"SPRING","times":5,"reward":[{"type":1,"num":100}]}]})");

class CodeExchange : public CodeFixture {};

TEST_F(CodeExchange, ACodePaysOnceWithEveryItemInOnePopup) {
  addCode("SPRING", 5, {"1:100", "3:2"});
  const int32_t coins = Wallet::balance(Currency::Coin), wild = Wallet::balance(Currency::Wild);
  CodeExchangeLayer* layer = open();
  ASSERT_TRUE(layer);
  EXPECT_FALSE(claimButton(layer)->interactable()) << "nothing typed";
  EXPECT_EQ(claimButton(layer)->sprite(), CodeExchangeLayer::CLAIM_OFF_SPRITE);
  ASSERT_TRUE(claim(layer, "SPRING"));
  EXPECT_EQ(Wallet::balance(Currency::Coin), coins + 100);
  EXPECT_EQ(Wallet::balance(Currency::Wild), wild + 2);
  EXPECT_EQ(usedCodes(), std::vector<std::string>{"SPRING"});
  EXPECT_EQ(TimeManger::LoadData().exchangeCodeList, std::vector<std::string>{"SPRING"}) << "saved";
  auto popups = rewardPopups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->rewardDicts, (RewardList{{RewardKind::COIN, 100}, {RewardKind::WILD, 2}}));
  EXPECT_FALSE(overlayShown());
  // No claim may stay pending after payment, since a pending one is taken up again when the popup
  // next opens.
  EXPECT_FALSE(CodeClaims::pending(rose.id)) << "settled";
  EXPECT_EQ(serverTimes("SPRING"), 4);
  EXPECT_TRUE(loggedSomething("code   SPRING"));
  EXPECT_TRUE(loggedSomething("IsCompleted!!True"));
}

TEST_F(CodeExchange, RefusalsShowTheirToastAndPayNothing) {
  addCode("SPRING", 5);
  addCode("ONCE", 1);
  CloudAccount lily = signUp("Lily");
  // Lily takes the only use, so this code is refused to the signed-in player, who never redeemed
  // it.
  ASSERT_TRUE(redeemAs(lily, "ONCE", "lily-claim").ok());
  CodeExchangeLayer* layer = open();
  ASSERT_TRUE(claim(layer, "SPRING"));
  // Removes the reward popup of the successful claim, or the loop would find it and take it for a
  // payment.
  clearCanvas();
  const struct {
    std::string why;
    std::string code;
    std::string logLine;
  } cases[] = {
      {"a trailing space", "SPRING ", "兑换码不存在!!!!"},
      {"another case", "spring", "兑换码不存在!!!!"},
      {"times 1 taken by the player before", "ONCE", "已经兑换过!!!!"},
      {"the same player twice, uses left", "SPRING", "已经兑换过!!!!"},
  };
  // Read after the first SPRING claim has paid, so any later difference comes from a refused code.
  const int32_t coins = Wallet::balance(Currency::Coin);
  for (const auto& c : cases) {
    logged.clear();
    // claim() is true here although the code is refused: it tells that the attempt ran to its end,
    // not that it paid.
    ASSERT_TRUE(claim(layer, c.code)) << c.why;
    EXPECT_EQ(toastsSaying(CodeExchangeLayer::REFUSAL), 1) << c.why;
    EXPECT_TRUE(loggedSomething(c.logLine)) << c.why;
    EXPECT_TRUE(rewardPopups().empty()) << c.why;
    clearCanvas();
  }
  EXPECT_EQ(Wallet::balance(Currency::Coin), coins);
  // Down from 5 by the first claim only; the refused attempts use nothing up.
  EXPECT_EQ(serverTimes("SPRING"), 4);
  EXPECT_EQ(serverTimes("ONCE"), 0);
}

TEST_F(CodeExchange, ASignedOutPlayerSignsInFirst) {
  addCode("SPRING", 5);
  SocialLogin::logOut();
  runUntil([] { return true; });
  CodeExchangeLayer* layer = open();
  input(layer)->typeText("SPRING");
  claimButton(layer)->click();
  app->advanceFrames(2);
  engine::Node* signIn = Utils::canvas()->find("SignIn");
  ASSERT_TRUE(signIn) << "the sign-in popup";
  // isTouch stays set while the sign-in popup is open and holds back a second claim. Cancelling
  // has to release it, or the button would stay dead.
  EXPECT_TRUE(layer->isTouch);
  signIn->find<engine::Button>("bg/closeBtn")->click();
  app->advanceFrames(2);
  EXPECT_FALSE(layer->isTouch) << "cancelled: the popup is free again";
  EXPECT_EQ(serverTimes("SPRING"), 5);
}

TEST_F(CodeExchange, AYesLostAfterTheCommitIsPaidOnceWhenThePopupOpensAgain) {
  addCode("SPRING", 5);
  ScriptedServer lossy;
  // The list is answered properly so that the claim gets as far as the redeem request, and only
  // that answer is lost.
  lossy.then("/social_app/cloud/db", listAnswer(SPRING_LIST));
  lossy.then("/social_app/cloud/codes/redeem", reply("502 Bad Gateway", ""));
  setServerAddress(lossy.url("/social_app"));
  const int32_t coins = Wallet::balance(Currency::Coin);
  CodeExchangeLayer* layer = open();
  ASSERT_TRUE(claim(layer, "SPRING"));
  EXPECT_EQ(toastsSaying(CodeExchangeLayer::NETWORK_FAILED), 1);
  // The scripted server redeemed nothing, so the test commits the same claim on the real server
  // itself. Using the kept claim value matters: the next opening can then be recognised as the
  // same redemption and paid, instead of being refused as a second use.
  auto unsettled = CodeClaims::pending(rose.id);
  ASSERT_TRUE(unsettled) << "the claim is kept";
  // The server took it; its answer is what got lost.
  ASSERT_TRUE(redeemAs(rose, "SPRING", unsettled->claim).ok());
  EXPECT_EQ(Wallet::balance(Currency::Coin), coins);

  setServerAddress(baseUrl());
  layer->OnCloseEvent();
  clearCanvas();
  // The first opening settles the claim and pays. The second must find nothing left to pay.
  for (int opening = 0; opening < 2; ++opening) {
    CodeExchangeLayer* again = open();
    // The popup stays locked while it settles the old claim, so its release marks the end of that
    // work.
    ASSERT_TRUE(runUntil([&] { return !again->isTouch; }));
    again->OnCloseEvent();
    clearCanvas();
  }
  EXPECT_EQ(Wallet::balance(Currency::Coin), coins + 100) << "paid once";
  EXPECT_EQ(usedCodes(), std::vector<std::string>{"SPRING"});
  EXPECT_FALSE(CodeClaims::pending(rose.id));
  EXPECT_EQ(serverTimes("SPRING"), 4);
}

TEST_F(CodeExchange, ThreeHundredFramesWithoutAnAnswerFreeThePopup) {
  addCode("SPRING", 5);
  // Built without a reply, this server leaves the request unanswered.
  LoopbackServer silent(std::nullopt);
  setServerAddress(silent.url("/social_app"));
  CodeExchangeLayer* layer = open();
  input(layer)->typeText("SPRING");
  claimButton(layer)->click();
  // The limit is 0.5 s, or 30 frames, plus 300 frames. After 320 frames the popup must still wait;
  // the 15 more below make 335, just past the limit of 330.
  app->advanceFrames(30 + 290);
  EXPECT_TRUE(overlayShown());
  EXPECT_TRUE(layer->isTouch);
  claimButton(layer)->click();
  EXPECT_TRUE(layer->isTouch) << "one claim at a time";
  app->advanceFrames(15);
  EXPECT_FALSE(overlayShown());
  EXPECT_FALSE(layer->isTouch);
  EXPECT_EQ(toastsSaying(CodeExchangeLayer::NETWORK_FAILED), 1);
  EXPECT_TRUE(loggedSomething("加载时间过久。。。。。"));
  clearCanvas();

  setServerAddress(baseUrl());
  const int32_t coins = Wallet::balance(Currency::Coin);
  // The silent server never passed the claim on, so the code still has its uses on the real
  // server.
  ASSERT_TRUE(claim(layer, "SPRING"));
  EXPECT_EQ(Wallet::balance(Currency::Coin), coins + 100) << "a new claim works";
}

TEST_F(CodeExchange, BadAnswersAndBadInputPayNothingAndLeaveThePopupUsable) {
  addCode("SPRING", 5);
  // The unknown type comes first in the list, so the test also shows that it does not stop the
  // coins after it from being paid: 10 are expected.
  const Json typeNine = Json::parse(R"([{"type":9,"num":5},{"type":1,"num":10}])");
  const struct {
    std::string why;
    std::vector<std::pair<std::string, std::string>> script;
    std::string typed;
    std::string logLine;
    int32_t coinsPaid;
  } cases[] = {
      {"an unparsable code list", {{"/social_app/cloud/db", listAnswer("{oops")}}, "SPRING", "兑换码解析失败!!!!", 0},
      {"a list that is no list", {{"/social_app/cloud/db", listAnswer(Json{{"exchange_code_list", 3}})}}, "SPRING",
       "兑换码解析失败!!!!", 0},
      {"an empty answer", {{"/social_app/cloud/db", listAnswer(nullptr)}}, "SPRING", "数据为空", 0},
      {"a reward of type 9 beside coins",
       {{"/social_app/cloud/db", listAnswer(SPRING_LIST)},
        {"/social_app/cloud/codes/redeem", envelope({{"code", "SPRING"}, {"reward", typeNine}})}},
       "SPRING", "is not one the game knows", 10},
      {"a 10 KB typed code", {}, std::string(10 * 1024, 'S'), "兑换码不存在!!!!", 0},
  };
  for (const auto& c : cases) {
    ScriptedServer scripted;
    for (const auto& [path, whole] : c.script) scripted.then(path, whole);
    // A case without a script goes to the real server, which does not know the typed code.
    setServerAddress(c.script.empty() ? baseUrl() : scripted.url("/social_app"));
    // SPRING is typed in several cases. Emptying the list of used codes keeps a payment in one
    // case from turning the next into a refusal for a code already used.
    TimeManger::GetTimeInfo().exchangeCodeList = std::vector<std::string>{};
    const int32_t coins = Wallet::balance(Currency::Coin);
    logged.clear();
    CodeExchangeLayer* layer = open();
    ASSERT_TRUE(claim(layer, c.typed)) << c.why;
    EXPECT_TRUE(loggedSomething(c.logLine)) << c.why;
    EXPECT_EQ(Wallet::balance(Currency::Coin), coins + c.coinsPaid) << c.why;
    // The 10 KB of text is cut to the size limit by the input field, and what remains is refused
    // as an unknown code.
    EXPECT_LE(input(layer)->text().size(), CloudProtocol::CODE_MAX_BYTES) << c.why;
    EXPECT_FALSE(overlayShown()) << c.why;
    EXPECT_TRUE(claimButton(layer)->interactable()) << c.why << ": usable";
    layer->OnCloseEvent();
    clearCanvas();
  }
  // The scripted servers answered every SPRING claim, so the real server's count is untouched.
  EXPECT_EQ(serverTimes("SPRING"), 5);
}

}  // namespace
