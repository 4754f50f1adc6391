/*
 * Collects debug lines in one list of everything and three lists by kind, and draws the chosen
 * one. A line arrives as an event, AddLog() files it and sets dirty_, and the next update() runs
 * layout() and then fillList(). Tabs, the toggle and the clear button also just change state and
 * set dirty_, so drawing happens in one place. Show() builds the overlay in a fixed order: node,
 * listener, preferences, buttons, first update.
 */
#include "game/services/info_text.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/frame/event_manager.h"
#include "game/services/debug_mgr.h"

namespace {

constexpr float STRIP_WIDTH = 260;
constexpr float TOGGLE_HEIGHT = 60;
constexpr float TAB_ROW_HEIGHT = 40;
constexpr float CLEAR_WIDTH = 150;
constexpr float LINE_HEIGHT = 28;
constexpr float LINE_FONT_SIZE = 20;
constexpr engine::Color TAB{0.227f, 0.275f, 0.329f};
constexpr engine::Color SELECTED_TAB{0.42f, 0.5f, 0.58f};

// True when the line has `c` at the 0-based position `at`.
bool charAt(const std::string& line, size_t at, char c) { return line.size() > at && line[at] == c; }

// Places a node by its top-left corner in the coordinates of its parent's centre.
void place(engine::Node* node, float left, float top, float width, float height) {
  // Null is accepted, so callers can pass the result of find() directly.
  if (!node) return;
  node->setPivot({0.5f, 0.5f});
  node->setSize({width, height});
  // With y pointing up, left -400, top 300, width 800 and height 60 give the centre (0, 270).
  node->setPosition(left + width / 2, top - height / 2);
  // A button's caption fills the button.
  if (engine::Node* label = node->find("Text")) label->setSize({width, height});
}

void setCaption(engine::Node* button, const std::string& caption) {
  if (auto* label = button ? button->find<engine::Text>("Text") : nullptr) label->setText(caption);
}

}  // namespace

InfoText* InfoText::Show() {
  // A second call returns the live overlay, so there is one listener and one node tree.
  if (InfoText* live = Instance()) return live;
  if (!engine::App::exists()) return nullptr;
  std::unique_ptr<engine::Node> tree = engine::Resources::global().instantiate("InfoText");
  if (!tree) {
    engine::log::error("InfoText: the template 'InfoText' is missing, no debug overlay");
    return nullptr;
  }
  engine::Node* root = engine::App::current().persistentRoot().addChild(std::move(tree));
  instance_ = root->addComponent<InfoText>();
  instanceNode_ = root;
  instance_->listen();
  auto& prefs = engine::Prefs::global();
  // Defaults are written only when the key is absent, which keeps the player's last choice across
  // runs.
  if (!prefs.hasKey(DEBUG_INFO)) prefs.setInt(DEBUG_INFO, 1);
  if (!prefs.hasKey(DEBUG_VIEW)) prefs.setInt(DEBUG_VIEW, 1);
  instance_->wire();
  // dirty_ starts true, so this lays the overlay out at once, even with no line yet.
  instance_->update(0);
  return instance_;
}

void InfoText::Destroy() {
  if (engine::Node* root = instanceNode_.get()) root->destroy();
  instance_ = nullptr;
}

// The raw pointer is handed out only while the node reference is live, so it is not returned after
// the node is gone.
InfoText* InfoText::Instance() { return instanceNode_ ? instance_ : nullptr; }

// Covers a component deleted without an onDestroy() call. If that already ran, listening_ is false
// and the listener is not removed twice.
InfoText::~InfoText() { onDestroy(); }

void InfoText::listen() {
  if (listening_) return;
  listening_ = true;
  // The pair of node and "AddLog" identifies this listener, so onDestroy() must pass the same pair
  // to remove it.
  EventManager::Instance().AddEventListener(DebugMgr::DEBUG_ADD_LOG, {node(), "AddLog"}, [this](const EventPayload& p) {
    if (const auto* line = std::get_if<std::string>(&p)) AddLog(*line);
  });
}

void InfoText::onDestroy() {
  if (listening_) EventManager::Instance().RemoveEventListener(DebugMgr::DEBUG_ADD_LOG, {node(), "AddLog"});
  listening_ = false;
  // Clears the pointer only if it is still this object, so a newer overlay is not forgotten.
  if (instance_ == this) instance_ = nullptr;
}

void InfoText::AddLog(const std::string& line) {
  // Each line goes here whatever its kind; one whose tag is not recognised stays in this list
  // alone and is reported as an error.
  debugList.push_back(line);
  // The kind tag sits at a fixed place in each format: "[Log", "<color=yellow>[W", "<color=red>[E".
  if (charAt(line, 1, 'L'))
    logs.push_back(line);
  else if (charAt(line, 15, 'W'))
    warnings.push_back(line);
  else if (charAt(line, 12, 'E'))
    errors.push_back(line);
  else
    DebugMgr::LogError("无法添加log信息: " + line);
  isAddLog = true;
  dirty_ = true;
}

void InfoText::ClearLog() {
  debugList.clear();
  logs.clear();
  warnings.clear();
  errors.clear();
  dirty_ = true;
}

void InfoText::SelectTab(int index) {
  // Out-of-range values go to the nearest tab: -1 becomes 0 and 9 becomes 3.
  selectedIndex = std::clamp(index, 0, static_cast<int>(selections.size()) - 1);
  dirty_ = true;
}

void InfoText::ToggleList() {
  auto& prefs = engine::Prefs::global();
  // Only 1 turns into 0; any other stored value turns into 1, so an odd value is repaired by one
  // press.
  prefs.setInt(DEBUG_INFO, prefs.getInt(DEBUG_INFO, 1) == 1 ? 0 : 1);
  dirty_ = true;
}

const std::vector<std::string>& InfoText::shownList() const {
  switch (selectedIndex) {
    case 1: return logs;
    case 2: return warnings;
    case 3: return errors;
    default: return debugList;
  }
}

void InfoText::update(float) {
  // Comes before the dirty check, so waiting lines from other threads are fetched even when
  // nothing else changed and can be drawn in this same update.
  DebugMgr::publishPending();
  if (!dirty_ || !node()) return;
  // Cleared before the rebuild, so a line logged during it marks the overlay for another pass.
  dirty_ = false;
  layout();
  fillList();
}

void InfoText::wire() {
  engine::Node* root = node();
  if (auto* toggle = root->find<engine::Button>("toggle")) toggle->addClickListener([this] { ToggleList(); });
  for (size_t i = 0; i < selections.size(); ++i) {
    auto* tab = root->find<engine::Button>("tabs/tab" + std::to_string(i));
    if (!tab) continue;
    setCaption(tab, selections[i]);
    tab->addClickListener([this, i] { SelectTab(static_cast<int>(i)); });
  }
  if (auto* clear = root->find<engine::Button>("tabs/clear")) {
    setCaption(clear, "清除Log");
    clear->addClickListener([this] { ClearLog(); });
  }
}

void InfoText::layout() {
  engine::Node* root = node();
  engine::Vec2 canvas = engine::App::exists() ? engine::App::current().canvasSize() : root->size();
  root->setPosition(0, 0);
  root->setSize(canvas);
  int info = engine::Prefs::global().getInt(DEBUG_INFO, 1);
  // The value 1 gives the narrow strip without a list and 0 gives the full width with the list.
  // Any other value gives the strip with the list.
  bool strip = info != 0;
  bool listShown = info != 1;
  float width = strip ? STRIP_WIDTH : canvas.x;
  float height = strip ? canvas.y : canvas.y / 3;
  // On a 1280 x 720 canvas the strip starts at 640 - 260 = 380. The open list starts at -640 and
  // is 720 / 3 = 240 high.
  float left = strip ? canvas.x / 2 - STRIP_WIDTH : -canvas.x / 2;
  float top = canvas.y / 2;

  if (engine::Node* panel = root->find("panel")) {
    panel->setActive(listShown);
    place(panel, left, top, width, height);
  }
  engine::Node* toggle = root->find("toggle");
  place(toggle, left, top, width, TOGGLE_HEIGHT);
  setCaption(toggle, info == 1 ? "显示Log" : "隐藏Log");

  if (engine::Node* tabs = root->find("tabs")) {
    tabs->setActive(listShown);
    tabs->setPosition(0, 0);
    tabs->setSize(canvas);
    // The tabs share what the clear button leaves: (1280 - 150) / 4 = 282.5 each at full width.
    float tabWidth = (width - CLEAR_WIDTH) / static_cast<float>(selections.size());
    for (size_t i = 0; i < selections.size(); ++i) {
      engine::Node* tab = tabs->find("tab" + std::to_string(i));
      place(tab, left + tabWidth * static_cast<float>(i), top - TOGGLE_HEIGHT, tabWidth, TAB_ROW_HEIGHT);
      if (tab) tab->setColor(static_cast<int>(i) == selectedIndex ? SELECTED_TAB : TAB);
    }
    place(tabs->find("clear"), left + width - CLEAR_WIDTH, top - TOGGLE_HEIGHT, CLEAR_WIDTH, TAB_ROW_HEIGHT);
  }
  if (engine::Node* list = root->find("list")) {
    list->setActive(listShown);
    // The list takes the height below both button rows: 240 - 60 - 40 = 140.
    place(list, left, top - TOGGLE_HEIGHT - TAB_ROW_HEIGHT, width, height - TOGGLE_HEIGHT - TAB_ROW_HEIGHT);
  }
}

void InfoText::fillList() {
  auto* list = node()->find<engine::ScrollView>("list");
  engine::Node* content = list ? list->content() : nullptr;
  if (!content) return;
  // Read before the old labels go, so the reader's place can be restored after the rebuild.
  float position = list->normalizedPosition();
  while (content->childCount() > 0) content->child(content->childCount() - 1)->destroy();
  const std::vector<std::string>& lines = shownList();
  // Only the newest lines get labels: with 1000 lines, first is 700 and count is 300. The stored
  // lists are not trimmed.
  size_t first = lines.size() > MAX_SHOWN_LINES ? lines.size() - MAX_SHOWN_LINES : 0;
  size_t count = lines.size() - first;
  engine::Vec2 view = list->size();
  // Never lower than the view, so a few lines start at its top: 3 lines need 84, but a view of 140
  // keeps 140.
  float height = std::max(static_cast<float>(count) * LINE_HEIGHT, view.y);
  content->setSize({view.x, height});
  content->setPosition(0, 0);
  for (size_t i = 0; i < count; ++i) {
    auto* label = content->add<engine::Text>("line", lines[first + i]);
    label->setFontSize(LINE_FONT_SIZE);
    label->setAlign(engine::TextAlign::Left);
    label->setSize({view.x - 16, LINE_HEIGHT});
    // Measured from the content's centre: at height 140 the first line sits at 70 - 14 = 56 and
    // the second at 28.
    label->setPosition(0, height / 2 - LINE_HEIGHT / 2 - static_cast<float>(i) * LINE_HEIGHT);
  }
  // Only the shown "all" view follows new lines to the bottom; a line that
  // arrives while the list is closed or another tab is chosen still makes it
  // jump when the "all" view is next shown.
  bool followNewLines = isAddLog && selectedIndex == 0 && engine::Prefs::global().getInt(DEBUG_INFO, 1) != 1;
  list->setNormalizedPosition(followNewLines ? 0 : position);
  if (followNewLines) isAddLog = false;
}
