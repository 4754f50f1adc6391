/*
 * Builds the exchange popup and keeps its balloon count current. awake() finds the widgets and
 * binds the buttons; start() loads the list, makes a row for each item and then listens for
 * events; onDestroy() takes the listeners off again. Rows do their own buying and report back only
 * through UPDATE_DIAMOND. Every way of closing meets in closed_, so the popup is destroyed once.
 */
#include "game/features/treasure/treasure_layer.h"

#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/treasure/treasure_item.h"
#include "game/features/treasure/treasure_rules.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/time_manger.h"

namespace {

// The handlers capture the layer itself, so the owner's node reference is tested first; a tap
// after the popup is gone does nothing.
void bind(engine::Node* owner, const engine::NodeRef& button, std::function<void()> handler) {
  if (auto* tap = button.as<engine::Button>())
    tap->addClickListener([self = engine::NodeRef(owner), handler = std::move(handler)] {
      if (self) handler();
    });
}

}  // namespace

void TreasureLayer::awake() {
  engine::Node* bg = node()->find("bg");
  // A template without "bg" is searched from its root.
  if (!bg) bg = node();
  diamondText = bg->find("diamondBg/Text");
  timeText = bg->find("timeBg/Text");
  closeBtn = bg->find("closeBtn");
  wenhaoBtn = bg->find("wenhaoBtn");
  scrollRect = bg->find("scroll");
  bind(node(), closeBtn, [this] { OnCloseEvent(); });
  bind(node(), wenhaoBtn, [this] { OnWenhaoEvent(); });
}

void TreasureLayer::start() {
  if (engine::Node* parent = node()->parent()) node()->setSize(parent->size());
  Utils::popScale(node()->find("bg"), 0, ScreenAdapt::factor());
  // Loaded anew at each opening, so a refusal must be handled here too, whatever the home screen
  // found earlier.
  config = TreasureList::load();
  if (!config) {
    Utils::showTxt("The treasure event is closed for now");
    // Set before destroy(), so a close tap that still arrives is ignored.
    closed_ = true;
    node()->destroy();
    return;
  }
  TreasureData& treasure = *TimeManger::GetTimeInfo().treasureData;
  // The rows read their counts from this store, so the missing map is created and saved before the
  // first Init().
  if (!treasure.exchangeDict) {
    treasure.exchangeDict = std::map<int32_t, int32_t>{};
    TimeManger::SetTimeInfo();
  }
  DebugMgr::Log("ataList " + std::to_string(config->list.size()));
  auto* list = scrollRect.as<engine::ScrollView>();
  engine::Node* content = list ? list->content() : nullptr;
  if (content) {
    // Eight rows need 8 * 150 = 1200. In a view 900 high the content becomes 1200; with three rows
    // it stays at 900, so a short list still starts at the top.
    const float height = std::max(list->size().y, ROW_STEP * static_cast<float>(config->list.size()));
    content->setSize({content->size().x, height});
    for (size_t p = 0; p < config->list.size(); ++p) {
      std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(item);
      if (!made) break;
      made->setName("item" + std::to_string(p));
      engine::Node* row = content->addChild(std::move(made));
      // Positions run from the content's centre upwards. At height 1200, row 0 sits at 600 - 75 =
      // 525 and row 7 at 525 - 1050 = -525, half a row inside each edge.
      row->setPosition(0, height / 2 - ROW_STEP / 2 - ROW_STEP * static_cast<float>(p));
      auto* exchange = row->getComponent<TreasureItem>();
      if (!exchange) continue;
      // Init() needs the widgets found in the row's awake(), so it comes after the row has joined
      // the content.
      exchange->Init(config->list[p], p < iconSpr.size() ? iconSpr[p] : "");
      itemList.push_back(exchange);
    }
    engine::tween::value(list, list->normalizedPosition(), 1, 0.1f, [list](float t) { list->setNormalizedPosition(t); });
  }
  if (auto* days = timeText.as<engine::Text>())
    days->setText(TreasureRules::daysText(TreasureRules::windowOn(ConstValue::netDateTime).day));
  // Fills the count once by hand; later changes arrive through the listener below.
  refreshDiamonds();
  EventManager& events = EventManager::Instance();
  events.AddEventListener(EventManager::UPDATE_DIAMOND, {node(), "UpdateDiamond"},
                          [this](const EventPayload&) { refreshDiamonds(); });
  events.AddEventListener(EventManager::CLOSE_EVENT, {node(), "CloseEvent"}, [this](const EventPayload&) { OnCloseEvent(); });
}

void TreasureLayer::onDestroy() {
  EventManager& events = EventManager::Instance();
  // Must name the same node and label pairs as start(), or a listener holding `this` would outlive
  // the layer.
  events.RemoveEventListener(EventManager::UPDATE_DIAMOND, {node(), "UpdateDiamond"});
  events.RemoveEventListener(EventManager::CLOSE_EVENT, {node(), "CloseEvent"});
}

void TreasureLayer::refreshDiamonds() {
  if (auto* text = diamondText.as<engine::Text>())
    text->setText(std::to_string(TimeManger::GetTimeInfo().treasureData->diamondNum));
}

void TreasureLayer::OnCloseEvent() {
  // The close button and CLOSE_EVENT both lead here; the first one wins, so the sound and
  // destroy() happen once.
  if (closed_) return;
  closed_ = true;
  playCue("button");
  node()->destroy();
}

void TreasureLayer::OnWenhaoEvent() {
  playCue("button");
  Utils::instantiateOnCanvas(HOW_TEMPLATE);
}
