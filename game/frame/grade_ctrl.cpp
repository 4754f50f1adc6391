/*
 * Lights a rectangle over chosen nodes by surrounding it with four dim pieces, and keeps an arrow
 * and a text bubble beside it. lightUp or pointAt stores the targets; follow then measures them,
 * shifts the window and places arrow and bubble, and update repeats this after refitting the
 * scale. The public setters call findParts first, so they can be used before start has run. Taps
 * go to a callback on the panel, which ends the overlay, or to one on the window's button, which
 * leaves it up.
 */
#include "game/frame/grade_ctrl.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/app.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/screen_adapt.h"
#include "game/services/debug_mgr.h"

namespace {

constexpr float DIM_REACH = 1500;      // the dim pieces reach past any screen edge
constexpr float GLYPH_WIDTH = 0.6f;    // an average bold glyph, in font sizes
constexpr float LINE_HEIGHT = 1.2f;    // in font sizes
constexpr float BUBBLE_PADDING = 44;   // above and below the text, together
constexpr float WINDOW_MARGIN = 14;    // the lit window's room around its target
constexpr float BUBBLE_GAP = 24;       // between a moved bubble and the window

// Words into lines of at most `limit` characters, greedily.
std::vector<std::string> greedyLines(const std::vector<std::string>& words, size_t limit) {
  // Starting with one empty line means that no words still count as one line. A word longer than
  // the limit gets a line of its own, uncut.
  std::vector<std::string> lines(1);
  for (const std::string& word : words) {
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > limit) lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : " ") + word;
  }
  return lines;
}

// Word wrap to `width` units at `fontSize`, with lines of even length so no
// word is left alone on the last one. The engine draws "\n" as a line break
// but never wraps on its own.
std::string wrapWords(const std::string& text, float width, float fontSize) {
  // Width 300 at font size 30 gives 300 / 18, so 16 characters; very narrow labels still get 8.
  const size_t perLine = std::max<size_t>(8, static_cast<size_t>(width / (GLYPH_WIDTH * fontSize)));
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  const size_t count = greedyLines(words, perLine).size();
  // Narrows the limit while the line count stays the same. With "aa bb cc dd" and 8 characters the
  // greedy split is "aa bb cc" and "dd"; the limit drops to 5, which gives "aa bb" and "cc dd".
  size_t limit = perLine;
  while (limit > 1 && greedyLines(words, limit - 1).size() == count) --limit;
  std::string out;
  for (const std::string& line : greedyLines(words, limit)) out += (out.empty() ? "" : "\n") + line;
  return out;
}

engine::Node* part(engine::Node* root, const char* path) {
  engine::Node* n = root->find(path);
  if (!n) DebugMgr::LogError(std::string("GradeCtrl: the overlay has no \"") + path + "\"", root);
  return n;
}

}  // namespace

void GradeCtrl::findParts() {
  if (found_) return;
  // Set before the work because setText below calls findParts again and would otherwise recurse
  // without end. Parts that were missing are not looked up a second time.
  found_ = true;
  engine::Node* root = node();
  panel = part(root, "panel");
  dimTop_ = part(root, "panel/dimTop");
  dimBottom_ = part(root, "panel/dimBottom");
  dimLeft_ = part(root, "panel/dimLeft");
  dimRight_ = part(root, "panel/dimRight");
  maskObject = part(root, "maskObject");
  maskBtn = part(root, "maskObject/maskBtn");
  jiantou = part(root, "jiantou");
  textBg = part(root, "textBg");
  text = part(root, "textBg/text");
  continueLabel = part(root, "textBg/continue");
  if (textBg) textHome_ = textBg->position();
  if (auto* label = text.as<engine::Text>()) {
    // Kept before setText replaces the label's content with the wrapped form.
    templateText_ = label->text();
    setText(templateText_);
  }
  layOutDim();
}

void GradeCtrl::start() { fit(); }

void GradeCtrl::fit() { node()->setScale(ScreenAdapt::factor()); }

// The scale comes first, since follow converts the targets and the screen's edges through this
// node's transform.
void GradeCtrl::update(float) {
  fit();
  follow();
}

void GradeCtrl::pointAt(std::vector<engine::Node*> targets, engine::Vec2 window, engine::Vec2 arrowOffset) {
  lightUp(std::move(targets), window);
  // Has to come after lightUp, which switches the arrow off; the second follow then places it.
  arrowOffset_ = arrowOffset;
  followArrow_ = true;
  follow();
}

void GradeCtrl::lightUp(std::vector<engine::Node*> targets, engine::Vec2 window) {
  findParts();
  fit();
  targets_.clear();
  for (engine::Node* target : targets)
    if (target) targets_.emplace_back(target);
  minWindow_ = window;
  followArrow_ = false;
  if (jiantou) jiantou->setActive(false);
  follow();
}

// Dead nodes are skipped, and with none alive the result is a zero rect.
engine::LocalRect GradeCtrl::rectOf(const std::vector<engine::NodeRef>& nodes) const {
  bool any = false;
  engine::LocalRect out{};
  for (const engine::NodeRef& ref : nodes) {
    const engine::Node* n = ref.get();
    if (!n) continue;
    // The pivot is a fraction of the size: a 100 x 40 node with pivot (0.5, 0.5) spans (-50, -20)
    // to (50, 20).
    const engine::Vec2 low = engine::Vec2{0, 0} - engine::Vec2{n->pivot().x * n->size().x, n->pivot().y * n->size().y};
    const engine::Vec2 high = low + n->size();
    // All four corners are converted, because a rotated node may have its extremes at any of them.
    for (const engine::Vec2 corner : {low, high, engine::Vec2{low.x, high.y}, engine::Vec2{high.x, low.y}}) {
      const engine::Vec2 p = node()->toLocal(n->toWorld(corner));
      out.low = any ? engine::Vec2{std::min(out.low.x, p.x), std::min(out.low.y, p.y)} : p;
      out.high = any ? engine::Vec2{std::max(out.high.x, p.x), std::max(out.high.y, p.y)} : p;
      any = true;
    }
  }
  return out;
}

engine::LocalRect GradeCtrl::visibleRect() const {
  const engine::Vec2 half = (engine::App::exists() ? engine::App::current().canvasSize() : node()->size()) / 2;
  // Opposite canvas corners brought into overlay space; a shrunken overlay therefore sees a range
  // larger than the canvas.
  const engine::Vec2 a = node()->toLocal(engine::Vec2{0, 0} - half);
  const engine::Vec2 b = node()->toLocal(half);
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void GradeCtrl::follow() {
  // Once the last target has died, the window, arrow and bubble stay where they were last put.
  std::erase_if(targets_, [](const engine::NodeRef& ref) { return !ref; });
  if (targets_.empty() || !maskObject) return;
  const engine::LocalRect target = rectOf(targets_);
  const engine::Vec2 size{std::max(minWindow_.x, target.size().x + 2 * WINDOW_MARGIN),
                          std::max(minWindow_.y, target.size().y + 2 * WINDOW_MARGIN)};
  const engine::LocalRect seen = visibleRect();
  // A window larger than the screen's edge allows moves inward, as far as it still holds its target.
  auto inward = [](float centre, float half, float slack, float low, float high) {
    float shift = 0;
    if (centre - half < low) shift = low - (centre - half);
    if (centre + half > high) shift = high - (centre + half);
    return centre + std::clamp(shift, -slack, slack);
  };
  // The slack is the room beyond the margin on each side. A 100 wide target in a 200 wide window
  // leaves (200 - 100) / 2 - 14 = 36. If the window centred at 300 must stay below 360, it wants
  // to move by -40 but moves by -36, so its edge at 364 still clears the target's edge at 350 by
  // 14.
  const engine::Vec2 slack = (size - target.size()) / 2 - engine::Vec2{WINDOW_MARGIN, WINDOW_MARGIN};
  const engine::Vec2 at{inward(target.centre().x, size.x / 2, std::max(0.0f, slack.x), seen.low.x, seen.high.x),
                        inward(target.centre().y, size.y / 2, std::max(0.0f, slack.y), seen.low.y, seen.high.y)};
  setMaskPosAndRect(at.x, at.y, 0, size.x, size.y);
  if (followArrow_ && jiantou) {
    // The arrow keeps its place beside the window as the window grows, and
    // goes to the other side where this one leaves the screen.
    const engine::Vec2 grown{minWindow_.x > 0 ? size.x / minWindow_.x : 1, minWindow_.y > 0 ? size.y / minWindow_.y : 1};
    // A minimum width of 100 grown to 150 turns an x offset of 40 into 60. Each axis is then
    // mirrored separately, and only if the other side fits; when neither does, the offset stays.
    engine::Vec2 offset{arrowOffset_.x * grown.x, arrowOffset_.y * grown.y};
    const engine::Vec2 half = jiantou->size() / 2;
    auto fits = [](float centre, float h, float low, float high) { return centre - h >= low && centre + h <= high; };
    if (!fits(at.x + offset.x, half.x, seen.low.x, seen.high.x) && fits(at.x - offset.x, half.x, seen.low.x, seen.high.x))
      offset.x = -offset.x;
    if (!fits(at.y + offset.y, half.y, seen.low.y, seen.high.y) && fits(at.y - offset.y, half.y, seen.low.y, seen.high.y))
      offset.y = -offset.y;
    // Drawn pointing down-left from above-right of its target; the other
    // corners turn or mirror it.
    const int32_t direction = offset.y >= 0 ? (offset.x >= 0 ? 0 : 2) : (offset.x >= 0 ? 3 : 1);
    setJiantouPos(at.x + offset.x, at.y + offset.y, 0, direction);
  }
  placeBubble({at - size / 2, at + size / 2}, seen);
}

// Only heights are compared, so a bubble to the side of the window also moves if their vertical
// spans overlap. Of the two free places the one nearer to textHome_ wins, with a tie going above;
// if neither fits, the bubble keeps its home height.
void GradeCtrl::placeBubble(const engine::LocalRect& window, const engine::LocalRect& seen) {
  if (!textBg) return;
  const float half = textBg->size().y / 2;
  auto covers = [&](float y) { return y - half < window.high.y && y + half > window.low.y; };
  float y = textHome_.y;
  if (covers(y)) {
    const float above = window.high.y + BUBBLE_GAP + half;
    const float below = window.low.y - BUBBLE_GAP - half;
    const bool aboveFits = above + half <= seen.high.y;
    const bool belowFits = below - half >= seen.low.y;
    if (aboveFits && (!belowFits || std::fabs(above - y) <= std::fabs(below - y)))
      y = above;
    else if (belowFits)
      y = below;
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // forbids. A bubble taller than the screen rests on the bottom edge.
  y = std::clamp(y, seen.low.y + half, std::max(seen.low.y + half, seen.high.y - half));
  textBg->setPosition(textHome_.x, y);
}

void GradeCtrl::show() {
  findParts();
  for (engine::NodeRef* faded : {&textBg, &jiantou}) {
    engine::Node* n = faded->get();
    if (!n) continue;
    n->setGroupAlpha(0);
    engine::tween::fadeGroupTo(n, 1, FADE_IN);
  }
}

void GradeCtrl::setText(const std::string& value) {
  findParts();
  auto* label = text.as<engine::Text>();
  if (!label || !textBg) return;
  const std::string wrapped = wrapWords(value, label->size().x, label->fontSize());
  label->setText(wrapped);
  // Three lines at font size 30 make 3 * 1.2 * 30 = 108, a bubble 152 high and a "continue" label
  // at -76 - 24 = -100.
  const float lines = static_cast<float>(std::count(wrapped.begin(), wrapped.end(), '\n') + 1);
  const float height = lines * LINE_HEIGHT * label->fontSize();
  label->setSize({label->size().x, height});
  textBg->setSize({textBg->size().x, height + BUBBLE_PADDING});
  if (continueLabel) continueLabel->setPosition(continueLabel->position().x, -(height + BUBBLE_PADDING) / 2 - 24);
}

const std::string& GradeCtrl::templateText() {
  findParts();
  return templateText_;
}

void GradeCtrl::setTextPos(float x, float y, float /*z*/) {
  findParts();
  // placeBubble starts from textHome_ each time, so moving only the node would be undone by the
  // next follow.
  textHome_ = {x, y};
  if (textBg) textBg->setPosition(x, y);
  follow();
}

// A rect given here lasts only while there are no live targets, because follow sets its own on
// each update.
void GradeCtrl::setMaskPosAndRect(float x, float y, float /*z*/, float width, float height) {
  findParts();
  if (!maskObject) return;
  maskObject->setActive(true);
  maskObject->setPosition(x, y);
  maskObject->setSize({width, height});
  if (maskBtn) maskBtn->setSize({width, height});
  layOutDim();
}

void GradeCtrl::setJiantouPos(float x, float y, float /*z*/, int32_t direction) {
  findParts();
  if (!jiantou) return;
  jiantou->setActive(true);
  jiantou->setPosition(x, y);
  // The half turn combined with the mirroring in direction 3 amounts to a top-to-bottom flip.
  jiantou->setRotation(direction == 1 || direction == 3 ? 180.0f : 0.0f);
  jiantou->setScale({direction == 2 || direction == 3 ? -1.0f : 1.0f, 1.0f});
}

void GradeCtrl::SetCanClick(std::function<void()> callback) {
  findParts();
  call = std::move(callback);
  if (continueLabel) continueLabel->setActive(true);
  if (!panel) return;
  panel->setTakesTaps(true);
  // Captures a node reference instead of this, so a tap arriving after the overlay is gone finds
  // nothing to call.
  panel->onClick = [self = engine::NodeRef(node())](const engine::PointerEvent&) {
    if (self)
      if (auto* ctrl = self->getComponent<GradeCtrl>()) ctrl->PanelClick();
  };
}

void GradeCtrl::SetMaskClick(std::function<void()> callback) {
  findParts();
  auto* button = maskBtn.as<engine::Button>();
  if (!button) return;
  // Replaces the earlier callback; without this, a step's handler would still fire along with the
  // next one's.
  button->removeAllListeners();
  button->setActive(true);
  button->addClickListener([self = engine::NodeRef(node()), callback = std::move(callback)] {
    if (self && callback) callback();
  });
}

engine::Vec2 GradeCtrl::getActualPoint(engine::Vec2 point) {
  const float a = ScreenAdapt::factor();
  // With a factor of 0.8, y = 100 becomes 120 and -100 becomes -120; a factor of 1 changes
  // nothing.
  return {point.x, point.y + point.y * (1 - a)};
}

void GradeCtrl::SetHideJiantou() {
  findParts();
  // With targets left in place, the next update would light the window again.
  targets_.clear();
  if (jiantou) jiantou->setActive(false);
  if (maskObject) maskObject->setActive(false);
  layOutDim();
}

void GradeCtrl::PanelClick() {
  // The callback may create the next tip; this one goes in any case.
  const std::function<void()> callback = std::move(call);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly; a repeated
  // click then cannot run the callback twice.
  call = nullptr;
  if (callback) callback();
  playCue("button");
  node()->destroy();
}

bool GradeCtrl::canClick() const { return panel && panel->takesTaps(); }

// A window at (100, 200) sized 200 x 100 puts the top piece above y = 250, the bottom one below
// 150, and the side pieces between those heights, left of x = 0 and right of x = 200. With the
// window hidden all edges are 0: the top and bottom pieces meet at the centre and the side pieces
// have no height.
void GradeCtrl::layOutDim() {
  engine::Node* window = maskObject.get();
  const bool lit = window && window->active();
  const engine::Vec2 at = lit ? window->position() : engine::Vec2{0, 0};
  const engine::Vec2 half = lit ? window->size() / 2 : engine::Vec2{0, 0};
  const float top = at.y + half.y, bottom = at.y - half.y, left = at.x - half.x, right = at.x + half.x;
  auto place = [](engine::NodeRef& piece, float x0, float y0, float x1, float y1) {
    if (!piece) return;
    piece->setPosition((x0 + x1) / 2, (y0 + y1) / 2);
    piece->setSize({std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
  };
  place(dimTop_, -DIM_REACH, top, DIM_REACH, DIM_REACH);
  place(dimBottom_, -DIM_REACH, -DIM_REACH, DIM_REACH, bottom);
  place(dimLeft_, -DIM_REACH, bottom, left, top);
  place(dimRight_, right, bottom, DIM_REACH, top);
}
