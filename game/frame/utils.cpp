/*
 * Provides the shared screen helpers: finding the canvas and building templates on it, toasts,
 * scene fades, pop and fade tweens, and text for money and times. Most calls start a tween or
 * sequence and return at once, so their effect plays out later. Two flags carry state between
 * calls: `isLoadAding` admits one toast() at a time, and `isLaoding` tells jumpInScene() that
 * jumpOutScene() faded the previous scene out.
 */
#include "game/frame/utils.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/screen_adapt.h"

namespace {

using engine::Node;
namespace tween = engine::tween;

constexpr const char* TOAST_TEMPLATE = "Prefabs/noadtxt";
constexpr const char* TOAST2_TEMPLATE = "Prefabs/noadtxt2";

// What a whole-node fade animates: the node's picture and each direct
// child's picture, or its text when the child has no picture.
std::vector<Node*> fadeTargets(Node* node) {
  // Only direct children are gathered; pictures deeper in the tree are not faded.
  std::vector<Node*> targets;
  if (dynamic_cast<engine::Image*>(node)) targets.push_back(node);
  for (const auto& child : node->children())
    if (dynamic_cast<engine::Image*>(child.get()) || dynamic_cast<engine::Text*>(child.get()))
      targets.push_back(child.get());
  return targets;
}

void fadeIn(Node* node, float duration, float delay) {
  node->setActive(true);
  // The colour is replaced as well as the alpha, so a tint set on the picture earlier is lost.
  node->setColor(engine::Color::white().withAlpha(0));
  tween::fadeTo(node, 1, duration).delay(delay);
}

void pop(Node* node, float delay, float scale, float overshoot, float stepTime) {
  if (!node) return;
  node->setActive(true);
  node->setScale(0);
  // With scale 0.8, overshoot 1.1 and step 0.2 the node grows from 0 to 0.88, then settles at 0.8,
  // in 0.4 seconds after the delay.
  tween::sequence(node)
      .appendInterval(delay)
      .append(tween::scaleTo(node, overshoot * scale, stepTime))
      .append(tween::scaleTo(node, scale, stepTime));
}

// A toast's life: `popped` grows a little past full size, settles, holds,
// shrinks to `endScale` and the whole toast is destroyed.
engine::Sequence showToast(Node* toast, Node* popped, float hold, float endScale, float shrinkTime) {
  // `popped` may be the toast itself or a child of it; destroying `toast` at the end removes both.
  engine::Sequence life = tween::sequence(popped);
  life.append(tween::scaleTo(popped, 1.1f, 0.2f))
      .append(tween::scaleTo(popped, 1, 0.1f))
      .appendInterval(hold)
      .append(tween::scaleTo(popped, endScale, shrinkTime))
      .appendCallback([toast] { toast->destroy(); });
  return life;
}

}  // namespace

Node* Utils::canvas() {
  if (!engine::App::exists()) return nullptr;
  Node* scene = engine::App::current().scenes().sceneRoot();
  return scene ? scene->find("Canvas") : nullptr;
}

Node* Utils::instantiateOnCanvas(const std::string& templateName) {
  Node* parent = canvas();
  if (!parent) {
    engine::log::error("no Canvas in the current scene for '" + templateName + "'");
    return nullptr;
  }
  std::unique_ptr<Node> built = engine::Resources::global().instantiate(templateName);
  // The canvas takes ownership; the caller gets a plain pointer, null when the template could not
  // be built.
  return built ? parent->addChild(std::move(built)) : nullptr;
}

Node* Utils::createEffect(const std::string& templateName, Node* parent, engine::Vec2 position) {
  if (!parent) return nullptr;
  std::unique_ptr<Node> built = engine::Resources::global().instantiate(templateName);
  if (!built) return nullptr;
  // Placed before it joins the parent, so it does not appear at the template's position first.
  built->setPosition(position);
  return parent->addChild(std::move(built));
}

void Utils::toast(const std::string* text, float hold) {
  // A request made while another toast() is up is dropped, not queued.
  if (isLoadAding) return;
  Node* toast = instantiateOnCanvas(TOAST_TEMPLATE);
  if (!toast) return;
  // Set only once the toast exists: the callbacks that clear it hang on the toast's sequence, so
  // setting it before a failed build would block later toasts.
  isLoadAding = true;
  // Null text keeps the wording of the template, which showNoVideo() relies on.
  if (auto* label = toast->find<engine::Text>("Text"); label && text) label->setText(*text);
  toast->setScale(0);
  // A toast cut short by a scene change must not block every later one.
  showToast(toast, toast, hold, 0, 0.15f)
      .onComplete([] { isLoadAding = false; })
      .onKill([] { isLoadAding = false; });
}

void Utils::showTxt(const std::string& text) { toast(&text, 1.0f); }

void Utils::showNoPick(const std::string& text) { toast(&text, 1.0f); }

void Utils::showNoVideo() { toast(nullptr, 1.5f); }

// Does not look at `isLoadAding`, so it can appear over another toast.
void Utils::showTxt2(const std::string& text, float hold) {
  Node* toast = instantiateOnCanvas(TOAST2_TEMPLATE);
  if (!toast) return;
  // The screen factor goes on the root and the pop animates 'bg', so the two scales multiply
  // instead of overwriting each other.
  if (ScreenAdapt::isNarrow()) toast->setScale(ScreenAdapt::factor());
  Node* bg = toast->find("bg");
  if (!bg) {
    engine::log::error(std::string(TOAST2_TEMPLATE) + " has no 'bg'");
    toast->destroy();
    return;
  }
  if (auto* label = bg->find<engine::Text>("Text")) label->setText(text);
  bg->setScale(0.5f);
  showToast(toast, bg, hold, 0.4f, 0.1f);
}

void Utils::jumpOutScene(engine::Image* fadeImage, const std::string& sceneName) {
  if (!fadeImage) {
    engine::App::current().scenes().load(sceneName);
    return;
  }
  // Set only on the faded path; a direct load leaves the next scene without a fade in.
  isLaoding = true;
  fadeImage->setAsLastSibling();
  fadeImage->setActive(true);
  fadeImage->setTakesTaps(true);  // nothing is tapped while the screen fades
  fadeImage->setColor(engine::Color::white().withAlpha(0));
  tween::sequence(fadeImage)
      .append(tween::fadeTo(fadeImage, 1, 0.2f))
      .appendInterval(0.2f)
      .appendCallback([sceneName] { engine::App::current().scenes().load(sceneName); });
}

// Cleared before the early return, so one fade out accounts for at most one fade in even when the
// new scene has no picture.
void Utils::jumpInScene(engine::Image* fadeImage) {
  bool fadedOut = isLaoding;
  isLaoding = false;
  if (!fadedOut || !fadeImage) return;
  // The new scene starts where the old one ended: under an opaque white picture.
  fadeImage->setActive(true);
  fadeImage->setColor(engine::Color::white());
  tween::sequence(fadeImage)
      .appendInterval(0.2f)
      .append(tween::fadeTo(fadeImage, 0, 0.5f))
      .appendInterval(0.1f)
      .appendCallback([fadeImage] { fadeImage->setActive(false); });
}

void Utils::popScale(Node* node, float delay, float scale) { pop(node, delay, scale, 1.1f, 0.2f); }

void Utils::PopScaleSoon(Node* node, float delay, float scale) { pop(node, delay, scale, 1.04f, 0.15f); }

void Utils::PopScale4(Node* node, float startScale, float endScale, float time) {
  if (!node) return;
  node->setActive(true);
  node->setScale(startScale);
  tween::scaleTo(node, endScale, time).ease(engine::Ease::OutBack, 0.9f);
}

void Utils::hideScale(Node* node, float delay) {
  if (!node) return;
  tween::sequence(node)
      .appendInterval(delay)
      .append(tween::scaleTo(node, 1.1f, 0.2f))
      .append(tween::scaleTo(node, 0, 0.2f));
}

// The overload follows the pointer's declared type: an Image pointer fades in over 0.3 seconds, a
// Node pointer to the same picture over 0.5.
void Utils::popTrans(engine::Image* image, float delay) {
  if (image) fadeIn(image, 0.3f, delay);
}

void Utils::popTrans(Node* node, float delay) {
  // A null node or one that is not a picture is left as it is, not even activated.
  if (auto* image = dynamic_cast<engine::Image*>(node)) fadeIn(image, 0.5f, delay);
}

void Utils::hideTrans(engine::Image* image, float delay) {
  if (image) tween::fadeTo(image, 0, 0.3f).delay(delay);
}

void Utils::hideTransAll(Node* node, float delay) { hideTransAll2(node, 0.5f, delay); }

void Utils::hideTransAll2(Node* node, float fadeTime, float delay) {
  if (!node) return;
  // The fades run side by side, and the nodes stay active at alpha 0 afterwards.
  for (Node* target : fadeTargets(node)) tween::fadeTo(target, 0, fadeTime).delay(delay);
}

void Utils::hideTransAllAndDestroy(Node* node, float delay) {
  if (!node) return;
  hideTransAll(node, delay);
  // The 0.5 matches the fade time in hideTransAll(); change both together, or the node goes before
  // its fade ends or lingers after it.
  engine::Scheduler::global().after(node, delay + 0.5f, [node] { node->destroy(); });
}

void Utils::popTransAll(Node* node, float delay) {
  if (!node) return;
  node->setActive(true);
  for (Node* target : fadeTargets(node)) {
    // Pictures start white and clear; texts keep their own colour (ink on a
    // cream panel must stay readable) and only start clear.
    if (dynamic_cast<engine::Image*>(target))
      target->setColor(engine::Color::white().withAlpha(0));
    else
      target->setAlpha(0);
    tween::fadeTo(target, 1, 0.5f).delay(delay);
  }
}

std::string Utils::FormatMoney(int32_t money) {
  // Widen first: the magnitude of INT32_MIN does not fit an int32.
  int64_t value = money;
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (value < 0) out += '-';
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one with six
    // left and one with three left, giving 1,234,567. The test on i keeps 123 from starting with a
    // comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Utils::FormatCountdown(int32_t seconds) {
  // Time already past shows as 00:00. The hour part appears from 3600 on: 3599 gives 59:59 and
  // 3725 gives 1:02:05.
  int32_t s = std::max(seconds, 0);
  char text[32];
  if (s < 3600)
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
  else
    std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return text;
}

std::string Utils::FormatTimeLeft(int32_t seconds, int32_t hoursAbove) {
  const int32_t s = std::max(seconds, 0);
  char text[32];
  // `hoursAbove` is in seconds and itself still uses minutes: with 3600, the value 3600 reads 60m
  // 00s and 3660 reads 01h 01m.
  if (s > hoursAbove)
    std::snprintf(text, sizeof text, "%02dh %02dm", s / 3600, s % 3600 / 60);
  else
    std::snprintf(text, sizeof text, "%02dm %02ds", s / 60, s % 60);
  return text;
}

int Utils::ContnueTime(const engine::DateTime& time, int year, int month, int day) {
  int64_t from = engine::DateTime::fromDate(year, month, day).ticks();
  // Counts calendar days, not spans of 24 hours: the given day itself is 0, the next is 1, and
  // earlier days come out negative.
  return static_cast<int>((time.date().ticks() - from) / engine::DateTime::TICKS_PER_DAY);
}
