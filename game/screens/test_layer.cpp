/*
 * Changes the stored level and balances at a tap and brings the open screen up to date. start
 * finds and binds the parts once, and showState redraws the labels whenever the panel appears or a
 * balance changes. The amount buttons all pass through add, and the level buttons through
 * goToLevel, which saves before it changes scene. ConstValue::gameControl and
 * HomeScreen::current() tell which screen is up; either may be null.
 */
#include "game/screens/test_layer.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/app.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/home_screen.h"
#include "game/frame/utils.h"
#include "game/screens/setting_ctrl.h"
#include "game/screens/start_scene.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/game_control.h"
#include "game/table/game_scene.h"

namespace {

constexpr const char* HOME_SCENE = "MainScene";

void setLabel(const engine::NodeRef& ref, const std::string& path, const std::string& text) {
  if (auto* label = ref ? ref->find<engine::Text>(path) : nullptr) label->setText(text);
}

}  // namespace

void TestLayer::findParts() {
  engine::Node* root = node();
  text_level = root->find("text_level");
  btn_previous = root->find("btn_previous");
  btn_next = root->find("btn_next");
  btn_winner = root->find("btn_winner");
  btn_restart = root->find("btn_restart");
  input_text = root->find("input_text");
  btn_jump = root->find("btn_jump");
  btn_plus5 = root->find("btn_plus5");
  btn_withdraw = root->find("btn_withdraw");
  btn_universal = root->find("btn_universal");
  btn_goldcoin = root->find("btn_goldcoin");
  btn_freelives = root->find("btn_freelives");
}

void TestLayer::bindButtons() {
  const struct {
    engine::NodeRef* button;
    void (TestLayer::*handler)();
  } bindings[] = {
      {&btn_previous, &TestLayer::OnClickPrevious},   {&btn_next, &TestLayer::OnClickNext},
      {&btn_winner, &TestLayer::OnClickWinner},       {&btn_restart, &TestLayer::OnClickReStart},
      {&btn_jump, &TestLayer::OnClickJumpLevel},      {&btn_plus5, &TestLayer::OnClickPlus5},
      {&btn_withdraw, &TestLayer::OnClickWithdraw},   {&btn_universal, &TestLayer::OnClickUniversal},
      {&btn_goldcoin, &TestLayer::OnClickGoldCoin},   {&btn_freelives, &TestLayer::OnClickFreeLives},
  };
  // The listener copies the handler pointer, since the table ends with this method. Playing the
  // cue here spares the amount and level handlers from doing it.
  for (const auto& b : bindings)
    if (auto* button = b.button->as<engine::Button>())
      button->addClickListener([this, handler = b.handler] {
        playCue("button");
        (this->*handler)();
      });
  // A minus passes only while the field is empty, so it can only be typed first. A lone "-" can
  // still be entered; amountOf turns it down.
  if (auto* field = input_text.as<engine::InputField>())
    field->characterFilter = [field](char32_t c) { return (c >= '0' && c <= '9') || (c == '-' && field->text().empty()); };
}

void TestLayer::start() {
  if (!bound_) {
    findParts();
    bindButtons();
    bound_ = true;
  }
  showState();
}

void TestLayer::onEnable() {
  // The panel can be enabled before start has found its parts; start then calls showState itself.
  if (bound_) showState();
}

void TestLayer::showState() {
  // Without a running level, previous, next, win and restart are greyed and locked, and the level
  // label is hidden. Jump and the amount buttons stay usable on either screen.
  const bool game = ConstValue::gameControl != nullptr;
  for (const engine::NodeRef* b : {&btn_previous, &btn_next, &btn_winner, &btn_restart})
    if (auto* button = b->as<engine::Button>()) {
      button->setInteractable(game);
      button->setColor(game ? engine::Color::white() : engine::Color{0.72f, 0.72f, 0.72f});
    }
  if (text_level) {
    text_level->setActive(game);
    if (auto* label = text_level.as<engine::Text>())
      label->setText("Level: " + std::to_string(DataManager::GetGameData().curlevel));
  }
  const std::pair<engine::NodeRef*, Currency> counts[] = {{&btn_plus5, Currency::Add5},
                                                          {&btn_withdraw, Currency::Undo},
                                                          {&btn_universal, Currency::Wild},
                                                          {&btn_goldcoin, Currency::Coin},
                                                          {&btn_freelives, Currency::Life}};
  for (const auto& [button, currency] : counts) setLabel(*button, "num", Utils::FormatMoney(Wallet::balance(currency)));
}

std::string TestLayer::fieldText() const {
  const auto* field = input_text.as<engine::InputField>();
  return field ? field->text() : std::string();
}

// The whole text must be one int32: "12" gives 12, while "-", "12a" and "99999999999" give
// nothing.
std::optional<int32_t> TestLayer::amountOf(const std::string& text) {
  if (text.empty()) return 1;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so the end check is what rejects
  // "12a".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string TestLayer::badLevelToast() {
  return std::string(BAD_LEVEL_TOAST_START) + std::to_string(ConstValue::MaxLevel) + BAD_LEVEL_TOAST_END;
}

void TestLayer::add(Currency currency) {
  const auto amount = amountOf(fieldText());
  if (!amount) return;
  // Added in 64 bits so that a large amount cannot overflow before the clamp: 3 with -5 gives -2,
  // stored as 0.
  const int64_t sum = int64_t{Wallet::balance(currency)} + *amount;
  Wallet::set(currency, static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max())),
              WalletSource::Test);
  showState();
  // The new balance may be on display in the level or on the home screen, so whichever exists
  // redraws it.
  if (GameControl* game = ConstValue::gameControl) game->RefreshCoin();
  if (HomeScreen* home = HomeScreen::current()) home->refreshBalances();
}

void TestLayer::OnClickPlus5() { add(Currency::Add5); }
void TestLayer::OnClickWithdraw() { add(Currency::Undo); }
void TestLayer::OnClickUniversal() { add(Currency::Wild); }
void TestLayer::OnClickFreeLives() { add(Currency::Life); }
void TestLayer::OnClickGoldCoin() { add(Currency::Coin); }

// The order matters: ReSetMapIndex reads the level just set, and SetTimeInfo then stores the map
// index it worked out.
void TestLayer::goToLevel(int32_t level, const std::string& scene) {
  DataManager::GetGameData().curlevel = level;
  DataManager::SetGameData();
  StartScene::ReSetMapIndex();
  TimeManger::SetTimeInfo();
  // An open home screen changes scene through its own method; every other case goes through
  // jumpOutScene.
  if (scene == HOME_SCENE) {
    if (HomeScreen* home = HomeScreen::current()) {
      home->changeScene(HOME_SCENE);
      return;
    }
  }
  GameControl* game = ConstValue::gameControl;
  // Outside a level there is no fade image to hand over, so null is passed.
  Utils::jumpOutScene(game ? game->loadImage.as<engine::Image>() : nullptr, scene);
}

void TestLayer::OnClickPrevious() {
  if (!ConstValue::gameControl) return;
  GameData& data = DataManager::GetGameData();
  // On level 1 this shows the toast and stays; level 2 still goes back to level 1.
  if (data.curlevel - 1 < 1) {
    data.curlevel = 1;
    Utils::showTxt(FIRST_LEVEL_TOAST);
    return;
  }
  goToLevel(data.curlevel - 1, GameScene::NAME);
}

void TestLayer::OnClickNext() {
  if (!ConstValue::gameControl) return;
  GameData& data = DataManager::GetGameData();
  // The last level is allowed: from MaxLevel - 1 the player moves to MaxLevel, and only a further
  // tap gets the toast.
  if (data.curlevel + 1 > ConstValue::MaxLevel) {
    data.curlevel = ConstValue::MaxLevel;
    Utils::showTxt(LAST_LEVEL_TOAST);
    return;
  }
  goToLevel(data.curlevel + 1, GameScene::NAME);
}

void TestLayer::OnClickWinner() {
  GameControl* game = ConstValue::gameControl;
  // Only a level in play wins: not while it is dealt, not once its end began.
  if (!game || !game->winAtOnce()) return;
  // The win popup follows on the table, so an open settings menu is closed first, then the panel
  // hides itself.
  if (auto* menu = node()->getComponentInParent<SettingCtrl>(); menu && menu->isShow) menu->OnBlackLayerClick();
  node()->setActive(false);
}

void TestLayer::OnClickReStart() {
  GameControl* game = ConstValue::gameControl;
  if (!game) return;
  // Opens the game scene again with the stored level unchanged, so nothing needs saving.
  Utils::jumpOutScene(game->loadImage.as<engine::Image>(), GameScene::NAME);
}

void TestLayer::OnClickJumpLevel() {
  const std::string text = fieldText();
  // Has to come before amountOf, which reads an empty field as 1 and would send the player to
  // level 1.
  if (text.empty()) {
    Utils::showTxt(NO_LEVEL_TOAST);
    return;
  }
  const auto level = amountOf(text);
  if (!level || *level < 1 || *level > ConstValue::MaxLevel) {
    Utils::showTxt(badLevelToast());
    return;
  }
  // From the home screen the player stays there, now on the new level; from elsewhere the level
  // itself opens.
  goToLevel(*level, HomeScreen::current() ? HOME_SCENE : GameScene::NAME);
}
