/*
 * Builds the map strip for the scene that holds the player's level and keeps the level marker in
 * view. start reads the record, then initData picks the scene and its data list, and initUi lays
 * out the path, the buttons and the marker from them, in that order. After that update tilts the
 * marker when it is scrolled out of its band and glides the strip back some time after a drag
 * ends. Level numbers are counted from 0 in here and from 1 on screen and in the record.
 */
#include "game/screens/level_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/game_events.h"
#include "game/screens/main_scene.h"
#include "game/screens/map_path.h"
#include "game/screens/map_scenes.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

constexpr float MARKER_LIFT = 2;  // the marker's foot above the button's centre

}  // namespace

// Gives null when the component sits on a node that is not a scroll view; most callers test for
// that.
engine::ScrollView* LevelScroll::view() const { return dynamic_cast<engine::ScrollView*>(node()); }

MainScene* LevelScroll::main() const { return ConstValue::main; }

void LevelScroll::start() {
  scroll = node();
  if (engine::ScrollView* strip = view()) {
    strip->onDragBegin = [this] {
      isDrag = true;
      isAudo = false;  // a new drag cancels the pause
    };
    strip->onDragEnd = [this] {
      isDrag = false;
      // Ends a glide in progress, so the strip rests where the player let go until the pause has
      // run out.
      stopMove = true;
      isAudo = true;
      stopTime = 0;
    };
  }
  if (MainScene* home = main()) {
    startNode = home->startBtn;
    starBtn = home->starCheckBtn;
  }
  if (engine::Node* ui = node()->parent())
    for (const char* name : {"flyStars/star1", "flyStars/star2", "flyStars/star3"}) stars.emplace_back(ui->find(name));
  const int32_t mapIndex = TimeManger::GetTimeInfo().mapIndex;
  DebugMgr::Log("mapIndex: " + std::to_string(mapIndex));
  // Past the last map there is no scene to lay out, so neither initData nor initUi runs.
  if (mapIndex > ConstValue::MaxMapIndex) {
    startChampion();
    return;
  }
  ConstValue::isChamption = false;
  initData();
  initUi();
}

// Turns a level index into a place in this scene's list: with startLv 20, index 23 reads entry 3.
// Levels outside the scene give null, and so does every level when the list failed to load.
const LvData* LevelScroll::levelData(int32_t levelIndex) const {
  const int32_t k = levelIndex - startLv;
  if (k < 0 || static_cast<size_t>(k) >= dataList.list.size()) return nullptr;
  return &dataList.list[static_cast<size_t>(k)];
}

void LevelScroll::initData() {
  curLevel = DataManager::GetGameData().curlevel - 1;
  scene = MapScenes::sceneFor(TimeManger::GetTimeInfo().mapIndex, curLevel);
  // Without a matching scene the last one is shown, which also keeps the index below in range.
  if (scene < 0) scene = MapScenes::COUNT - 1;
  const MapScene& shown = MapScenes::all()[static_cast<size_t>(scene)];
  startLv = shown.first - 1;
  levelCount = shown.buttons();
  // The list is filled only when it parses and has an entry for each button. After an error it
  // stays empty, and the buttons are still built, just without rewards or hard marks.
  dataList = {};
  dataError.clear();
  const std::string name = MapScenes::dataName(scene);
  if (auto text = engine::Resources::global().text(name)) {
    auto parsed = parseLvDataList(*text, name);
    if (!parsed)
      dataError = parsed.error;
    else if (parsed.value->list.size() < static_cast<size_t>(levelCount))
      dataError = name + ": " + std::to_string(parsed.value->list.size()) + " buttons listed, the scene has " +
                  std::to_string(levelCount);
    else
      dataList = std::move(*parsed.value);
  } else {
    dataError = name + ": the map data list is missing";
  }
  if (!dataError.empty()) DebugMgr::LogError("LevelScroll: " + dataError);

  MainScene* home = main();
  if (ConstValue::playNext) {
    if (home && home->panel) home->panel->setActive(true);
    // The map first shows the level just finished, and playNextLv follows half a second later:
    // with level index 24 the marker starts on 23. The scene's first level has no button before it
    // here, so it is not stepped back, and isJian records which case it was.
    if (curLevel != startLv) {
      curLevel -= 1;
      isJian = true;
    }
    engine::Scheduler::global().after(node(), 0.5f, [this] { playNextLv(); });
  } else {
    engine::Scheduler::global().after(node(), 0.5f, [] { GameEvents::publish(events::MapShown{false}); });
  }
  if (home)
    if (auto* text = home->lvText.as<engine::Text>()) text->setText(std::to_string(curLevel + 1));
}

// Positions count from the middle of the content. Button 0 stands half a step inside half the
// margin, and the last button has the same gap on the right, because the content is as wide as all
// the steps plus one margin.
engine::Vec2 LevelScroll::itemPosition(int32_t k, float contentWidth) {
  const float x = -contentWidth / 2 + STRIP_MARGIN / 2 + ITEM_STEP / 2 + ITEM_STEP * static_cast<float>(k);
  return {x, MapPath::heightAt(k)};
}

void LevelScroll::initUi() {
  engine::ScrollView* strip = view();
  engine::Node* content = strip ? strip->content() : nullptr;
  if (!content) {
    DebugMgr::LogError("LevelScroll: the strip has no content");
    return;
  }
  content->setActive(true);
  const float width = static_cast<float>(levelCount) * ITEM_STEP + STRIP_MARGIN;
  // The width must be set before the buttons are made, since creatItem reads it back to place
  // them.
  content->setSize({width, content->size().y});
  content->setPivot({0.5f, 0.5f});
  MapPath::build(*content, levelCount, width, startLv);
  btnLists.clear();
  for (int32_t k = 0; k < levelCount; ++k) btnLists.emplace_back(creatItem(k));
  auto* marker = content->add<engine::Image>("lvTip", tipSp);
  marker->setNativeSize();
  marker->setPivot({0.5f, 0});
  lvTip = marker;
  // A level outside this scene has no button, and the marker then stays where it was created.
  if (engine::Node* current = curLevel - startLv >= 0 && curLevel - startLv < levelCount
                                  ? btnLists[static_cast<size_t>(curLevel - startLv)].get()
                                  : nullptr)
    marker->setPosition(current->position() + engine::Vec2{0, MARKER_LIFT});
  StartBtnLvAdd();
  placeTarget();
  // Jumps straight to the place placeTarget has just worked out, so the glide enabled below starts
  // at its goal and the strip does not visibly move.
  strip->setNormalizedPosition(targethorizontal);
  stopMove = false;
  startTime = 0;
}

// Needs the content that initUi has checked and sized. If the template cannot be made, a bare
// image stands in for it, and the label, the marks and the reward are each left out when their
// node is missing.
engine::Node* LevelScroll::creatItem(int32_t k) {
  engine::Node* content = view()->content();
  std::unique_ptr<engine::Node> built = engine::Resources::global().instantiate(item);
  if (!built) built = std::make_unique<engine::Image>("item");
  built->setName("lv" + std::to_string(startLv + k + 1));
  engine::Node* button = content->addChild(std::move(built));
  button->setActive(true);
  button->setPosition(itemPosition(k, content->size().x));
  const int32_t level = startLv + k;
  if (auto* label = button->find<engine::Text>("Text")) {
    const std::string number = std::to_string(level + 1);
    label->setText(number);
    // Four digits still fit the stone.
    label->setFontSize(number.size() <= 2 ? 28.0f : number.size() == 3 ? 23.0f : 17.0f);
  }
  const LvData* data = levelData(level);
  const int32_t type = data ? data->rewardType : 0;
  if (auto* bg = dynamic_cast<engine::Image*>(button)) bg->setSprite(itemBgs[type > 0 ? 1 : 0]);
  showPassed(button, level < curLevel, data && data->difficulty == 1);
  const RewardIcon icon = rewardIcon(type);
  auto* reward = button->find<engine::Image>("reward");
  if (reward) reward->setActive(false);
  // Only levels still ahead show their reward; the current one and those behind it do not.
  if (reward && icon.picture >= 0 && level > curLevel) {
    reward->setActive(true);
    reward->setSprite(rewardSps[static_cast<size_t>(icon.picture)]);
    reward->setNativeSize();
    // The size is read after setNativeSize, so it belongs to the new picture. For reward type 1
    // and a picture 100 high, y is 20 + 100 * 0.5 / 2 = 45.
    reward->setPosition(0, icon.height + reward->size().y * icon.scale / 2);
    reward->setScale(icon.scale);
  }
  return button;
}

// Gives the picture's index, its height above the button and its scale; index -1 means no picture.
// The index is the type minus one only for types 1 to 5: types 6 and 7 use their own number, and
// picture 5 belongs to the chest.
LevelScroll::RewardIcon LevelScroll::rewardIcon(int32_t rewardType) {
  switch (rewardType) {
    case 1: return {0, 20, 0.5f};
    case 2: return {1, 30, 0.5f};
    case 3: return {2, 30, 0.5f};
    case 4: return {3, 30, 0.5f};
    case 5: return {4, 30, 0.5f};
    case 6: return {6, 40, 0.9f};
    case 7: return {7, 30, 0.6f};
    case CHEST_REWARD: return {5, 30, 0.6f};
    default: return {-1, 0, 0};
  }
}

// A passed level loses its hard mark, so the two marks are not shown together.
void LevelScroll::showPassed(engine::Node* button, bool passed, bool hardLevel) {
  if (engine::Node* done = button->find("done")) done->setActive(passed);
  if (engine::Node* hard = button->find("hard")) hard->setActive(hardLevel && !passed);
}

void LevelScroll::placeTarget() {
  const float d = static_cast<float>(curLevel - startLv);
  // The band is made for a 720-wide strip; a wider one (a wide window) sees further.
  const float wider = view() ? std::max(view()->size().x - 720.0f, 0.0f) : 0.0f;
  // The marker stands upright while contentX lies between these two limits. Both move by one step
  // per level, and on a 720-wide strip they are 400 apart.
  tipPosMix = -ITEM_STEP * d - 10;
  tipPosMax = -ITEM_STEP * d + 390 + wider;
  // With 26 levels and d = 10 this is 10 / 20.2 - 0.02, about 0.475. At d = 0 it would be -0.02,
  // which the clamp raises to 0.
  targethorizontal = std::clamp(d / (static_cast<float>(levelCount) - 6 + 0.2f) - 0.02f, 0.0f, 1.0f);
}

// Tells how far the content's left edge lies from the strip's left edge. A strip 720 wide whose
// content is 2000 wide, centred on its pivot and placed at x 640, gives 640 - 1000 + 360 = 0;
// scrolling on makes it negative.
float LevelScroll::contentX() const {
  engine::ScrollView* strip = view();
  const engine::Node* content = strip ? strip->content() : nullptr;
  if (!content) return 0;
  const float left = content->position().x - content->pivot().x * content->size().x * content->scale().x;
  return left + strip->size().x / 2;
}

void LevelScroll::update(float dt) {
  // The marker is missing until initUi has made it and again after clearButtons, and both steps
  // below depend on it.
  if (ConstValue::isChamption || !lvTip) return;
  tiltMarker();
  autoScroll(dt);
}

// The lean equals the distance beyond the band, up to MAX_LEAN either way: 5 units below the lower
// limit gives -5, and inside the band it is 0.
void LevelScroll::tiltMarker() {
  const float x = contentX();
  float lean = 0;
  if (x < tipPosMix) lean = std::max(x - tipPosMix, -MAX_LEAN);
  if (x > tipPosMax) lean = std::min(x - tipPosMax, MAX_LEAN);
  lvTip->setRotation(lean);
}

void LevelScroll::autoScroll(float dt) {
  engine::ScrollView* strip = view();
  if (!strip || isDrag) return;
  if (!stopMove) {
    startTime += dt;
    const float s = std::clamp(startTime * SCROLL_GAIN, 0.0f, 1.0f);
    const float now = strip->normalizedPosition();
    // Each frame covers the share s of what is left, and s grows with time: at s = 0.5 a strip at
    // 0.2 with its goal at 0.6 moves to 0.4.
    strip->setNormalizedPosition(now + s * (targethorizontal - now));
    if (s >= SCROLL_STOP) stopMove = true;
    return;
  }
  if (!isAudo) return;
  // Counts up to 1, so the pause lasts 1 / PAUSE_RATE seconds.
  stopTime = std::min(stopTime + PAUSE_RATE * dt, 1.0f);
  engine::App::requestFrame();  // the pause shows nothing, but its frames (and the glide's first) must come
  if (stopTime < 1) return;
  // The pause is over: glide back to the marker.
  isAudo = false;
  stopMove = false;
  // The glide's share grows from this clock, so without the reset the strip would leap back
  // instead of gliding.
  startTime = 0;
}

// Empties the whole content, the path and the marker included, and drops the references to them.
// With lvTip empty, update stays idle until the strip is built again.
void LevelScroll::clearButtons() {
  if (engine::Node* content = view() ? view()->content() : nullptr) {
    // destroy() detaches at once: take the list first.
    std::vector<engine::Node*> children;
    for (const auto& child : content->children()) children.push_back(child.get());
    for (engine::Node* child : children) child->destroy();
  }
  btnLists.clear();
  lvTip.reset();
}
