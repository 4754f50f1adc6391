#pragma once
// Node kinds that draw or take input: Image, Text, Button, ScrollView,
// InputField and Mask. They are plain nodes with a few fields; drawing is
// done by the Renderer, input by the Input dispatcher.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite by resource name ("card/fang_3"), tinted by the node colour.
// An empty sprite name draws a solid rect in the node colour; a named sprite
// that does not exist draws nothing (a magenta box in debug mode).
class Image : public Node {
 public:
  explicit Image(std::string name = "Image", std::string sprite = "");
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string sprite) { assign(sprite_, sprite); }
  // Sets the node size to the sprite's size in canvas units (PNG pixels / 2).
  void setNativeSize();
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);  // clamped to 0..1
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { assign(fillMethod_, m); }
  // Draw the sprite as a nine-slice with this border (canvas units), 0 = stretch.
  float sliceBorder() const { return sliceBorder_; }
  void setSliceBorder(float border) { assign(sliceBorder_, border); }
  void draw(Renderer& renderer, float alpha, const WorldPlacement& place) const override;

 private:
  std::string sprite_;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float sliceBorder_ = 0;
};

enum class TextAlign { Left, Center, Right };

// A label. Supports the rich-text tags "<color=red>..</color>",
// "<color=#7CFC00>..</color>" and "<size=35>..</size>"; "\n" breaks lines.
class Text : public Node {
 public:
  explicit Text(std::string name = "Text", std::string text = "");
  const std::string& text() const { return text_; }
  void setText(std::string text) { assign(text_, text); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { assign(fontSize_, size); }
  bool bold() const { return bold_; }
  void setBold(bool bold) { assign(bold_, bold); }
  TextAlign align() const { return align_; }
  void setAlign(TextAlign a) { assign(align_, a); }
  // A thin dark outline behind the glyphs (button captions).
  bool outline() const { return outline_; }
  void setOutline(bool outline) { assign(outline_, outline); }
  bool richText() const { return richText_; }
  void setRichText(bool rich) { assign(richText_, rich); }
  void draw(Renderer& renderer, float alpha, const WorldPlacement& place) const override;

 private:
  std::string text_;
  float fontSize_ = 28;
  bool bold_ = false;
  TextAlign align_ = TextAlign::Center;
  bool outline_ = false;
  bool richText_ = true;
};

// The press feedback of anything tappable: down shrinks the node to `factor`
// times its resting scale in 0.1 s, up grows it back. The resting scale is
// taken only while the node is at rest, so quick presses that catch it
// mid-animation never shrink it for good; repeated presses restart the one
// animation instead of stacking.
class PressAnimation {
 public:
  void down(Node* node, float factor);
  void up(Node* node);
  Vec2 restScale() const { return restScale_; }

 private:
  bool animating_ = false;  // the scale is away from restScale_
  Vec2 restScale_{1, 1};
  Tween tween_;
};

// An image that calls its handler when clicked. While pressed it scales to
// pressScale (0.92) and back, unless it is not interactable.
class Button : public Image {
 public:
  explicit Button(std::string name = "Button", std::string sprite = "");
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  float pressScale() const { return pressScale_; }
  void setPressScale(float s) { pressScale_ = s; }
  // Handlers run in the order added; the click sound is the game's concern.
  void addClickListener(std::function<void()> handler);
  void removeAllListeners();
  // Runs the handlers as a click would (tests, keyboard shortcuts); nothing
  // happens while the button is not interactable.
  void click();
  // The press animation (the input dispatcher calls these), at pressScale.
  void pressDown();
  void pressUp();
  bool pressed() const { return pressed_; }

 private:
  bool interactable_ = true;
  float pressScale_ = 0.92f;
  std::vector<std::function<void()>> handlers_;
  bool pressed_ = false;
  PressAnimation press_;
};

// Scrolls its "content" child inside its own rect (which it clips).
class ScrollView : public Node {
 public:
  enum class Axis { Horizontal, Vertical };
  explicit ScrollView(std::string name = "ScrollView", Axis axis = Axis::Vertical);
  Axis axis() const { return axis_; }
  void setAxis(Axis axis) { axis_ = axis; }
  Node* content() const { return content_.get(); }
  void setContent(Node* content) { content_ = content; }
  // 0 = start (left / bottom), 1 = end (right / top), as in the usual toolkits.
  float normalizedPosition() const;
  void setNormalizedPosition(float t);
  std::function<void()> onDragBegin;
  std::function<void()> onDragEnd;
  bool wantsDragFromChild() const override { return true; }
  // Moves the content by a pointer drag delta (the input dispatcher calls it).
  void dragBy(Vec2 delta);
  void beginDrag();
  void endDrag();
  bool dragging() const { return dragging_; }
  // Scrolled content is clipped to the view's rect.
  void beginChildren(Renderer& renderer, const WorldPlacement& place) const override;
  void endChildren(Renderer& renderer) const override;

 private:
  // The content's scrollable travel along the axis: its low edge's position
  // at normalized 0 and at 1 (equal when the content fits the view).
  struct Travel {
    float atStart;
    float atEnd;
  };
  Travel travel() const;
  float lowEdge() const;
  void setLowEdge(float edge);

  Axis axis_;
  NodeRef content_;
  bool dragging_ = false;
};

// A one-line text box fed by the keyboard while focused.
class InputField : public Node {
 public:
  explicit InputField(std::string name = "InputField");
  const std::string& text() const { return text_; }
  void setText(std::string text);
  // Decides per character whether it may be typed; null accepts all.
  std::function<bool(char32_t)> characterFilter;
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onEndEdit;
  // Enter ends the edit and submits the text (after onEndEdit).
  std::function<void(const std::string&)> onSubmit;
  size_t characterLimit = 0;  // 0 = no limit
  void typeText(const std::string& utf8);  // filtered, limited
  void backspace();
  bool focused() const { return focused_; }
  void setFocused(bool f) { focused_ = f; }
  // The label it shows (a child "Text" created with it).
  Text* label() const;

 private:
  void showText();
  std::string text_;
  bool focused_ = false;
};

// Clips its subtree to its own rect.
class Mask : public Node {
 public:
  explicit Mask(std::string name = "Mask");
  void beginChildren(Renderer& renderer, const WorldPlacement& place) const override;
  void endChildren(Renderer& renderer) const override;
};

}  // namespace engine
