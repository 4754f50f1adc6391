/*
 * Lays out a small showcase scene and brings it to life. The definition hands build to the engine;
 * build fills a canvas of the app's size with the background, title, looping tweens and frame
 * label, and then adds the component. Its start requests the popups in one go and sets two timers
 * owned by its node, one for the toast and one that closes the first popup. The popups are kept in
 * creation order, which is how that timer finds the first one.
 */
#include "game/screens/demo_scene.h"

#include <string>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/base_ui.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/services/fps_display.h"

namespace {

using engine::Color;
namespace tween = engine::tween;

constexpr const char* BACKGROUND = "ui_bg/bg1";
constexpr Color GARDEN_GREEN{0.64f, 0.82f, 0.58f};
constexpr Color INK{0.133f, 0.192f, 0.247f};

// The text box grows with the font: size 40 gives a box 64 high. The width is fixed at 680, so a
// caption for something narrower must set its own size afterwards.
engine::Text* label(engine::Node& parent, const char* name, const std::string& text, float size, bool bold) {
  auto* t = parent.add<engine::Text>(name, text);
  t->setFontSize(size);
  t->setBold(bold);
  t->setSize({680, size * 1.6f});
  return t;
}

void addBackground(engine::Node& canvas) {
  auto* bg = canvas.add<engine::Image>("bg");
  bg->setSize(canvas.size());
  // Without the garden art the screen is still a calm green, not black.
  if (engine::Resources::global().spriteSize(BACKGROUND).x > 0)
    bg->setSprite(BACKGROUND);
  else
    bg->setColor(GARDEN_GREEN);
}

void addTitle(engine::Node& canvas) {
  auto* title = label(canvas, "title", "Patience Garden", 64, true);
  title->setOutline(true);
  title->setPosition(0, 540);
  auto* subtitle = label(canvas, "subtitle", "engine and app frame demo", 28, false);
  subtitle->setColor(INK);
  subtitle->setPosition(0, 470);
}

void addTweens(engine::Node& canvas) {
  auto* card = canvas.add<engine::Image>("card", "card/ai_1");
  card->setNativeSize();
  card->setPosition(-200, 300);
  card->setRotation(8);
  // Yoyo runs the move backwards on every other pass, so the card floats between 300 and 340, 0.8
  // s each way, without end.
  tween::moveY(card, 340, 0.8f).ease(engine::Ease::InOutSine).loops(-1, engine::LoopType::Yoyo);

  auto* star = canvas.add<engine::Image>("star", "ui/star");
  star->setSize({96, 96});
  star->setPosition(200, 320);
  // A full turn ends at the angle it began with, and the linear ease keeps the speed even, so the
  // restart shows no jerk.
  tween::rotateBy(star, -360, 3).ease(engine::Ease::Linear).loops(-1, engine::LoopType::Restart);

  auto* play = canvas.add<engine::Button>("playBtn", "ui/btn_green");
  play->setSize({300, 104});
  play->setSliceBorder(44);
  play->setPosition(0, -500);
  auto* caption = label(*play, "Text", "Play", 40, true);
  caption->setOutline(true);
  // Replaces the 680-wide box from label, which would reach far beyond the 300-wide button.
  caption->setSize({280, 80});
  caption->setPosition(0, 4);
  tween::scaleTo(play, 1.08f, 0.6f).ease(engine::Ease::InOutSine).loops(-1, engine::LoopType::Yoyo);
  play->addClickListener([] {
    playCue("button");
    Utils::showTxt("The game screens are on their way!");
  });
}

void addFpsLabel(engine::Node& canvas) {
  auto* fps = canvas.add<engine::Text>("fps");
  fps->setFontSize(22);
  fps->setAlign(engine::TextAlign::Left);
  fps->setOutline(true);  // white on the meadow, readable under a popup's dim too
  fps->setSize({320, 32});
  // Measured from the canvas's left edge, so the label keeps its distance from it on canvases of
  // different widths.
  fps->setPosition(-canvas.size().x / 2 + 180, -620);
  fps->addComponent<FPSDisplay>();
}

}  // namespace

engine::SceneDefinition DemoScene::definition() {
  return {NAME, build, {BACKGROUND, "card/ai_1", "ui/star", "ui/panel", "Prefabs/demoPopup", "Prefabs/noadtxt"}};
}

void DemoScene::build(engine::Node& sceneRoot) {
  auto* canvas = sceneRoot.add<engine::Node>("Canvas");
  canvas->setSize(engine::App::current().canvasSize());
  addBackground(*canvas);
  addTitle(*canvas);
  addTweens(*canvas);
  addFpsLabel(*canvas);
  sceneRoot.addComponent<DemoScene>();
}

// All popups are requested at once, and the queue shows them one by one. The closing timer looks
// the first popup up again when it fires, so it does nothing if that popup is gone by then.
void DemoScene::start() {
  for (int i = 0; i < POPUP_COUNT; ++i) openPopup(i);
  engine::Node* owner = node();
  engine::Scheduler::global().after(owner, TOAST_DELAY, [] { Utils::showTxt("Welcome to Patience Garden!"); });
  engine::Scheduler::global().after(owner, FIRST_POPUP_CLOSE, [this] {
    engine::Node* first = popups_.empty() ? nullptr : popups_.front().get();
    if (auto* ui = first ? first->getComponent<BaseUI>() : nullptr) ui->OnCloseEvent();
  });
}

// The index counts from 0 and the texts from 1: index 0 becomes "demoPopup1" with the title "Popup
// 1 of 3". A popup that cannot be made is skipped and leaves no entry in the list.
void DemoScene::openPopup(int index) {
  engine::Node* popup = Utils::instantiateOnCanvas("Prefabs/demoPopup");
  if (!popup) return;
  popup->setName("demoPopup" + std::to_string(index + 1));
  popups_.emplace_back(popup);
  std::string count = std::to_string(index + 1) + " of " + std::to_string(POPUP_COUNT);
  if (auto* title = popup->find<engine::Text>("bg/ribbon/Text")) title->setText("Popup " + count);
  if (auto* body = popup->find<engine::Text>("bg/Text"))
    body->setText("Queued popups open\none at a time, oldest first.\nClose this one to see\nthe next.");
  auto* ui = popup->getComponent<BaseUI>();
  if (!ui) return;
  // Both buttons close through BaseUI, the same way the timer in start does, instead of destroying
  // the node themselves.
  for (const char* button : {"bg/okBtn", "bg/closeBtn"})
    if (auto* b = popup->find<engine::Button>(button)) b->addClickListener([ui] { ui->OnCloseEvent(); });
}
