/*
 * Hides the numbered reward pictures at their template places, then lets them leap from the
 * chest's mouth one after another. find must run before jumpOut or reset, because both walk the
 * two lists it fills and pair them by index. The other functions run the popups' entrance, play a
 * clip on the chest and redraw the home displays, and they do nothing when the node or screen they
 * need is absent.
 */
#include "game/screens/chest_popup.h"

#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/frame/cue.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/tween_clips.h"
#include "game/frame/utils.h"
#include "game/screens/main_scene.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"

namespace tween = engine::tween;

namespace {

constexpr float BACKDROP_FADE = 0.3f;

}  // namespace

void ChestPictures::find(engine::Node* root, const std::string& prefix, int n) {
  nodes.clear();
  places.clear();
  // A picture that is not found still takes an empty entry in both lists, so index i means the
  // same picture in each.
  for (int i = 1; i <= n; ++i) {
    engine::Node* picture = root->find(prefix + std::to_string(i));
    nodes.emplace_back(picture);
    places.push_back(picture ? picture->position() : engine::Vec2{});
    if (picture) picture->setActive(false);
  }
}

void ChestPictures::jumpOut(engine::Node* owner) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    engine::Node* picture = nodes[i].get();
    if (!picture) continue;
    const engine::Vec2 place = places[i];
    // Picture 3 has i = 2 and leaves after 0.2 + 0.1 * 2 = 0.4 s.
    engine::Scheduler::global().after(owner, FIRST_DELAY + STEP * static_cast<float>(i), [ref = nodes[i], place, mouth = mouth] {
          engine::Node* p = ref.get();
          if (!p) return;
          playCue("chest_card");
          p->setPosition(mouth);
          Utils::popScale(p, 0);
          tween::jumpTo(p, place, JUMP_HEIGHT, 1, JUMP_TIME).ease(engine::Ease::Linear);
    });
  }
}

void ChestPictures::reset() const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    engine::Node* picture = nodes[i].get();
    if (!picture) continue;
    // The tweens go first, since a jump still running would move the picture away from its place
    // again.
    tween::killTweensOf(picture);
    picture->setPosition(places[i]);
    picture->setScale(1);
    picture->setGroupAlpha(1);
    picture->setActive(false);
  }
}

namespace ChestPopup {

void enter(engine::Node* popup) {
  engine::Node* root = popup->find("root");
  if (root && ScreenAdapt::isNarrow()) root->setScale(ScreenAdapt::factor());
  // The template's own alpha is the fade's target, so it is read before it is set to 0.
  const float dim = popup->color().a;
  popup->setAlpha(0);
  tween::fadeTo(popup, dim, BACKDROP_FADE);
  if (!root) return;
  Utils::popScale(root->find("title"), 0);
  Utils::popScale(root->find("box"), 0.1f);
}

void play(engine::Node* box, const std::string& clip) {
  if (auto* clips = box ? box->getComponent<TweenClips>() : nullptr) clips->play(clip);
}

void refreshHome() {
  MainScene* home = ConstValue::main;
  if (!home) return;
  home->RefreshCoin(DataManager::GetGameData().coin);
  home->RefreshLife();
}

}  // namespace ChestPopup
