/*
 * Draws the album tab and keeps it current, pays the reward for the full album and drives the
 * season clock. start subscribes to tab selection and album changes and, past level 12, starts a
 * one-second timer; initUi then redraws from PasterManager and TimeInfo. Both events and the timer
 * lead back to initUi or to the tab's own reaction. The total that initUi leaves behind is what
 * pasterBtnClick tests for the big reward, so a change to the album must be followed by a redraw.
 */
#include "game/features/album/paster_page.h"

#include <algorithm>

#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/album/paster_layer.h"
#include "game/features/album/paster_manager.h"
#include "game/features/album/paster_season.h"
#include "game/features/album/recovery_layer.h"
#include "game/frame/cue.h"
#include "game/frame/game_events.h"
#include "game/frame/home_screen.h"
#include "game/frame/home_tutorial.h"
#include "game/frame/reward_popup.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

using engine::Node;

// The level at which the album opens, with the tutorial's steps for it.
constexpr int32_t UNLOCK_LEVEL = 13;
// The home tutorial's steps at that level: 1 waits for the free pack to
// close, 2 is the album step that points at this tab.
constexpr int32_t FREE_PACK_STEP = 1;
constexpr int32_t ALBUM_STEP = 2;
constexpr const char* REVEAL = "Particals/cardHide";
constexpr const char* HELP = "Prefabs/howto";
constexpr const char* HELP_SECTION = "headAlbum";

int32_t level() { return DataManager::GetGameData().curlevel; }

// A missing parent or label is passed over, so callers need not check the template's parts.
void setText(Node* parent, const std::string& path, const std::string& text) {
  if (auto* label = parent ? parent->find<engine::Text>(path) : nullptr) label->setText(text);
}

void setFill(Node* parent, const std::string& path, float amount) {
  if (auto* bar = parent ? parent->find<engine::Image>(path) : nullptr) bar->setFillAmount(amount);
}

// The home tutorial of level 13 while the album step is still to come.
HomeTutorial* albumTutorial() {
  // Null unless the home screen is up, the level is exactly 13 and gradePaster is not yet set;
  // callers then skip the tutorial.
  HomeScreen* home = HomeScreen::current();
  if (!home || level() != UNLOCK_LEVEL || TimeManger::GetTimeInfo().gradePaster) return nullptr;
  return &home->tutorial();
}

}  // namespace

void PasterPage::awake() {
  Node* root = node();
  dotBg = root->find("title/dotBg");
  resetTest = root->find("season/resetTest");
  complete = root->find("complete");
  lockNode = root->find("lock");
  lock2Node = root->find("lock2");
  for (int32_t page = 1; page <= Album::PAGES; ++page)
    if (auto* open = root->find<engine::Button>("group" + std::to_string(page)))
      open->addClickListener([self = engine::NodeRef(root), this, page] {
        if (self) showDetail(page);
      });
  const std::pair<const char*, void (PasterPage::*)()> buttons[] = {{"recycleBtn", &PasterPage::showRecover},
                                                                    {"infoBtn", &PasterPage::showInfo}};
  // The init-capture copies the member pointer into the lambda, because C++17 does not let a
  // lambda capture a structured binding by its plain name.
  for (const auto& [name, handler] : buttons)
    if (auto* press = root->find<engine::Button>(name))
      press->addClickListener([self = engine::NodeRef(root), this, handler = handler] {
        if (self) (this->*handler)();
      });
}

void PasterPage::start() {
  // The lock covers the tab up to level 12, the same border from which the season timer runs
  // below.
  if (lockNode) lockNode->setActive(level() <= 12);
  PasterManager::LoadPasterList();
  GameEvents::subscribe<events::PageShown>(node(), [this](const events::PageShown& selected) {
    if (selected.index == PAGE_INDEX) pasterBtnClick();
  });
  GameEvents::subscribe<events::AlbumChanged>(node(), [this](const events::AlbumChanged&) { Refresh(); });
  if (level() > 12) {
    // The first tick runs at once so the countdown is filled without a second's wait. timer_ is
    // not set yet at that point, so if the season is locked, the repeating timer is cancelled on
    // its own first tick.
    Timer();
    timer_ = engine::Scheduler::global().every(node(), 1.0f, [this] { Timer(); });
  }
  // Comes after the first tick, so the drawing shows whatever that tick did to the season.
  initUi();
}

// Redraws the whole tab from current data. It also changes state: total is recomputed, and the
// paid marks of short pages are cleared. It can be called at any time after awake and repeats
// without harm to the counts.
void PasterPage::initUi() {
  Node* root = node();
  TimeInfo& info = TimeManger::GetTimeInfo();
  int32_t duplicates = 0;
  total = 0;
  for (int32_t page = 1; page <= Album::PAGES; ++page) {
    const int32_t held = PasterManager::collected(page);
    const std::string group = "pasterJd_" + std::to_string(page);
    setText(root, group + "/Text", std::to_string(held) + "/12");
    setFill(root, group + "/bar", static_cast<float>(held) / Album::PER_PAGE);
    // A page that lost stickers (a new season, a cloud copy) can pay again.
    if (held < Album::PER_PAGE) {
      info.pasterReward[static_cast<size_t>(page - 1)] = false;
      // One short page is enough to reopen the big reward, since the album is then no longer full.
      info.bigReward = false;
    }
    bool fresh = false;
    for (const Paster& p : PasterManager::GetPasters()[static_cast<size_t>(page - 1)]) {
      // Copies beyond the first count: a sticker held 3 times adds 2, and one not held adds 0
      // instead of -1.
      duplicates += std::max(p.num - 1, 0);
      fresh = fresh || PasterManager::isNew(pasterIndex(p));
    }
    if (Node* mark = root->find("group" + std::to_string(page) + "/new")) mark->setActive(fresh);
    total += held;
  }
  // Integer division rounds down: 59 of 60 gives 98%, and 100% appears at 60 alone.
  setText(complete.get(), "Text", std::to_string(total * 100 / Album::STICKERS) + "%");
  setFill(complete.get(), "bar", static_cast<float>(total) / Album::STICKERS);
  // A full album that is not yet paid keeps its bar; the finished frame waits for bigReward.
  const bool finished = total == Album::STICKERS && info.bigReward;
  if (auto* frame = complete.as<engine::Image>(); frame && finished) frame->setSprite(completeSp2);
  for (const char* part : {"Text", "bar", "barBg"})
    if (Node* shown = complete ? complete->find(part) : nullptr) shown->setActive(!finished);
  if (auto* recycle = root->find<engine::Button>("recycleBtn")) {
    recycle->setInteractable(duplicates > 0);
    recycle->setColor(duplicates > 0 ? engine::Color::white() : engine::Color::hex("#B8B8B8"));
  }
  if (Node* badge = root->find("recycleBtn/addbtn")) {
    badge->setActive(duplicates > 0);
    setText(badge, "Text", std::to_string(duplicates));
  }
  if (Node* dot = dotBg.get()) {
    // Counts the stickers whose page has not been opened since they were first collected.
    const auto fresh = static_cast<int32_t>(PasterManager::pasterNew.size());
    dot->setActive(fresh > 0);
    setText(dot, "Text", std::to_string(fresh) + " new");
  }
}

// Runs when the pager selects this tab. The tutorial's step is checked before anything is paid,
// and the reward goes out when total is 60 and bigReward is still unset; payAlbumReward sets it,
// so selecting the tab again pays nothing.
void PasterPage::pasterBtnClick() {
  if (level() < UNLOCK_LEVEL) return;
  if (HomeTutorial* tutorial = albumTutorial(); tutorial && tutorial->step() == ALBUM_STEP) revealUnlock();
  if (dotBg) dotBg->setActive(false);
  if (total == Album::STICKERS && !TimeManger::GetTimeInfo().bigReward) payAlbumReward();
}

void PasterPage::revealUnlock() {
  Node* root = node();
  if (Node* lock = lockNode.get()) {
    lock->setActive(true);
    lock->setGroupAlpha(1);
    // The fade waits one second and lasts one, so the lock is switched off at 2.0 seconds, just as
    // it reaches zero.
    engine::tween::fadeGroupTo(lock, 0, 1.0f).delay(1.0f);
    engine::Scheduler::global().after(lock, 2.0f, [lock] { lock->setActive(false); });
  }
  Utils::createEffect(REVEAL, root, {0, 0});
  for (int32_t page = 1; page <= Album::PAGES; ++page) {
    // Page 1 pops in after 1.9 seconds and page 5 after 2.3, close to the moment the lock
    // disappears.
    const float delay = 1.8f + 0.1f * static_cast<float>(page);
    Utils::popScale(root->find("group" + std::to_string(page)), delay);
    Utils::popScale(root->find("pasterJd_" + std::to_string(page)), delay);
  }
}

void PasterPage::payAlbumReward() {
  HomeScreen* home = HomeScreen::current();
  if (home) Utils::createEffect(REVEAL, home->canvasNode(), {0, 0});
  // Paid with its flag, before the popup's delay: a game closed meanwhile keeps both.
  Wallet::credit(Currency::Coin, ALBUM_REWARD, WalletSource::Reward);
  TimeManger::GetTimeInfo().bigReward = true;
  TimeManger::SetTimeInfo();
  engine::Scheduler::global().after(node(), 1.6f, [this] {
    // With bigReward now set, this redraw swaps the bar for the finished frame before the popup
    // opens.
    initUi();
    RewardPopup::show({{RewardKind::COIN, ALBUM_REWARD}});
  });
}

void PasterPage::showDetail(int32_t page) {
  playCue("button");
  if (auto* layer = Utils::instantiateWith<PasterLayer>(PasterLayer::TEMPLATE)) layer->show(page);
  // PasterLayer::show has taken the page's stickers off the new list; the mark on the tab is
  // hidden here without a full redraw.
  if (Node* mark = node()->find("group" + std::to_string(page) + "/new")) mark->setActive(false);
}

void PasterPage::showRecover() {
  playCue("button");
  Utils::instantiateOnCanvas(RecoveryLayer::TEMPLATE);
}

void PasterPage::showInfo() {
  playCue("button");
  Node* help = Utils::instantiateOnCanvas(HELP);
  auto* list = help ? help->find<engine::ScrollView>("bg/list") : nullptr;
  Node* content = list ? list->content() : nullptr;
  Node* section = content ? content->find(HELP_SECTION) : nullptr;
  if (!section) return;
  // The sheet opens at the album's section: its heading at the top of the view.
  const float travel = content->size().y - list->size().y;
  // Content no taller than the view has nothing to scroll, and the division below needs a travel
  // above zero.
  if (travel <= 0) return;
  // Positions count from the content's centre, upwards. With content 3000 high, a view of 1000 and
  // a section 200 high at y 500, fromTop is 1500 - 500 - 100 = 900. Travel is 2000, so the list
  // goes to 1 - 0.45 = 0.55, where 1 is the top.
  const float fromTop = content->size().y / 2 - section->position().y - section->size().y / 2;
  list->setNormalizedPosition(std::clamp(1 - fromTop / travel, 0.0f, 1.0f));
}

void PasterPage::Refresh() {
  initUi();
  // The free pack of level 13 closed: the tutorial goes on to the album step.
  if (HomeTutorial* tutorial = albumTutorial(); tutorial && tutorial->step() == FREE_PACK_STEP) tutorial->showGrade();
}

// One tick of the season clock, run each second until the season locks. The state picked from the
// day count decides whether to reset the album, lock the tab or carry on to the countdown.
void PasterPage::Timer() {
  int32_t days = PasterSeason::days();
  switch (PasterSeason::state(days)) {
    case PasterSeason::State::NewSeason:
      PasterSeason::startNew();
      initUi();
      // The count taken above belongs to the season that just ended; the label needs the new one.
      days = PasterSeason::days();
      break;
    case PasterSeason::State::Locked:
      PasterSeason::lock();
      if (lock2Node) lock2Node->setActive(true);
      // A locked season ends the ticking and returns before the countdown, so the label keeps its
      // last text.
      engine::Scheduler::global().cancel(timer_);
      return;
    case PasterSeason::State::LastDay:
      break;
    case PasterSeason::State::Open:
      // Saving happens only when the lock was set, which spares a write on each tick of an open
      // season.
      if (TimeInfo& info = TimeManger::GetTimeInfo(); info.lockPaster) {
        info.lockPaster = false;
        TimeManger::SetTimeInfo();
      }
      break;
  }
  ticks = days;
  if (auto* label = resetTest.as<engine::Text>()) label->setText(PasterSeason::countdown(days));
}
