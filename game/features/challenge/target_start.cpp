/*
 * Shows a level's target and price and, on play, takes the coins and moves to the game screen.
 * awake() binds the parts, and InitConfig() must follow with the level's data, since play does
 * nothing without it. started_ is set once the price is paid and then blocks both a second payment
 * and closing.
 */
#include "game/features/challenge/target_start.h"

#include <memory>

#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/features/challenge/challenge_configs.h"
#include "game/features/challenge/challenge_level.h"
#include "game/features/challenge/challenge_mgr.h"
#include "game/features/challenge/challenge_ui.h"
#include "game/features/challenge/target_icons.h"
#include "game/frame/cue.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/services/cloud_services.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"

namespace {

constexpr size_t TEXT_LINE = 34;

void setText(const engine::NodeRef& ref, const std::string& text) {
  if (auto* label = ref.as<engine::Text>()) label->setText(text);
}

}  // namespace

void TargetStart::awake() {
  engine::Node* root = node();
  showText = root->find("bg/showText");
  costText = root->find("bg/playBtn/costText");
  lvText = root->find("bg/ribbon/lvText");
  kuangObj = root->find("bg/kuang");
  closeBtn = root->find("bg/closeBtn");
  playBtn = root->find("bg/playBtn");
  coinBtn = root->find("coinBtn");
  coinText = root->find("coinBtn/coinText");
  loadBg = root->find("loadBg");
  if (loadBg) loadBg->setActive(false);
  challenge_ui::onClick(playBtn.get(), root, [this] { OnPlayEvent(); });
  challenge_ui::onClick(coinBtn.get(), root, [this] { OnCoinEvent(); });
  challenge_ui::onClick(closeBtn.get(), root, [this] { OnCloseEvent(); });
  challenge_ui::popBody(root);
  if (coinBtn) coinBtn->setScale(ScreenAdapt::factor());
  // The balance is read once, when the popup opens.
  setText(coinText, Utils::FormatMoney(Wallet::balance(Currency::Coin)));
}

void TargetStart::InitConfig(const ChallengeData& data) {
  // The popup keeps its own copy, stored before the layout, so play still works if the icon row is
  // missing.
  challengeData = data;
  setText(lvText, data.level);
  setText(showText, challenge_ui::wrapped(data.txt, TEXT_LINE));
  setText(costText, std::to_string(data.cost));
  engine::Node* row = kuangObj.get();
  if (!row) return;
  const float gap = ChallengeMgr::ICON_GAP;
  const size_t n = data.target.size();
  for (size_t i = 0; i < n; ++i) {
    std::unique_ptr<engine::Node> icon = engine::Resources::global().instantiate(ChallengeMgr::ICON_TEMPLATE);
    if (!icon) return;
    const float width = icon->size().x + gap;
    // Centres the icons around 0: three of them sit at -1, 0 and 1 widths, two at -0.5 and 0.5.
    // The width includes the gap.
    icon->setPosition({(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * width, 0});
    if (auto* image = dynamic_cast<engine::Image*>(icon.get())) image->setSprite(targetIconSprite(data.target[i]));
    row->addChild(std::move(icon));
  }
}

void TargetStart::OnPlayEvent() {
  if (started_ || !challengeData) return;
  // Too few coins lead to the shop and leave the popup open with nothing spent.
  if (Wallet::balance(Currency::Coin) < challengeData->cost) {
    OnCoinEvent();
    return;
  }
  playCue("button");
  const int32_t level = DataManager::GetGameData().challengeLevel;
  // Checked before the payment, so that no coins are taken for a level that cannot be read.
  if (!ChallengeConfigs::levelFile(level)) {
    challenge_ui::showUnreadable();
    return;
  }
  // The payment can still be refused here, and started_ is not set yet, so the player can try
  // again.
  if (!Wallet::spend(Currency::Coin, challengeData->cost, WalletSource::Challenge)) return;
  started_ = true;
  ConstValue::isChallenge = true;
  // A shared copy, because the game screen reads the data after this popup is gone.
  ConstValue::challengeData = std::make_shared<const ChallengeData>(*challengeData);
  playCue("button");
  Utils::jumpOutScene(loadBg.as<engine::Image>(), ChallengeLevel::GAME_SCENE);
  CloudServices::AnalyticsEvent("challenge_level", "start", level);
}

void TargetStart::OnCoinEvent() {
  playCue("button");
  Utils::instantiateOnCanvas(SHOP);
}

void TargetStart::OnCloseEvent() {
  // Once paid, the popup has to stay: its load image is carrying the change of scene.
  if (started_) return;
  playCue("button");
  node()->destroy();
}
