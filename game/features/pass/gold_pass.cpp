/*
 * Builds and runs the season pass popup. awake() finds the nodes and binds the taps, then start()
 * loads the configuration, copies level, experience and the bought flag from the saved TimeInfo,
 * and fills rows, header and scroll position from these copies. A purchase arrives later as an
 * event and unlocks the rows already built. Rows and their cells are kept in level order, with
 * level n at index n - 1, which the later steps rely on. An active panel marks a level-up in
 * progress and keeps the popup from closing.
 */
#include "game/features/pass/gold_pass.h"

#include <algorithm>

#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/pass/buy_gold_pass.h"
#include "game/features/pass/gold_pass_guide.h"
#include "game/features/pass/pass_item.h"
#include "game/features/pass/pass_rules.h"
#include "game/frame/auto_destroy.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/services/cloud_services.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/record_ranges.h"
#include "game/state/time_manger.h"

namespace tween = engine::tween;

namespace {

// Parts of "bg" that adapt() scales one by one on narrow screens; the scroll content is scaled
// apart from them.
constexpr const char* ADAPTED[] = {"top/Image", "ban1_1/timeBg", "ban1_1/upgrade", "wenhao", "close", "exp"};

// The handlers capture the popup, so each tap first checks through the NodeRef that the owner
// still exists. A node that is null or no button is skipped.
void bind(engine::Node* owner, engine::Node* button, std::function<void()> handler) {
  if (auto* tap = dynamic_cast<engine::Button*>(button))
    tap->addClickListener([self = engine::NodeRef(owner), handler = std::move(handler)] {
      if (self) handler();
    });
}

// Null when the row, the named child or its PassItem is absent; callers test the result.
PassItem* cell(engine::Node* row, const char* name) {
  engine::Node* found = row ? row->find(name) : nullptr;
  return found ? found->getComponent<PassItem>() : nullptr;
}

}  // namespace

void GoldPass::awake() {
  engine::Node* bg = node()->find("bg");
  // Without a "bg" child the paths are searched from the popup's own node.
  if (!bg) bg = node();
  scrollRect = bg->find("scroll");
  panel = node()->find("panel");
  textLv = bg->find("exp/textLv");
  lvIcon = bg->find("exp/lvIcon");
  textExp = bg->find("exp/textExp");
  imgExpBar = bg->find("exp/bar/fill");
  btnUpgrade = bg->find("ban1_1/upgrade");
  text_day = bg->find("ban1_1/timeBg/text_day");
  engine::Node* content = scrollRect.as<engine::ScrollView>() ? scrollRect.as<engine::ScrollView>()->content() : nullptr;
  if (content) {
    btnGoldPass = content->find("head/btnGoldPass");
    firstGoldLock = content->find("first/goldLock");
    suoLine = content->find("suoLine");
    firstFreeItem = cell(content->find("first"), "free");
  }
  bind(node(), btnUpgrade.get(), [this] { OnUpgradeClick(); });
  bind(node(), btnGoldPass.get(), [this] { OnUpgradeClick(); });
  bind(node(), bg->find("wenhao"), [this] { OnHowToClick(); });
  bind(node(), bg->find("close"), [this] { OnCloseClick(); });
  // Must start hidden, because levelingUp() reads the panel's active state and would block the
  // close button.
  if (panel) panel->setActive(false);
}

void GoldPass::start() {
  if (engine::Node* parent = node()->parent()) node()->setSize(parent->size());
  adapt();
  const std::optional<PassConfig> config = PassConfig::load();
  // Without a configuration there are no levels to show, so the popup goes away before it touches
  // the saved data or adds its listener.
  if (!config) {
    Utils::showTxt("The season pass is closed for now");
    node()->destroy();
    return;
  }
  passList = config->levels;
  TimeInfo& info = TimeManger::GetTimeInfo();
  // Creates the claim lists when none were saved, so the claim checks below start from empty
  // lists.
  if (!info.passFreeClaimList) info.passFreeClaimList = std::vector<int32_t>{};
  if (!info.passGoldClaimList) info.passGoldClaimList = std::vector<int32_t>{};
  if (!info.passFirstOpen) {
    info.passFirstOpen = true;
    // Kept once, on the first opening, as the base for the day number reported with a purchase.
    info.passFirstOpenDay = ConstValue::netDayOfYear;
    TimeManger::SetTimeInfo();
  }
  passLv = info.passLv;
  passExp = info.passExp;
  buyGoldPass = info.buyGoldPass;
  // Needs passList, passLv and buyGoldPass set above, since they decide each row's rewards, marker
  // and locks.
  buildRows();
  showHeader();
  const PassRules::ScrollMove scroll = PassRules::openScroll(passLv);
  scrollTo(scroll.position, scroll.seconds);
  if (buyGoldPass) showBought();
  if (firstFreeItem) {
    firstFreeItem->InitFirst();
    // The first cell stands before level 1 and is stored in the free claim list as 0.
    firstFreeItem->SetClaim(PassRules::claimed(info.passFreeClaimList, 0));
  }
  // Comes after the rows exist and suoLine has its place, because the positions follow the order
  // of the children.
  layoutContent();
  EventManager::Instance().AddEventListener(EventManager::ON_BUY_GOLDPASS, {node(), "OnBuyGoldSuccess"},
                                            [this](const EventPayload&) { OnBuyGoldSuccess(); });
  ready_ = true;
}

void GoldPass::onDestroy() {
  // Uses the same node and name pair as the registration, which is how this listener is
  // identified.
  EventManager::Instance().RemoveEventListener(EventManager::ON_BUY_GOLDPASS, {node(), "OnBuyGoldSuccess"});
}

void GoldPass::adapt() {
  if (!ScreenAdapt::isNarrow()) return;
  engine::Node* bg = node()->find("bg");
  const float s = ScreenAdapt::factor();
  for (const char* path : ADAPTED)
    if (engine::Node* part = bg ? bg->find(path) : nullptr) part->setScale(s);
  if (auto* list = scrollRect.as<engine::ScrollView>(); list && list->content()) list->content()->setScale(s);
}

void GoldPass::buildRows() {
  auto* list = scrollRect.as<engine::ScrollView>();
  engine::Node* content = list ? list->content() : nullptr;
  if (!content) return;
  const TimeInfo& info = TimeManger::GetTimeInfo();
  // The height grows with the number of levels, plus a fixed extra for what is not a row.
  content->setSize({content->size().x, static_cast<float>(passList.size()) * ROW_HEIGHT + CONTENT_EXTRA});
  for (size_t i = 0; i < passList.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i) + 1;
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(item);
    if (!made) break;
    made->setName("row" + std::to_string(index));
    engine::Node* row = content->addChild(std::move(made));
    rows.emplace_back(row);
    if (auto* level = row->find<engine::Text>("level")) level->setText(std::to_string(index));
    PassItem* gold = cell(row, "gold");
    PassItem* free = cell(row, "free");
    // Null cells are stored too; skipping them would shift later levels away from index level - 1.
    goldPassItems.push_back(gold);
    freePassItems.push_back(free);
    if (gold) gold->InitGold(passList[i].gold, index);
    if (free) free->InitFree(passList[i].free, index);
    if (gold && buyGoldPass) gold->SetUnLock();
    const bool reached = index <= passLv;
    setMarker(row, reached);
    // Rows above the reached level get no claim state; the gold cells of reached rows get one only
    // once the pass is bought.
    if (!reached) continue;
    if (free) free->SetClaim(PassRules::claimed(info.passFreeClaimList, index));
    if (gold && buyGoldPass) gold->SetClaim(PassRules::claimed(info.passGoldClaimList, index));
  }
  // Puts the line behind the last reached row in the child order; ROWS_FROM accounts for the
  // offset of the rows among the children.
  if (suoLine) suoLine->setSiblingIndex(passLv + ROWS_FROM);
}

void GoldPass::layoutContent() {
  auto* list = scrollRect.as<engine::ScrollView>();
  engine::Node* content = list ? list->content() : nullptr;
  if (!content) return;
  // Rows stand one under the other from the top, in drawing order.
  float top = content->size().y / 2;
  // Each child is centred in its own height: from a top of 500, a child 200 high stands at 400 and
  // the next one begins at 300. Hidden and destroyed children take no space.
  for (const auto& child : content->children()) {
    if (child->isDestroyed() || !child->active()) continue;
    const float height = child->size().y;
    child->setPosition(child->position().x, top - height / 2);
    top -= height;
  }
}

void GoldPass::setMarker(engine::Node* row, bool reached) {
  if (auto* marker = row ? row->find<engine::Image>("marker") : nullptr) marker->setSprite(reached ? spIcon1 : spIcon2);
}

void GoldPass::showHeader() {
  auto* bar = imgExpBar.as<engine::Image>();
  auto* exp = textExp.as<engine::Text>();
  // Shows the level being worked towards, so a saved passLv of 0 reads 1.
  if (auto* level = textLv.as<engine::Text>()) level->setText(std::to_string(passLv + 1));
  // At the last level there is no next entry in passList, so this returns before the lookup below.
  if (passLv >= RecordRanges::PASS_LEVEL_COUNT) {
    if (bar) bar->setFillAmount(0);
    if (exp) exp->setText("0/0");
    return;
  }
  // passLv counts finished levels, so used as an index it gives the level after them. With 30 of
  // 120 points the bar is filled to 0.25.
  curExp = passList[static_cast<size_t>(passLv)].exp;
  if (exp) exp->setText(std::to_string(passExp) + "/" + std::to_string(curExp));
  if (bar) bar->setFillAmount(static_cast<float>(passExp) / static_cast<float>(curExp));
  if (passExp < curExp) {
    if (auto* icon = lvIcon.as<engine::Image>()) icon->setSprite(spIcon2);
    return;
  }
  // There is enough experience for the next level: the panel goes up at once to hold the popup
  // open, and DoExpLv() follows after a short wait.
  if (panel) panel->setActive(true);
  engine::Scheduler::global().after(node(), 0.6f, [this] { DoExpLv(); });
}

// Used both when the popup opens with the pass already bought and right after a purchase, so it
// only sets final states and plays no effect.
void GoldPass::showBought() {
  for (engine::NodeRef* button : {&btnGoldPass, &btnUpgrade})
    if (auto* tap = button->as<engine::Button>()) tap->setInteractable(false);
  if (firstGoldLock) firstGoldLock->setActive(false);
  if (auto* upgrade = btnUpgrade.as<engine::Image>()) {
    upgrade->setSprite(purchSp);
    // The first child is hidden along with the sprite change, if the button has one.
    if (upgrade->childCount() > 0) upgrade->child(0)->setActive(false);
  }
}

void GoldPass::scrollTo(float position, float seconds) {
  auto* list = scrollRect.as<engine::ScrollView>();
  if (!list) return;
  // Moves from the current position, so a new scroll starts where the list stands.
  tween::value(list, list->normalizedPosition(), position, seconds, [list](float t) { list->setNormalizedPosition(t); });
}

void GoldPass::OnUpgradeClick() {
  playCue("button");
  // The offer hides this popup rather than closing it, and shows it again when it goes.
  if (auto* buy = Utils::instantiateWith<BuyGoldPass>(BUY_TEMPLATE)) buy->SetPreObj(node());
}

void GoldPass::OnHowToClick() {
  playCue("button");
  if (auto* guide = Utils::instantiateWith<GoldPassGuide>(HOW_TO_TEMPLATE)) guide->SetPreObj(node());
}

void GoldPass::OnCloseClick() {
  // Closing is refused during a level-up, as it would destroy the node while DoExpLv() is still
  // due.
  if (levelingUp()) return;
  playCue("button");
  node()->destroy();
}

bool GoldPass::levelingUp() const { return panel && panel->active(); }

void GoldPass::OnBuyGoldSuccess() {
  // The store's grant saved the flag; a second event celebrates nothing new.
  if (celebrated_ || !TimeManger::GetTimeInfo().buyGoldPass) return;
  celebrated_ = true;
  buyGoldPass = true;
  showBought();
  effectOn("Season/unlock2", btnUpgrade.get(), 2.5f);
  // The locks shrink first and are switched off at the end of their own sequence; cells without a
  // lock are passed over.
  engine::Scheduler::global().after(node(), LOCKS_AFTER, [this] {
    for (PassItem* gold : goldPassItems)
      if (engine::Node* lock = gold ? gold->objLock.get() : nullptr)
        tween::sequence(lock).append(tween::scaleTo(lock, 0, 0.4f)).appendCallback([lock] { lock->setActive(false); });
  });
  // Covers levels 1 to passLv only; gold rewards above that are not reached yet.
  engine::Scheduler::global().after(node(), GOLD_CLAIMS_AFTER, [this] {
    for (int32_t level = 1; level <= passLv; ++level) showReachedClaims(level);
  });
  playCue("magic_complete");
  const GameData& data = DataManager::GetGameData();
  const TimeInfo& info = TimeManger::GetTimeInfo();
  CloudServices::AnalyticsEvent("goldpass_purchase", "game_level", data.curlevel);
  CloudServices::AnalyticsEvent("goldpass_purchase", "passlv", passLv);
  // Days since the first opening: opened on day 100 and bought on day 103 reports 3.
  CloudServices::AnalyticsEvent("goldpass_purchase", "day", ConstValue::netDayOfYear - info.passFirstOpenDay);
}

void GoldPass::showReachedClaims(int32_t level) {
  // Levels count from 1 and the list from 0, so level 1 reads index 0; a level without a built row
  // gives null.
  PassItem* gold = goldPassItems.size() >= static_cast<size_t>(level) ? goldPassItems[static_cast<size_t>(level) - 1] : nullptr;
  if (!gold) return;
  gold->SetUnLock();
  const bool claimed = PassRules::claimed(TimeManger::GetTimeInfo().passGoldClaimList, level);
  gold->SetClaim(claimed);
  // Only a reward still to be claimed pops its button, after SetClaim() has set the cell's state.
  if (!claimed) Utils::popScale(gold->btnClaim.get(), 0);
  effectOn("Season/saoguang", gold->node(), 2);
}

// Returns null when there is no node to play on or no effect was made. AutoDestroy removes the
// effect after the given seconds, so callers need not keep it.
engine::Node* GoldPass::effectOn(const std::string& name, engine::Node* on, float seconds) {
  engine::Node* made = on ? Utils::createEffect(name, on, {0, 0}) : nullptr;
  if (made) made->addComponent<AutoDestroy>()->time = seconds;
  return made;
}
