#pragma once
// The UI helpers every screen uses: toasts, faded scene changes, pop and fade
// animations, the money format and day counting. Durations are seconds;
// "pop" is a scale animation, "fade" an alpha animation of a picture or text.
#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "engine/node.h"
#include "game/state/run_values.h"

namespace engine {
class Image;
}

class Utils {
 public:
  static inline bool& isLaoding = RunState::values.isLaoding;      // a scene change faded out; the next scene fades in
  static inline bool& isLoadAding = RunState::values.isLoadAding;  // a toast is on screen

  // The current scene's "Canvas" (where popups and toasts go), or null.
  static engine::Node* canvas();
  // Builds a template under the Canvas; null (logged) when either is missing.
  static engine::Node* instantiateOnCanvas(const std::string& templateName);
  // Builds a popup template under the Canvas and returns the behaviour of its
  // root of type T (a popup's face); null, with the popup removed, when the
  // template, the Canvas or the behaviour is missing.
  template <class T>
  static T* instantiateWith(const std::string& templateName) {
    engine::Node* popup = instantiateOnCanvas(templateName);
    T* face = popup ? popup->getComponent<T>() : nullptr;
    if (popup && !face) popup->destroy();
    return face;
  }
  // Builds an effect template ("Particals/glow1") under `parent` at `position`
  // (the parent's space); null (logged) when the template is missing.
  static engine::Node* createEffect(const std::string& templateName, engine::Node* parent, engine::Vec2 position);

  // ----- toasts ("Prefabs/noadtxt"); a toast asked for while one shows is dropped
  static void showTxt(const std::string& text);
  static void showNoPick(const std::string& text);
  static void showNoVideo();  // the template's own text, held 1.5 s
  // "Prefabs/noadtxt2", text in "bg/Text", held for `hold` seconds.
  static void showTxt2(const std::string& text, float hold);

  // ----- scene changes with a fade picture (may be null: no fade)
  static void jumpOutScene(engine::Image* fadeImage, const std::string& sceneName);
  static void jumpInScene(engine::Image* fadeImage);

  // ----- pops
  static void popScale(engine::Node* node, float delay, float scale = 1);
  static void PopScaleSoon(engine::Node* node, float delay, float scale = 1);
  static void PopScale4(engine::Node* node, float startScale, float endScale, float time);
  static void hideScale(engine::Node* node, float delay);

  // ----- fades
  static void popTrans(engine::Image* image, float delay);
  static void popTrans(engine::Node* node, float delay);
  static void hideTrans(engine::Image* image, float delay);
  static void hideTransAll(engine::Node* node, float delay);
  static void hideTransAll2(engine::Node* node, float fadeTime, float delay);
  static void hideTransAllAndDestroy(engine::Node* node, float delay);
  static void popTransAll(engine::Node* node, float delay);

  // "1,234,567", "-1,234".
  static std::string FormatMoney(int32_t money);
  // A countdown label: "mm:ss" ("05:09"), or "h:mm:ss" ("1:10:00") from an hour
  // on, so a discounted-start window of bought hours shows them; 0 or less is "00:00".
  static std::string FormatCountdown(int32_t seconds);
  // Time left of a day: "05h 12m" when more than `hoursAbove` seconds are
  // left, else "59m 30s" (two digits each).
  static std::string FormatTimeLeft(int32_t seconds, int32_t hoursAbove);
  // Whole days from year-month-day to the date of `time` (negative before it).
  static int ContnueTime(const engine::DateTime& time, int year, int month, int day);

 private:
  static void toast(const std::string* text, float hold);
};
