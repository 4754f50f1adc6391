/*
 * Gives the widgets their behaviour on top of Node: drawing goes to the Renderer, while input
 * arrives as calls such as pressDown, dragBy and typeText. A press becomes a scale tween, a drag
 * moves the content node, and typed text ends up in a child Text. ScrollView works out its scroll
 * position from the content node whenever it is needed, and InputField keeps the real text apart
 * from what its label shows, refreshing the label through showText after each change.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/render.h"
#include "engine/resources.h"
#include "engine/core/utf8.h"

namespace engine {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes of "é" count
// once.
size_t codepointCount(const std::string& utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

float axisOf(Vec2 v, ScrollView::Axis axis) { return axis == ScrollView::Axis::Horizontal ? v.x : v.y; }

}  // namespace

// ----- Image

Image::Image(std::string name, std::string sprite) : Node(std::move(name)), sprite_(std::move(sprite)) {}

void Image::setNativeSize() {
  if (sprite_.empty()) return;
  Vec2 size = Resources::global().spriteSize(sprite_);
  if (size.x > 0 && size.y > 0) setSize(size);
}

// The clamp also absorbs eases that overshoot: a fillTo that reaches 1.1 is stored as 1.
void Image::setFillAmount(float amount) { assign(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::draw(Renderer& renderer, float alpha, const WorldPlacement& place) const {
  renderer.drawImage(*this, alpha, place);
}

// ----- Text

Text::Text(std::string name, std::string text) : Node(std::move(name)), text_(std::move(text)) {}

void Text::draw(Renderer& renderer, float alpha, const WorldPlacement& place) const {
  renderer.drawText(*this, alpha, place);
}

// ----- Button

Button::Button(std::string name, std::string sprite) : Image(std::move(name), std::move(sprite)) {
  setTakesTaps(true);
}

// Empty handlers are refused because click() calls each one unchecked, and calling an empty
// std::function throws.
void Button::addClickListener(std::function<void()> handler) {
  if (handler) handlers_.push_back(std::move(handler));
}

void Button::removeAllListeners() { handlers_.clear(); }

void Button::click() {
  if (!interactable_) return;
  // A handler may add or remove listeners (or destroy the button): run a copy.
  auto handlers = handlers_;
  // A handler removed during this click still runs, and one added waits for the next click.
  for (auto& handler : handlers) handler();
}

void PressAnimation::down(Node* node, float factor) {
  // The rest scale is read only when no press is in progress. Pressing again at 0.95 on the way
  // back to 1 would otherwise make 0.95 the new rest scale.
  if (!animating_) restScale_ = node->scale();
  animating_ = true;
  tween_.kill();
  tween_ = tween::scaleTo(node, restScale_ * factor, 0.1f);
}

void PressAnimation::up(Node* node) {
  if (!animating_) return;
  tween_.kill();
  // Only a finished return clears the flag; a new press kills this tween, which skips onComplete
  // and keeps the stored rest scale.
  tween_ = tween::scaleTo(node, restScale_, 0.1f).onComplete([this] { animating_ = false; });
}

void Button::pressDown() {
  if (!interactable_ || pressed_) return;
  pressed_ = true;
  press_.down(this, pressScale_);
}

// Does not test interactable_, so a button disabled while held still springs back.
void Button::pressUp() {
  if (!pressed_) return;
  pressed_ = false;
  press_.up(this);
}

// ----- ScrollView

ScrollView::ScrollView(std::string name, Axis axis) : Node(std::move(name)), axis_(axis) { setTakesTaps(true); }

// The content's lower edge along the axis: position 0, pivot 0.5, size 400 and scale 1 give -200.
// Callers check content_ first.
float ScrollView::lowEdge() const {
  const Node* c = content_.get();
  return axisOf(c->position(), axis_) - axisOf(c->pivot(), axis_) * axisOf(c->size(), axis_) * std::fabs(axisOf(c->scale(), axis_));
}

void ScrollView::setLowEdge(float edge) {
  Node* c = content_.get();
  Vec2 p = c->position();
  float shift = edge - lowEdge();
  if (axis_ == Axis::Horizontal)
    p.x += shift;
  else
    p.y += shift;
  c->setPosition(p);
}

ScrollView::Travel ScrollView::travel() const {
  const Node* c = content_.get();
  float half = axisOf(size(), axis_) / 2;
  float extent = axisOf(c->size(), axis_) * std::fabs(axisOf(c->scale(), axis_));
  // A view of 300 with content of 500 travels from -150 to -350. Content of 200 fits, so min()
  // makes both ends -150 and there is no travel.
  return {-half, std::min(-half, half - extent)};
}

float ScrollView::normalizedPosition() const {
  if (!content_) return 0;
  Travel t = travel();
  if (t.atStart == t.atEnd) return 0;
  // With ends -150 and -350, an edge at -250 gives 100 / 200 = 0.5. The test above avoids dividing
  // by zero.
  return std::clamp((t.atStart - lowEdge()) / (t.atStart - t.atEnd), 0.0f, 1.0f);
}

void ScrollView::setNormalizedPosition(float t) {
  if (!content_) return;
  Travel travelled = travel();
  if (travelled.atStart == travelled.atEnd) return;
  setLowEdge(travelled.atStart + (travelled.atEnd - travelled.atStart) * std::clamp(t, 0.0f, 1.0f));
}

void ScrollView::dragBy(Vec2 delta) {
  if (!content_) return;
  Travel t = travel();
  if (t.atStart == t.atEnd) return;
  // atEnd is the lower bound, as it never exceeds atStart.
  setLowEdge(std::clamp(lowEdge() + axisOf(delta, axis_), t.atEnd, t.atStart));
}

void ScrollView::beginDrag() {
  if (dragging_) return;
  // Set before the callback, so a nested beginDrag returns at once.
  dragging_ = true;
  if (onDragBegin) onDragBegin();
}

void ScrollView::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (onDragEnd) onDragEnd();
}

void ScrollView::beginChildren(Renderer& renderer, const WorldPlacement& place) const {
  renderer.pushClip(*this, place);
}

void ScrollView::endChildren(Renderer& renderer) const { renderer.popClip(); }

// ----- InputField

InputField::InputField(std::string name) : Node(std::move(name)) {
  setTakesTaps(true);
  // label() finds this child by its name, so the two strings must match.
  auto* text = add<Text>("Text");
  text->setAlign(TextAlign::Left);
  text->setRichText(false);
  text->setSize(size());
}

Text* InputField::label() const { return find<Text>("Text"); }

void InputField::showText() {
  if (Text* text = label()) {
    std::string shown = text_;
    if (mode_ == Mode::Password) {
      shown.clear();
      // One mask per code point, not per byte, so the label shows the number of characters typed.
      for (size_t n = codepointCount(text_); n > 0; --n) shown += MASK;
    }
    text->setText(shown);
    text->setSize(size());
  }
}

void InputField::setMode(Mode mode) {
  mode_ = mode;
  showText();
}

// Skips the limit, the filter and onValueChanged, which apply to typed text only.
void InputField::setText(std::string text) {
  text_ = std::move(text);
  showText();
}

void InputField::typeText(const std::string& utf8) {
  std::string accepted;
  size_t count = codepointCount(text_);
  for (size_t i = 0; i < utf8.size();) {
    std::optional<Utf8Char> c = readUtf8(utf8, i);
    if (!c) {
      ++i;  // a stray or broken byte is dropped
      continue;
    }
    // A limit of 0 means none. With a limit of 5 and 4 present, typing "ab" keeps only the "a".
    bool fits = characterLimit == 0 || count < characterLimit;
    if (fits && (!characterFilter || characterFilter(c->codepoint))) {
      accepted.append(utf8, i, c->length);
      ++count;
    }
    i += c->length;
  }
  if (accepted.empty()) return;
  text_ += accepted;
  showText();
  if (onValueChanged) onValueChanged(text_);
}

void InputField::backspace() {
  if (text_.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a whole code point goes and the text
  // stays valid UTF-8.
  size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  text_.erase(end);
  showText();
  if (onValueChanged) onValueChanged(text_);
}

// ----- Mask

Mask::Mask(std::string name) : Node(std::move(name)) {}

// Needs the matching popClip in endChildren, or the clip would stay on for later drawing.
void Mask::beginChildren(Renderer& renderer, const WorldPlacement& place) const { renderer.pushClip(*this, place); }

void Mask::endChildren(Renderer& renderer) const { renderer.popClip(); }

}  // namespace engine
