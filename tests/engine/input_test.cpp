/*
 * Feeds pointer, wheel and key events to the input system of a headless app and checks which node
 * receives them. A pointer event starts with a hit test from the root that finds the topmost node
 * taking taps; the press then stays with that node until release, unless a scroll view takes it
 * over as a drag. Keys go to the focused text field first and to registered shortcuts besides.
 * Coordinates are canvas units with the origin in the centre and y pointing up.
 */
#include "engine/input.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets.h"
#include "support/headless_app.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = app.app().root().child(0)->add<Node>("Canvas");
    canvas->setSize(app.app().canvasSize());
    // Centred on the origin, it covers x from -100 to 100 and y from -40 to 40; the tests pick
    // their points inside or outside that rect.
    button = canvas->add<Button>("btn");
    button->setSize({200, 80});
    button->addClickListener([this] { ++clicks; });
  }
  Node& root() { return app.app().root(); }
  HeadlessApp app;
  Node* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(InputTest, ASwallowingBlockerKeepsTapsFromWhatIsBelow) {
  Node* blocker = canvas->add<Node>("blocker");
  blocker->setSize({2000, 2000});
  blocker->setTakesTaps(true);
  EXPECT_FALSE(app.tap("Scene/Canvas/btn"));
  EXPECT_EQ(clicks, 0);
  blocker->destroy();
  // The same tap now works, so the blocker alone had stopped it.
  EXPECT_TRUE(app.tap("Scene/Canvas/btn"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ABlockerOfAnotherBranchDrawnLaterAlsoSwallows) {
  // The persistent root is a branch apart from the scene that holds the button, so the hit test
  // has to compare drawing order across branches and not just among siblings.
  Node* overlay = app.app().persistentRoot().add<Node>("overlay");
  overlay->setSize({2000, 2000});
  overlay->setTakesTaps(true);
  EXPECT_EQ(Input::hitTest(root(), {0, 0}), overlay);
  overlay->setActive(false);
  EXPECT_EQ(Input::hitTest(root(), {0, 0}), button);
}

TEST_F(InputTest, HitTestingSkipsWhatCannotBeTapped) {
  struct Case {
    const char* what;
    std::function<void(Node&)> change;
  };
  const Case cases[] = {
      {"inactive", [](Node& n) { n.setActive(false); }},
      {"transparent group", [](Node& n) { n.setGroupAlpha(0); }},
      {"no taps", [](Node& n) { n.setTakesTaps(false); }},
  };
  for (const auto& c : cases) {
    // Added after the button and larger than it, the cover would win the hit if its case did not
    // rule it out. It is destroyed at the end of each round so that the next case starts with the
    // button alone.
    Node* cover = canvas->add<Image>("cover");
    cover->setSize({2000, 2000});
    cover->setTakesTaps(true);
    c.change(*cover);
    EXPECT_EQ(Input::hitTest(root(), {0, 0}), button) << c.what;
    cover->destroy();
  }
}

TEST_F(InputTest, AMaskClipsHitsToItsRect) {
  auto* mask = canvas->add<Mask>("mask");
  mask->setSize({100, 100});
  mask->setPosition({0, 300});
  auto* inner = mask->add<Button>("inner");
  // Centred at y 300, it reaches down to y -200 and so over the origin, but the mask shows only y
  // 250 to 350.
  inner->setSize({1000, 1000});
  inner->setPosition({0, 0});
  EXPECT_EQ(Input::hitTest(root(), {0, 300}), inner);
  EXPECT_EQ(Input::hitTest(root(), {0, 0}), button);  // the inner button spills out unseen
}

TEST_F(InputTest, AReleaseOutsideIsNoClick) {
  int ups = 0;
  // The release is reported to the pressed button even though the pointer has left it; only the
  // click depends on where the release happens.
  button->onPointerUp = [&](const PointerEvent&) { ++ups; };
  Input& input = app.app().input();
  input.pointerDown(root(), {0, 0});
  EXPECT_EQ(input.pressed(), button);
  input.pointerMove(root(), {300, 300});
  input.pointerUp(root(), {300, 300});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ups, 1);
  // The press is captured: moving back in before the release still clicks.
  input.pointerDown(root(), {0, 0});
  input.pointerMove(root(), {300, 300});
  input.pointerUp(root(), {5, 5});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TappingAMissingPathReportsIt) { EXPECT_FALSE(app.tap("Scene/Canvas/nothing")); }

TEST_F(InputTest, TheWheelMovesTheInnermostScrollViewUnderThePointer) {
  // The pager covers 200 units each way from the centre and the strip inside it only 50 up and
  // down. So (0, 0) lies in both, (0, 150) in the pager alone and (300, 0) in neither.
  auto* outer = canvas->add<ScrollView>("pager", ScrollView::Axis::Horizontal);
  outer->setSize({400, 400});
  Node* pages = outer->add<Node>("content");
  pages->setSize({1200, 400});
  outer->setContent(pages);
  auto* strip = pages->add<ScrollView>("strip", ScrollView::Axis::Horizontal);
  strip->setSize({400, 100});
  Node* levels = strip->add<Node>("content");
  levels->setSize({2000, 100});
  strip->setContent(levels);
  int stripDrags = 0;
  strip->onDragEnd = [&] { ++stripDrags; };

  Input& input = app.app().input();
  input.wheel(root(), {0, 0}, {0, -60});  // a vertical notch over the strip
  EXPECT_FLOAT_EQ(levels->position().x, -60) << "moves the horizontal strip";
  EXPECT_FLOAT_EQ(pages->position().x, 0);
  EXPECT_EQ(stripDrags, 1) << "as a short drag";
  input.wheel(root(), {0, 150}, {-60, 0});  // beside the strip: the pager
  EXPECT_FLOAT_EQ(pages->position().x, -60);
  input.wheel(root(), {300, 0}, {-60, 0});  // outside both
  EXPECT_FLOAT_EQ(pages->position().x, -60);
}

// A list (the help sheet) scrolls the way the page under a wheel does: a notch
// towards the user brings up what lies below, one away goes back up.
TEST_F(InputTest, TheWheelScrollsAVerticalListDownAndUp) {
  auto* list = canvas->add<ScrollView>("list", ScrollView::Axis::Vertical);
  list->setSize({400, 400});
  Node* rows = list->add<Node>("content");
  rows->setSize({400, 1600});
  list->setContent(rows);
  // Read after setContent(), so that the checks measure movement from the resting place. With y
  // up, a notch of -60 adds 60 to the rows' position.
  const float top = rows->position().y;
  Input& input = app.app().input();
  input.wheel(root(), {0, 0}, {0, -60});
  EXPECT_FLOAT_EQ(rows->position().y, top + 60) << "the rows rise";
  input.wheel(root(), {0, 0}, {0, 60});
  EXPECT_FLOAT_EQ(rows->position().y, top);
}

TEST_F(InputTest, AScrollViewTakesOverADragAfterTenUnits) {
  auto* view = canvas->add<ScrollView>("scroll", ScrollView::Axis::Vertical);
  view->setSize({400, 400});
  Node* content = view->add<Node>("content");
  content->setSize({400, 1200});
  view->setContent(content);
  auto* item = content->add<Button>("item");
  item->setSize({300, 100});
  int itemClicks = 0;
  item->addClickListener([&] { ++itemClicks; });
  int begins = 0, ends = 0;
  view->onDragBegin = [&] { ++begins; };
  view->onDragEnd = [&] { ++ends; };

  Input& input = app.app().input();
  input.pointerDown(root(), {0, 0});
  EXPECT_EQ(input.pressed(), item);
  // 8 units stay under the threshold of ten, so the button keeps its press.
  input.pointerMove(root(), {0, 8});  // still a press
  EXPECT_EQ(begins, 0);
  input.pointerMove(root(), {0, 30});
  EXPECT_EQ(begins, 1);
  EXPECT_TRUE(view->dragging());
  // The content follows the whole distance from the press, 30 units and not just the 20 beyond the
  // threshold.
  EXPECT_FLOAT_EQ(content->position().y, 30);
  input.pointerMove(root(), {0, 50});
  EXPECT_FLOAT_EQ(content->position().y, 50);
  // The item moved up 50 with the content, so the release is over it again. Only the scroll view's
  // takeover keeps this from being a click.
  input.pointerUp(root(), {0, 50});
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(itemClicks, 0);
  EXPECT_FALSE(item->pressed());
}

TEST_F(InputTest, KeysFeedTheFocusedFieldAndDeveloperShortcuts) {
  auto* field = canvas->add<InputField>("field");
  field->setSize({300, 60});
  field->setPosition({0, 400});
  std::string ended;
  field->onEndEdit = [&](const std::string& t) { ended = t; };
  int f12 = 0;
  Input& input = app.app().input();
  input.onKey(SDLK_F12, [&] { ++f12; });
  // Typed characters arrive through textInput(), so the key event for the same letter must neither
  // add text nor fire this shortcut while the field has focus. F12 types nothing and still works.
  input.onKey(SDLK_a, [&] { ADD_FAILURE() << "a typed character is no shortcut while typing"; });

  app.tapAt({0, 400});
  EXPECT_TRUE(field->focused());
  input.textInput("ab");
  input.keyDown(SDLK_a);
  input.keyDown(SDLK_BACKSPACE);
  input.keyDown(SDLK_F12);
  // "ab" less one character for the backspace; the key event for A added nothing.
  EXPECT_EQ(field->text(), "a");
  EXPECT_EQ(f12, 1);
  app.tapAt({0, -400});  // a tap elsewhere ends the edit
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ended, "a");
  input.textInput("zz");
  EXPECT_EQ(field->text(), "a");
}

TEST_F(InputTest, EnterSubmitsTheFieldATapElsewhereOnlyEndsTheEdit) {
  auto* field = canvas->add<InputField>("field");
  field->setSize({300, 60});
  field->setPosition({0, 400});
  std::vector<std::string> calls;
  field->onEndEdit = [&](const std::string& t) { calls.push_back("end " + t); };
  field->onSubmit = [&](const std::string& t) { calls.push_back("submit " + t); };
  Input& input = app.app().input();

  app.tapAt({0, 400});
  input.textInput("hi");
  app.tapAt({0, -400});
  EXPECT_EQ(calls, (std::vector<std::string>{"end hi"}));
  app.tapAt({0, 400});
  input.keyDown(SDLK_RETURN);
  // The text stays in the field between edits, so the second edit ends with "hi" as well. Enter
  // ends the edit first and then submits, in that order.
  EXPECT_EQ(calls, (std::vector<std::string>{"end hi", "end hi", "submit hi"}));
  EXPECT_FALSE(field->focused());
  input.keyDown(SDLK_RETURN);
  EXPECT_EQ(calls.size(), 3u) << "an Enter with no field focused submits nothing";
}

TEST_F(InputTest, AKeyBoundToANodeDiesWithIt) {
  auto* screen = canvas->add<Node>("screen");
  int presses = 0;
  Input& input = app.app().input();
  input.onKey(SDLK_d, screen, [&] { ++presses; });
  input.keyDown(SDLK_d);
  EXPECT_EQ(presses, 1);
  screen->destroy();
  // Lets a frame pass so that the destruction is carried through before the key is pressed again.
  app.advanceFrames(1);
  input.keyDown(SDLK_d);
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace engine
