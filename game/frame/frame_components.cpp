/*
 * Ties the component names written in templates to factories that build the behaviours. Each
 * factory gets the component's JSON, makes the object, copies the fields it knows over the
 * defaults with read, and hands ownership to its caller. The plain behaviours ignore the JSON.
 * Only the particle emitter can refuse its settings and give back nothing.
 */
#include "game/frame/frame_components.h"

#include <memory>
#include <type_traits>
#include <string>

#include "engine/core/log.h"
#include "engine/particles.h"
#include "engine/resources.h"
#include "game/frame/auto_destroy.h"
#include "game/frame/auto_move.h"
#include "game/frame/base_ui.h"
#include "game/frame/button_tran.h"
#include "game/frame/gift_box_small.h"
#include "game/frame/grade_ctrl.h"
#include "game/frame/pointer_event.h"
#include "game/frame/purchase_button.h"
#include "game/frame/scene_music.h"
#include "game/frame/swallow_touch.h"
#include "game/frame/tween_clips.h"
#include "game/frame/ui_manager.h"
#include "game/frame/video_button.h"
#include "game/services/fps_display.h"
#include "game/services/sign_in_popup.h"
#include "game/services/purchase_sheet.h"

namespace {

using Params = nlohmann::ordered_json;

// A template field, or the behaviour's own default when absent or of the wrong kind.
template <class T>
void read(const Params& params, const char* key, T& field) {
  // The kind is checked before get, because the JSON library throws on a mismatch. So a "scale" of
  // "big" leaves ButtonTran at 0.92, and an "isPointer" of 0 leaves it true, since a number is not
  // a boolean.
  auto it = params.find(key);
  if (it == params.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) field = it->template get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) field = it->template get<std::string>();
  } else {
    // Whole numbers pass too: a "time" of 2 becomes 2.0 in the float field.
    if (it->is_number()) field = it->template get<T>();
  }
}

}  // namespace

void registerFrameComponents(engine::Resources& resources) {
  registerPlainComponent<UIInterface>(resources, "UIInterface");
  registerPlainComponent<SwallowTouch>(resources, "SwallowTouch");
  registerPlainComponent<PointerEvent>(resources, "PointerEvent");
  registerPlainComponent<FPSDisplay>(resources, "FPSDisplay");
  registerPlainComponent<GradeCtrl>(resources, "GradeCtrl");
  registerPlainComponent<GiftBoxSmall>(resources, "GiftBoxSmall");
  registerPlainComponent<VideoButton>(resources, "VideoButton");
  registerPlainComponent<SignInPopup>(resources, "SignInPopup");
  registerPlainComponent<PurchaseSheet>(resources, "PurchaseSheet");
  // The fields are set before the component is handed over, so start and onEnable already see the
  // template's choices.
  resources.registerComponent("BaseUI", [](const Params& p) {
    auto ui = std::make_unique<BaseUI>();
    read(p, "enableUiAni", ui->enableUiAni);
    read(p, "isPointer", ui->isPointer);
    return ui;
  });
  resources.registerComponent("SceneMusic", [](const Params& p) {
    auto music = std::make_unique<SceneMusic>();
    read(p, "clip", music->clip);
    read(p, "volume", music->volume);
    return music;
  });
  resources.registerComponent("PurchaseButton", [](const Params& p) {
    auto purchase = std::make_unique<PurchaseButton>();
    read(p, "productId", purchase->productId);
    read(p, "context", purchase->context);
    return purchase;
  });
  resources.registerComponent("ButtonTran", [](const Params& p) {
    auto tran = std::make_unique<ButtonTran>();
    read(p, "scale", tran->scale);
    return tran;
  });
  resources.registerComponent("AutoDestroy", [](const Params& p) {
    auto destroy = std::make_unique<AutoDestroy>();
    read(p, "time", destroy->time);
    return destroy;
  });
  resources.registerComponent("TweenClips", [](const Params& p) {
    auto clips = std::make_unique<TweenClips>();
    read(p, "autoplay", clips->autoplay);
    if (auto it = p.find("clips"); it != p.end()) clips->clips = TweenClips::parseClips(*it);
    // Anything but an array is ignored and entries that are not text are skipped, so ["a", 3, "b"]
    // adds only a and b.
    if (auto it = p.find("loop"); it != p.end() && it->is_array())
      for (const auto& name : *it)
        if (name.is_string()) clips->loop.push_back(name.get<std::string>());
    return clips;
  });
  resources.registerComponent("AutoMove", [](const Params& p) {
    auto move = std::make_unique<AutoMove>();
    // The template gives "obj_bg" as text, so it fills obj_bgPath; the node reference obj_bg stays
    // unset here.
    read(p, "obj_bg", move->obj_bgPath);
    read(p, "time_wait1", move->time_wait1);
    read(p, "time_wait2", move->time_wait2);
    read(p, "time_action1", move->time_action1);
    read(p, "time_action2", move->time_action2);
    read(p, "y_hide", move->y_hide);
    read(p, "y_show", move->y_show);
    return move;
  });
  // The return type is spelled out because the two returns, nullptr and a unique_ptr, would
  // otherwise deduce different types.
  resources.registerComponent("ParticleEmitter", [](const Params& p) -> std::unique_ptr<engine::Component> {
    std::string error;
    auto settings = engine::particleSettingsFromJson(p, &error);
    // A failed parse leaves settings empty and the reason in error; it must be caught here, before
    // settings is dereferenced below.
    if (!settings) {
      engine::log::error("ParticleEmitter: " + error);
      return nullptr;
    }
    return std::make_unique<engine::ParticleEmitter>(std::move(*settings));
  });
}
