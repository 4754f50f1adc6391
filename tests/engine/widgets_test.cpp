/*
 * Checks buttons, scroll views, input fields and images inside a running headless app. Widgets are
 * added under the scene node; taps and presses go through the app's input with its root, so hit
 * testing takes part, while other calls act on the widget directly. Press animations need time, so
 * those tests advance the app before they read a scale.
 */
#include "engine/widgets.h"

#include <gtest/gtest.h>

#include "support/headless_app.h"

namespace engine {
namespace {

class WidgetsTest : public ::testing::Test {
 protected:
  // Needs the root to have at least one child, because the pointer is dereferenced unchecked.
  Node& scene() { return *app.app().root().child(0); }
  HeadlessApp app;
};

// The shrink is relative to the button's own scale: 2 * 0.92 = 1.84 while held, then back to 2
// rather than to 1.
TEST_F(WidgetsTest, AButtonShrinksWhilePressedAndComesBack) {
  auto* button = scene().add<Button>("btn");
  button->setScale(2);
  Input& input = app.app().input();
  input.pointerDown(app.app().root(), {0, 0});
  app.advance(0.1f);
  EXPECT_NEAR(button->scale().x, 2 * 0.92f, 1e-4);
  input.pointerUp(app.app().root(), {0, 0});
  app.advance(0.1f);
  EXPECT_NEAR(button->scale().x, 2, 1e-4);
}

// Two frames after each tap the animation is still under way. If a new press took the current
// scale as its base, the shrink would compound below 0.92 and the release would not return to 1.
TEST_F(WidgetsTest, PressingAgainMidwayDoesNotStackTheShrink) {
  auto* button = scene().add<Button>("btn");
  for (int i = 0; i < 3; ++i) {
    app.tapAt({0, 0});
    app.advanceFrames(2);
  }
  app.app().input().pointerDown(app.app().root(), {0, 0});
  app.advance(0.2f);
  EXPECT_NEAR(button->scale().x, 0.92f, 1e-4);
  app.app().input().pointerUp(app.app().root(), {0, 0});
  app.advance(0.2f);
  EXPECT_NEAR(button->scale().x, 1, 1e-4);
}

// Being not interactable blocks both a pointer tap and a direct click(). Handlers run in the order
// they were added.
TEST_F(WidgetsTest, ClickRunsHandlersInOrderOnlyWhileInteractable) {
  auto* button = scene().add<Button>("btn");
  std::string calls;
  button->addClickListener([&] { calls += "a"; });
  button->addClickListener([&] { calls += "b"; });
  app.tapAt({0, 0});
  EXPECT_EQ(calls, "ab");
  button->setInteractable(false);
  app.tapAt({0, 0});
  button->click();
  EXPECT_EQ(calls, "ab");
  EXPECT_EQ(button->scale(), Vec2(1, 1));
  button->setInteractable(true);
  button->removeAllListeners();
  button->click();
  EXPECT_EQ(calls, "ab");
}

// The content is 1000 taller than the view, so its y runs from -500 at the top to 500 at the
// bottom. The normalized position is (500 - y) / 1000, which gives 0.5 at y = 0.
TEST_F(WidgetsTest, AScrollViewDragIsClampedToTheContent) {
  auto* view = scene().add<ScrollView>("scroll", ScrollView::Axis::Vertical);
  view->setSize({400, 400});
  Node* content = view->add<Node>("content");
  content->setSize({400, 1400});
  view->setContent(content);
  view->setNormalizedPosition(1);  // top: the content's top edge at the view's top
  EXPECT_FLOAT_EQ(content->position().y, -500);
  EXPECT_FLOAT_EQ(view->normalizedPosition(), 1);
  view->dragBy({0, 500});
  EXPECT_FLOAT_EQ(content->position().y, 0);
  EXPECT_FLOAT_EQ(view->normalizedPosition(), 0.5f);
  view->dragBy({300, 5000});  // only the axis counts, clamped at the bottom end
  EXPECT_FLOAT_EQ(content->position().y, 500);
  EXPECT_FLOAT_EQ(view->normalizedPosition(), 0);
}

// Content of 300 in a view of 400 leaves no distance to scroll: the drag is ignored and the
// position reads 0.
TEST_F(WidgetsTest, ContentThatFitsDoesNotScroll) {
  auto* view = scene().add<ScrollView>("scroll", ScrollView::Axis::Horizontal);
  view->setSize({400, 100});
  Node* content = view->add<Node>("content");
  content->setSize({300, 100});
  view->setContent(content);
  view->dragBy({100, 0});
  EXPECT_FLOAT_EQ(content->position().x, 0);
  EXPECT_FLOAT_EQ(view->normalizedPosition(), 0);
}

// The limit counts characters, not bytes: the four accepted ones take seven bytes. A refused space
// uses up none of it. backspace removes all bytes of the last character. Four changes are
// reported, one for each call to typeText or backspace, not one per character.
TEST_F(WidgetsTest, AnInputFieldFiltersLimitsAndErasesWholeCharacters) {
  auto* field = scene().add<InputField>("name");
  std::vector<std::string> changes;
  field->onValueChanged = [&](const std::string& t) { changes.push_back(t); };
  field->characterLimit = 4;
  field->characterFilter = [](char32_t c) { return c != U' '; };
  field->typeText("a b\xC3\xA9");      // "a", space (refused), "b", "é"
  EXPECT_EQ(field->text(), "ab\xC3\xA9");
  field->typeText("\xE2\x99\xA5zz");   // "♥" fits the limit of 4, the rest does not
  EXPECT_EQ(field->text(), "ab\xC3\xA9\xE2\x99\xA5");
  field->backspace();
  EXPECT_EQ(field->text(), "ab\xC3\xA9");
  field->backspace();
  EXPECT_EQ(field->text(), "ab");
  ASSERT_NE(field->label(), nullptr);
  EXPECT_EQ(field->label()->text(), "ab");
  EXPECT_EQ(changes.size(), 4u);
}

// The two stray bytes would form a valid character if joined. Each call is decoded by itself, so
// both are dropped.
TEST_F(WidgetsTest, BrokenUtf8IsDropped) {
  auto* field = scene().add<InputField>("name");
  field->typeText("x\xC3");
  field->typeText("\x80y");
  EXPECT_EQ(field->text(), "xy");
}

TEST_F(WidgetsTest, FillAmountIsClamped) {
  auto* image = scene().add<Image>("bar");
  image->setFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1);
  image->setFillAmount(-1);
  EXPECT_EQ(image->fillAmount(), 0);
}

}  // namespace
}  // namespace engine
